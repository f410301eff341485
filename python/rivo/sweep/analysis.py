"""Sensitivity of a finished sweep's outputs, read from its folder."""
import csv
import os

import numpy as np

from . import sensitivity as sa
from .params import SweepError, parse_param
from .store import FIXED, STATUS, csv_text
from .table import read_table, write_atomic

SOBOL_HEADER = ["output", "parameter", "S1", "S1_low", "S1_high", "ST", "ST_low", "ST_high"]
MORRIS_HEADER = ["output", "parameter", "mu", "mu_star", "sigma", "effects"]


def read_results(folder):
    path = os.path.join(folder, "results.csv")
    try:
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
    except OSError as e:
        raise SweepError(f"cannot read {path}: {e.strerror}") from None
    return rows[0], rows[1:]


def output_values(header, rows, name):
    """One output column as floats in sample order; samples that are not ok give NaN."""
    status, column = header.index("status"), header.index(name)
    return np.array([float(r[column]) if r[status] == "ok" and r[column] else np.nan for r in rows])


def analyse(folder, outputs=None, bootstrap=1000, confidence=0.95, seed=0):
    """(kind, header, rows of the index table, notes) for the chosen output columns."""
    table = read_table(os.path.join(folder, "samples.csv"))
    kind = table.meta_value("rivo design")
    params = [parse_param(text) for text in table.meta_values("param")]
    if kind not in ("sobol", "grid", "morris") or [p.label for p in params] != table.labels:
        raise SweepError("sensitivity needs a sweep of a sobol, grid or morris design made by "
                         f"'rivo design' (this one: {kind or 'a table of its own'})")
    header, rows = read_results(folder)
    available = header[len(FIXED) + len(table.labels) + len(STATUS):]
    chosen = outputs or available
    unknown = [o for o in chosen if o not in available]
    if unknown:
        raise SweepError(f"no output column {', '.join(unknown)}; "
                         f"the sweep has: {', '.join(available)}")
    values = np.array([[float(c) for c in r[1:1 + len(params)]] for r in rows])
    unit = np.column_stack([p.unscale(values[:, i]) for i, p in enumerate(params)])
    out, notes = [], []
    for name in chosen:
        y = output_values(header, rows, name)
        if kind == "sobol":
            indices, dropped = sa.sobol(y, len(params), bootstrap, confidence, seed)
            if dropped:
                notes.append(f"{name}: {dropped} base points left out (a run of theirs was not ok)")
            out += [[name, p.label, s.first, *s.first_ci, s.total, *s.total_ci]
                    for p, s in zip(params, indices)]
        else:
            pairs = (sa.grid_pairs(int(table.meta_value("n")), len(params)) if kind == "grid"
                     else sa.trajectory_pairs(len(rows), len(params)))
            out += [[name, p.label, e.mu, e.mu_star, e.sigma, e.count]
                    for p, e in zip(params, sa.morris(unit, y, pairs))]
    return kind, (SOBOL_HEADER if kind == "sobol" else MORRIS_HEADER), out, notes


def write_table(path, header, rows):
    write_atomic(path, csv_text([header] + [[_cell(c) for c in r] for r in rows]))


def _cell(value):
    return repr(float(value)) if isinstance(value, (float, np.floating)) else str(value)


def format_table(header, rows):
    cells = [header] + [[f"{c:.4g}" if isinstance(c, (float, np.floating)) else str(c) for c in r]
                        for r in rows]
    widths = [max(len(r[i]) for r in cells) for i in range(len(header))]
    return "\n".join("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip() for r in cells)
