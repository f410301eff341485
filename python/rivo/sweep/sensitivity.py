"""Sobol indices (with bootstrap confidence intervals) and Morris elementary effects."""
from dataclasses import dataclass

import numpy as np

from .params import SweepError


@dataclass
class SobolIndex:
    first: float
    first_ci: tuple
    total: float
    total_ci: tuple


def _sobol_point(a, b, ab):
    """First-order (Saltelli 2010) and total (Jansen) estimators; ab is n x d. Outputs are
    centred first: the estimators do not change in expectation, their scatter shrinks."""
    both = np.concatenate([a, b])
    variance = np.var(both)
    if variance == 0:
        zeros = np.zeros(ab.shape[1])
        return zeros, zeros
    first = np.mean((b - both.mean())[:, None] * (ab - a[:, None]), axis=0) / variance
    total = 0.5 * np.mean((a[:, None] - ab) ** 2, axis=0) / variance
    return first, total


def split_saltelli(y, dims):
    """Blocks A, B, AB_1..AB_d of a Sobol design's outputs (rows in design order)."""
    y = np.asarray(y, dtype=float)
    if len(y) % (dims + 2):
        raise SweepError(f"{len(y)} rows are not a Sobol design of {dims} parameters")
    n = len(y) // (dims + 2)
    blocks = y.reshape(dims + 2, n)
    return blocks[0], blocks[1], blocks[2:].T


def sobol(y, dims, bootstrap=1000, confidence=0.95, seed=0):
    """Indices per parameter from outputs in design order; NaN rows drop their whole base point."""
    a, b, ab = split_saltelli(y, dims)
    keep = np.isfinite(a) & np.isfinite(b) & np.all(np.isfinite(ab), axis=1)
    a, b, ab = a[keep], b[keep], ab[keep]
    if len(a) < 2:
        raise SweepError("fewer than 2 complete base points of the Sobol design ran ok")
    first, total = _sobol_point(a, b, ab)
    rng = np.random.default_rng(seed)
    draws = [_sobol_point(a[i], b[i], ab[i]) for i in rng.integers(0, len(a), (bootstrap, len(a)))]
    firsts, totals = np.array([d[0] for d in draws]), np.array([d[1] for d in draws])
    tail = 50 * (1 - confidence)
    low_f, high_f = np.percentile(firsts, [tail, 100 - tail], axis=0)
    low_t, high_t = np.percentile(totals, [tail, 100 - tail], axis=0)
    indices = [SobolIndex(first[i], (low_f[i], high_f[i]), total[i], (low_t[i], high_t[i]))
               for i in range(dims)]
    return indices, int(np.sum(~keep))


@dataclass
class MorrisEffect:
    mu: float
    mu_star: float
    sigma: float
    count: int


def _one_step_pairs(unit, pairs):
    """(parameter, row, next row) of pairs that differ in exactly one parameter."""
    for r0, r1 in pairs:
        moved = np.flatnonzero(~np.isclose(unit[r0], unit[r1]))
        if len(moved) == 1:
            yield moved[0], r0, r1


def trajectory_pairs(rows, dims):
    step = dims + 1
    return [(t + j, t + j + 1) for t in range(0, rows - step + 1, step) for j in range(dims)]


def grid_pairs(levels, dims):
    """Neighbours along each axis of a full grid written in itertools.product order."""
    pairs = []
    for index in np.ndindex(*([levels] * dims)):
        row = np.ravel_multi_index(index, [levels] * dims)
        for i in range(dims):
            if index[i] + 1 < levels:
                nxt = list(index)
                nxt[i] += 1
                pairs.append((row, np.ravel_multi_index(nxt, [levels] * dims)))
    return pairs


def morris(unit, y, pairs):
    """Elementary effects per parameter, in output units per full range of the parameter."""
    unit, y = np.asarray(unit, dtype=float), np.asarray(y, dtype=float)
    effects = [[] for _ in range(unit.shape[1])]
    for i, r0, r1 in _one_step_pairs(unit, pairs):
        if np.isfinite(y[r0]) and np.isfinite(y[r1]):
            effects[i].append((y[r1] - y[r0]) / (unit[r1, i] - unit[r0, i]))
    result = []
    for e in effects:
        e = np.array(e)
        result.append(MorrisEffect(float(e.mean()) if len(e) else np.nan,
                                   float(np.abs(e).mean()) if len(e) else np.nan,
                                   float(e.std(ddof=1)) if len(e) > 1 else np.nan, len(e)))
    return result
