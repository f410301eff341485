"""The mass budget of a run: where each constituent's (and the solids') mass went, in kg."""

import collections
import math
import os

from . import _core
from .errors import NameError

MEDIA = ("water", "bed", "reach")
_CLOSURE_TERMS = ("closure", "closure_relative")

#: One print interval's closure for one substance and medium.
Interval = collections.namedtuple(
    "Interval", "constituent medium start_days end_days total_in total_out storage_change closure closure_relative")


class Balance:
    """The mass balance of a run, as the model program writes it beside the results.

    rows                      (constituent, medium, term, kg) per line, in the file's order; the
                              solids appear as the constituent "(solids)"
    constituents              the substances, in order
    closure(name, medium)     total_in - total_out - storage_change, kg
    closure_relative(...)     the closure as a fraction of what went in or out
    worst_closure()           the (constituent, medium, relative) farthest from zero
    closes                    whether every relative closure is within the tolerance
    intervals                 per print interval closures (Interval tuples; None when read from a
                              file)
    to_csv()                  the balance file's text, byte for byte
    """

    #: Above this relative closure a budget is reported as not closing.
    TOLERANCE = _core.balance_closure_tolerance

    def __init__(self, rows, csv, intervals=None):
        """``csv`` and ``intervals`` may be functions that make them when first asked for."""
        self.rows = [(str(c), str(m), str(t), float(v)) for c, m, t, v in rows]
        self._csv = csv
        self._intervals = intervals if intervals is None or callable(intervals) else _as_intervals(intervals)
        self._values = {(c, m, t): v for c, m, t, v in self.rows}
        self.constituents = list(dict.fromkeys(c for c, _, _, _ in self.rows))

    @classmethod
    def _of_run(cls, core):
        # A run's text and per-interval closures wait until asked for: a sweep reads closures only.
        return cls(core.rows(), core.csv, lambda: _as_intervals(core.intervals()))

    @property
    def intervals(self):
        if callable(self._intervals):
            self._intervals = self._intervals()
        return self._intervals

    @classmethod
    def read(cls, path):
        """Reads a balance file ("<project>.balance.csv"); raises ProjectFileError."""
        path = os.fspath(path)
        rows = _core.read_balance(path)
        with open(path, encoding="utf-8", newline="") as f:
            return cls(rows, f.read())

    def value(self, constituent, medium, term):
        """One term's value in kg (a fraction for "closure_relative")."""
        key = (constituent, medium, term)
        if key not in self._values:
            if constituent not in self.constituents:
                raise NameError("No constituent named {!r} in the balance; there are: {}".format(
                    constituent, ", ".join(self.constituents) or "none"))
            terms = [t for c, m, t, _ in self.rows if c == constituent and m == medium]
            raise NameError("No term {!r} for {} in {!r}; there are: {}".format(
                term, constituent, medium, ", ".join(terms) or "none (media: " + ", ".join(MEDIA) + ")"))
        return self._values[key]

    def closure(self, constituent, medium="reach"):
        """What went in minus what went out minus the change of storage, kg."""
        return self.value(constituent, medium, "closure")

    def closure_relative(self, constituent, medium="reach"):
        """The closure relative to the larger of what went in and what went out."""
        return self.value(constituent, medium, "closure_relative")

    def worst_closure(self):
        """(constituent, medium, relative closure) of the largest magnitude, or None."""
        worst = None
        for c, m, t, v in self.rows:
            if t != "closure_relative":
                continue
            size = math.inf if math.isnan(v) else abs(v)
            if worst is None or size > worst[0]:
                worst = (size, (c, m, v))
        return None if worst is None else worst[1]

    @property
    def closes(self):
        worst = self.worst_closure()
        return worst is None or abs(worst[2]) <= self.TOLERANCE

    def to_csv(self):
        """The balance file's text, as the model program writes it."""
        if callable(self._csv):
            self._csv = self._csv()
        return self._csv

    def __str__(self):
        return format_table(self)

    def __repr__(self):
        worst = self.worst_closure()
        tail = "" if worst is None else ", worst closure {:.3g} ({}, {})".format(worst[2], worst[0], worst[1])
        return "<rivo.Balance: {}{}>".format(", ".join(self.constituents), tail)


def _as_intervals(rows):
    return [Interval(*i) for i in rows]


def format_table(balance):
    """The budget as a text table: per constituent one line per term, a column per medium."""
    lines = []
    width = max([len(t) for _, _, t, _ in balance.rows] + [4])
    header = "  {:<{w}}  {:>14}  {:>14}  {:>14}".format("term", *MEDIA, w=width)
    for constituent in balance.constituents:
        lines.append("{} (kg)".format(constituent))
        lines.append(header)
        terms = list(dict.fromkeys(t for c, _, t, _ in balance.rows if c == constituent))
        # The reach's own terms come after the water's closure lines: closures go last.
        terms.sort(key=lambda term: term in _CLOSURE_TERMS)
        for term in terms:
            cells = [_cell(balance._values.get((constituent, m, term))) for m in MEDIA]
            if term == "closure":
                lines.append("  " + "-" * (width + 48))
            lines.append("  {:<{w}}  {:>14}  {:>14}  {:>14}".format(term, *cells, w=width))
        lines.append("")
    worst = balance.worst_closure()
    if worst is not None:
        verdict = "closes" if balance.closes else "DOES NOT CLOSE"
        lines.append("Budget {}: worst relative closure {:.3g} ({}, {}); tolerance {:g}".format(
            verdict, worst[2], worst[0], worst[1], balance.TOLERANCE))
    return "\n".join(lines)


def _cell(value):
    return "" if value is None else "{:.6g}".format(value)
