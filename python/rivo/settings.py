"""Numerical settings of a run, given explicitly."""

from dataclasses import dataclass, fields


@dataclass
class Settings:
    """The numerical settings a run uses where the project leaves them open (-1).

    Each field is named after its key in Rivo's settings store. ``None`` (the default) takes the
    installation's built-in value, the same for every user and every machine, so a script gives
    the same numbers on any account. A value the project itself sets always wins.

    ThetaWeightingAdv, ThetaWeightingDif, ThetaWeightingOther
        Time weighting of advection, dispersion and the other terms (0 to 1; built-in 0.55).
    Scheme
        Advection scheme (0 or 1; built-in 0).
    SolidsBalanceType
        0 steady solids, 1 transported solids (built-in 0).
    AdaptSed
        1 adaptive bed time step, 0 fixed (built-in 1).
    SedimentRK4
        1 fourth-order Runge-Kutta bed integration, 0 Euler (built-in 1).

    ``Settings.from_user_store()`` reads the current user's stored defaults instead, as the
    editor and the model program do.
    """

    ThetaWeightingAdv: float = None
    ThetaWeightingDif: float = None
    ThetaWeightingOther: float = None
    Scheme: int = None
    SolidsBalanceType: int = None
    AdaptSed: int = None
    SedimentRK4: int = None

    def stored(self):
        """The given values by settings-store key (those left at None are absent)."""
        return {f.name: float(getattr(self, f.name)) for f in fields(self) if getattr(self, f.name) is not None}

    @classmethod
    def from_user_store(cls):
        """The defaults stored for the current user (Rivo's settings store), as the editor and
        the model program read them."""
        from . import _core

        stored = _core.user_settings([f.name for f in fields(cls)])
        return cls(**{k: (v if k.startswith("Theta") else int(v)) for k, v in stored.items()})
