"""What a sweep keeps of each run (--outputs) and how it is taken from the run's results.

Items, comma-separated:
  peak            peak water and bed concentration at each usage location
  mean            time-averaged water and bed concentration at each usage location
  above=C         days the water concentration exceeds C mg/L at each usage location
  at=T@X          water and bed concentration at T days and X m (or a usage location's name)
  balance         each constituent's mass-balance closure over the reach: in kg, and relative
                  to the larger of what went in and what went out
  series          the full series of every run into series.nc
"""
from dataclasses import dataclass, field

import numpy as np

from .params import SweepError

DEFAULT = "peak,mean"


@dataclass
class OutputSpec:
    text: str
    peak: bool = False
    mean: bool = False
    above: list = field(default_factory=list)
    at: list = field(default_factory=list)  # (days, distance in m or location name)
    balance: bool = False
    series: bool = False


def parse_outputs(text):
    spec = OutputSpec(text)
    for item in (t.strip() for t in text.split(",")):
        key, sep, value = item.partition("=")
        if item in ("peak", "mean", "balance", "series"):
            setattr(spec, item, True)
        elif key == "above" and sep:
            spec.above.append(_number(value, item))
        elif key == "at" and sep and "@" in value:
            when, _, where = value.partition("@")
            spec.at.append((_number(when, item), _distance_or_name(where)))
        else:
            raise SweepError(f"--outputs: '{item}' is not one of peak, mean, above=C, at=T@X, "
                             "balance, series")
    return spec


def _number(text, item):
    try:
        return float(text)
    except ValueError:
        raise SweepError(f"--outputs: '{item}': '{text}' is not a number") from None


def _distance_or_name(text):
    try:
        return float(text)
    except ValueError:
        return text.strip()


def at_place(results, series, place):
    """Series (times x nodes) at a distance in m, or at a usage location by name: one value per
    time. A location is read at the node the model gives it; a distance is interpolated."""
    if isinstance(place, str):
        where = results.locations[place]
        if isinstance(where, tuple):
            where = where[1]
        if isinstance(where, (int, np.integer)):
            return np.asarray(series, dtype=float)[:, where]
        place = float(where)
    d = np.asarray(results.distances, dtype=float)
    return np.array([np.interp(place, d, row) for row in series])


def _time_mean(times, values):
    if len(times) < 2 or times[-1] == times[0]:
        return float(values[0])
    return float(np.trapz(values, times) / (times[-1] - times[0]))


def _time_above(times, values, threshold):
    """Days above threshold, with crossings placed by linear interpolation."""
    total = 0.0
    for t0, t1, c0, c1 in zip(times[:-1], times[1:], values[:-1], values[1:]):
        if c0 > threshold and c1 > threshold:
            total += t1 - t0
        elif (c0 > threshold) != (c1 > threshold):
            cross = t0 + (threshold - c0) / (c1 - c0) * (t1 - t0)
            total += (t1 - cross) if c1 > threshold else (cross - t0)
    return total


def columns(spec, constituents, locations):
    """Output column labels, in table order, for a project's constituents and locations."""
    labels = []
    for c in constituents:
        for loc in locations:
            if spec.peak:
                labels += [f"{c}.{loc}.peak_water[mg/L]", f"{c}.{loc}.peak_bed[mg/L]"]
            if spec.mean:
                labels += [f"{c}.{loc}.mean_water[mg/L]", f"{c}.{loc}.mean_bed[mg/L]"]
            labels += [f"{c}.{loc}.days_above_{t:g}[day]" for t in spec.above]
        for when, where in spec.at:
            place = f"{where:g}m" if isinstance(where, float) else where
            labels += [f"{c}.{medium}_at_{when:g}d_{place}[mg/L]" for medium in ("water", "bed")]
        if spec.balance:
            labels += [f"{c}.balance_closure[kg]", f"{c}.balance_closure_relative"]
    return labels


def check_locations(spec, locations):
    missing = [w for _, w in spec.at if isinstance(w, str) and w not in locations]
    if missing:
        raise SweepError(f"--outputs: no usage location named {', '.join(repr(m) for m in missing)}"
                         f" (locations: {', '.join(locations) or 'none'})")


def extract(spec, results):
    """Output values of one run, in the order of columns()."""
    times = np.asarray(results.times, dtype=float)
    values = []
    balance = results.balance if spec.balance else None
    for c in results.constituents:
        water, bed = np.asarray(results.water(c)), np.asarray(results.bed(c))
        for loc in results.locations:
            w, b = at_place(results, water, loc), at_place(results, bed, loc)
            if spec.peak:
                values += [float(w.max()), float(b.max())]
            if spec.mean:
                values += [_time_mean(times, w), _time_mean(times, b)]
            values += [_time_above(times, w, t) for t in spec.above]
        for when, where in spec.at:
            values += [float(np.interp(when, times, at_place(results, series, where)))
                       for series in (water, bed)]
        if balance is not None:
            values += [balance.closure(c, "reach"), balance.closure_relative(c, "reach")]
    return values


def first_not_finite(results):
    """A message naming the first value that is not finite, or None when all are."""
    for c in results.constituents:
        for medium, series in (("water", results.water(c)), ("bed", results.bed(c))):
            bad = np.argwhere(~np.isfinite(np.asarray(series, dtype=float)))
            if len(bad):
                t, node = bad[0]
                return (f"{c}: the {medium} concentration is not finite at "
                        f"{float(results.times[t]):g} days, node {int(node)}")
    return None
