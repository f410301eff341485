"""Names of what a sweep varies: table columns and parameter ranges."""
import math
import re
from dataclasses import dataclass

import numpy as np

_COLUMN = re.compile(r"^\s*(?P<name>[^\[\]]+?)\s*(?:\[(?P<unit>[^\[\]]*)\])?\s*$")


class SweepError(Exception):
    """A sweep cannot start or continue: bad arguments, a bad table, a foreign out folder."""


@dataclass(frozen=True)
class Column:
    """A samples-table column: the project value it sets and the unit of its numbers."""
    label: str
    name: str
    unit: str | None


def parse_column(label):
    """'Benzene.DecayRateInWaterDissolved[/day]' -> Column(name=..., unit='/day')."""
    match = _COLUMN.match(label)
    if not match:
        raise SweepError(f"column '{label}' is not NAME or NAME[UNIT]")
    unit = match.group("unit")
    return Column(label.strip(), match.group("name"), unit.strip() if unit else None)


@dataclass(frozen=True)
class ParamRange:
    """A parameter of a design: a column label and its range, sampled linearly or in log."""
    label: str
    low: float
    high: float
    log: bool = False

    def scale(self, u):
        """Unit interval -> parameter values."""
        if self.log:
            low, high = math.log10(self.low), math.log10(self.high)
            return 10.0 ** (low + u * (high - low))
        return self.low + u * (self.high - self.low)

    def unscale(self, value):
        """Parameter values -> unit interval (inverse of scale)."""
        if self.log:
            low, high = math.log10(self.low), math.log10(self.high)
            return (np.log10(value) - low) / (high - low)
        return (value - self.low) / (self.high - self.low)

    def spec(self):
        return f"{self.label}={self.low!r}:{self.high!r}" + (":log" if self.log else "")


def parse_param(text):
    """'NAME[UNIT]=LOW:HIGH[:log]' -> ParamRange."""
    label, sep, bounds = text.rpartition("=")
    if not sep or not label.strip():
        raise SweepError(f"--param '{text}': expected NAME=LOW:HIGH or NAME=LOW:HIGH:log")
    parse_column(label)
    parts = bounds.split(":")
    log = len(parts) == 3 and parts[2].strip().lower() == "log"
    if len(parts) not in (2, 3) or (len(parts) == 3 and not log):
        raise SweepError(f"--param '{text}': expected NAME=LOW:HIGH or NAME=LOW:HIGH:log")
    try:
        low, high = float(parts[0]), float(parts[1])
    except ValueError:
        raise SweepError(f"--param '{text}': LOW and HIGH must be numbers") from None
    if not (math.isfinite(low) and math.isfinite(high)) or not low < high:
        raise SweepError(f"--param '{text}': needs finite LOW < HIGH")
    if log and low <= 0:
        raise SweepError(f"--param '{text}': a log range needs LOW > 0")
    return ParamRange(label.strip(), low, high, log)
