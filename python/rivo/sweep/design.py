"""Designs of experiments: Latin hypercube, Sobol (Saltelli blocks), full grid, Morris trajectories.

Every design is written as a samples table whose '#' lines record how it was made (kind, size,
seed, parameter ranges), so that an analysis can rebuild its structure from the table alone.
"""
import itertools

import numpy as np

from .params import SweepError
from .table import SampleTable

KINDS = ("lhs", "sobol", "grid", "morris")


def unit_design(kind, dims, n, seed, levels=4):
    """Points in the unit cube, one row per run, in the layout the analyses expect."""
    if n < 1:
        raise SweepError("--n must be at least 1")
    rng = np.random.default_rng(seed)
    if kind == "lhs":
        from scipy.stats import qmc  # SciPy's import takes seconds; only designs pay for it
        return qmc.LatinHypercube(d=dims, seed=rng).random(n)
    if kind == "sobol":
        return _saltelli(dims, n, rng)
    if kind == "grid":
        if n < 2:
            raise SweepError("a grid needs --n of at least 2 levels per parameter")
        axis = np.linspace(0.0, 1.0, n)
        return np.array(list(itertools.product(axis, repeat=dims)), dtype=float).reshape(-1, dims)
    if kind == "morris":
        return _morris(dims, n, levels, rng)
    raise SweepError(f"unknown design '{kind}' (choose {', '.join(KINDS)})")


def _saltelli(dims, n, rng):
    """Blocks A, B, then AB_1..AB_d (A with column i taken from B), n rows each."""
    if n & (n - 1):
        raise SweepError("a Sobol design needs --n a power of 2 (e.g. 256, 1024)")
    from scipy.stats import qmc

    base = qmc.Sobol(d=2 * dims, scramble=True, seed=rng).random_base2(int(np.log2(n)))
    a, b = base[:, :dims], base[:, dims:]
    blocks = [a, b]
    for i in range(dims):
        ab = a.copy()
        ab[:, i] = b[:, i]
        blocks.append(ab)
    return np.vstack(blocks)


def _morris(dims, trajectories, levels, rng):
    """One-at-a-time trajectories of dims + 1 points on a grid of `levels` levels."""
    if levels < 2 or levels % 2:
        raise SweepError("Morris designs need an even number of --levels (e.g. 4)")
    delta = levels / (2.0 * (levels - 1))
    grid = np.arange(levels // 2) / (levels - 1)
    rows = []
    for _ in range(trajectories):
        point = rng.choice(grid, size=dims)
        upward = rng.random(dims) < 0.5
        point = np.where(upward, point, point + delta)
        rows.append(point.copy())
        for i in rng.permutation(dims):
            point[i] += delta if upward[i] else -delta
            rows.append(point.copy())
    return np.array(rows)


def make_design(kind, params, n, seed, levels=4):
    """A SampleTable of the design with its parameters scaled to their ranges."""
    if not params:
        raise SweepError("a design needs at least one --param")
    labels = [p.label for p in params]
    if len(set(labels)) != len(labels):
        raise SweepError("a parameter is given twice")
    unit = unit_design(kind, len(params), n, seed, levels)
    values = np.column_stack([p.scale(unit[:, i]) for i, p in enumerate(params)])
    meta = [("rivo design", kind), ("n", str(n)), ("seed", str(seed))]
    if kind == "morris":
        meta.append(("levels", str(levels)))
    meta += [("param", p.spec()) for p in params]
    rows = [[repr(float(v)) for v in row] for row in values]
    return SampleTable(labels, rows, meta)
