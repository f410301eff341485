"""Runs of one chunk of samples, in whatever process the chunk lands on.

Each run works on its own in-memory copy of the project; nothing is written to disk, so runs
in the same process or on the same machine never share a file.
"""
import hashlib
import os
import pickle
import shutil
import tempfile
import time

import numpy as np

from . import outputs as out

OK, INVALID, FAILED, NOT_FINITE, CANCELLED, WORKER_LOST = (
    "ok", "invalid input", "run failed", "not finite", "cancelled", "worker lost")

_projects = {}  # sha256 of project text -> loaded project, one per process


def load_project(text):
    """The project of this file content; parsed once per process."""
    import rivo
    key = hashlib.sha256(text).hexdigest()
    if key not in _projects:
        folder = tempfile.mkdtemp(prefix="rivo-sweep-")
        try:
            path = os.path.join(folder, "project.st1")
            with open(path, "wb") as f:
                f.write(text)
            _projects[key] = rivo.Project.load(path)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return _projects[key]


def apply_values(project, columns, values):
    """Sets each column's value. The table's numbers are floats: a member that takes a whole
    number or a flag gets one when the number is whole, and refuses it otherwise."""
    for column, value in zip(columns, values):
        if isinstance(project.get(column.name), int) and float(value).is_integer():
            value = int(value)
        project.set(column.name, value, unit=column.unit)


def _message(error):
    messages = getattr(error, "messages", None)
    if messages:
        return " ".join(str(m).strip() for m in messages)
    text = str(error.args[0]) if isinstance(error, KeyError) and error.args else str(error)
    return text or type(error).__name__


def run_one(base, columns, values, spec):
    """(status, message, outputs, series) of one sample; every failure becomes a status."""
    import rivo
    project = base.copy()
    try:
        if isinstance(values, str):
            raise ValueError(values)
        apply_values(project, columns, values)
        project.validate()
    except (rivo.RivoError, ValueError, TypeError, KeyError) as e:
        return INVALID, _message(e), None, None
    try:
        results = project.run(balance=spec.balance)
    except rivo.RunError as e:
        # the engine stops a run at the first value that is not finite, and says so
        finite = not any(m.rstrip().endswith("is not finite.") for m in e.messages)
        return (FAILED if finite else NOT_FINITE), _message(e), None, None
    except rivo.RivoError as e:
        return FAILED, _message(e), None, None
    except Exception as e:  # the model's own errors of any kind stay with their sample
        return FAILED, f"{type(e).__name__}: {e}", None, None
    bad = out.first_not_finite(results)
    if bad:
        return NOT_FINITE, bad, None, None
    values = out.extract(spec, results)
    if not all(np.isfinite(values)):
        return NOT_FINITE, "an output is not finite", None, None
    series = None
    if spec.series:
        series = {"times": np.asarray(results.times, dtype=float),
                  "distances": np.asarray(results.distances, dtype=float),
                  "water": np.array([results.water(c) for c in results.constituents], dtype=float),
                  "bed": np.array([results.bed(c) for c in results.constituents], dtype=float)}
    return OK, "", values, series


def run_chunk(project_text, columns, samples, spec):
    """Runs samples [(sample index, values or an error text)] -> list of row dicts."""
    base = load_project(project_text)
    rows = []
    for index, values in samples:
        start = time.perf_counter()
        status, message, outputs, series = run_one(base, columns, values, spec)
        rows.append({"sample": index, "status": status, "message": message,
                     "wall_time_s": time.perf_counter() - start,
                     "outputs": outputs, "series": series})
    return rows


def run_chunk_packed(project_text, columns, samples, spec):
    """run_chunk's rows as one pickle: dask sends a list of rows as a frame per row, which costs
    more than the rows' own pickling on both sides."""
    return pickle.dumps(run_chunk(project_text, columns, samples, spec),
                        protocol=pickle.HIGHEST_PROTOCOL)
