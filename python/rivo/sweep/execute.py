"""A sweep from its arguments to results.csv: checks, chunking, dask execution, resume."""
import contextlib
from concurrent.futures import CancelledError
import math
import os
import pickle
import time
from dataclasses import dataclass

from . import outputs as out
from .cluster import connect, unrecorded_submission
from .params import SweepError
from .progress import Progress
from .runner import CANCELLED, FAILED, OK, WORKER_LOST, run_chunk, run_chunk_packed
from .store import FORMAT, SweepFolder, chunk_range, sha256
from .table import read_table

TASK_SECONDS = 1.0  # a chunk should keep a worker busy about this long: dask costs ms per task


class SweepInterrupted(Exception):
    """Ctrl-C during a sweep; the finished chunks are kept."""


@dataclass
class Plan:
    project_text: bytes
    table: object
    spec: object
    columns: list
    manifest: dict
    folder: SweepFolder

    def samples(self, k):
        first, last = chunk_range(self.manifest, k)
        return [(i, _values_or_error(self.table, i)) for i in range(first, last)]


def _values_or_error(table, i):
    try:
        return table.values(i)
    except ValueError as e:
        return str(e)


def check_columns(project, columns):
    """Every column must name a value of the project and a unit it accepts, before any run."""
    import rivo
    problems = []
    for column in columns:
        trial = project.copy()
        try:
            trial.set(column.name, trial.get(column.name), unit=column.unit)
        except (rivo.RivoError, KeyError, ValueError) as e:
            problems.append(f"column '{column.label}': {' '.join(str(e).splitlines())}")
    if problems:
        raise SweepError("the samples table names what the project does not have:\n  "
                         + "\n  ".join(problems))


def plan(project_path, samples_path, outputs_text, out_folder, chunk_size=None, workers=1,
         task_seconds=TASK_SECONDS, max_chunks=None):
    """Everything checked and the manifest in place; no sample has run yet."""
    import rivo
    try:
        with open(project_path, "rb") as f:
            project_text = f.read()
    except OSError as e:
        raise SweepError(f"cannot read {project_path}: {e.strerror}") from None
    table = read_table(samples_path)
    if not table.rows:
        raise SweepError(f"{samples_path}: no samples")
    spec = out.parse_outputs(outputs_text)
    columns = table.columns()
    project = rivo.Project.load(project_path)
    check_columns(project, columns)
    start = time.perf_counter()
    try:
        pilot = project.copy().run(balance=spec.balance)
    except rivo.RivoError as e:
        raise SweepError(f"{project_path} does not run as it is, so its outputs are unknown: {e}")
    seconds = _seconds_per_run(project, spec, time.perf_counter() - start)
    locations = list(pilot.locations)
    out.check_locations(spec, locations)
    folder = SweepFolder(out_folder)
    n = len(table.rows)
    if chunk_size is None:
        chunk_size = planned_chunk_size(n, seconds, workers, task_seconds)
    if max_chunks:
        chunk_size = max(chunk_size, math.ceil(n / max_chunks))
    chunk_size = max(1, chunk_size)
    manifest = {
        "format": FORMAT, "project": os.path.abspath(project_path),
        "project_sha256": sha256(project_text), "samples_sha256": sha256(table.text()),
        "outputs": spec.text, "series": spec.series, "columns": table.labels,
        "output_columns": out.columns(spec, list(pilot.constituents), locations),
        "constituents": list(pilot.constituents), "n_samples": n, "chunk_size": chunk_size,
        "n_chunks": math.ceil(n / chunk_size)}
    manifest = folder.start(manifest, table.text())
    return Plan(project_text, table, spec, columns, manifest, folder)


def _seconds_per_run(project, spec, first_seconds, budget_seconds=0.2):
    """The least time of a few runs: the first in a process pays for one-time set-up, and any
    run can be held up by other work on the machine. Only quick runs are repeated."""
    seconds = spent = first_seconds
    for _ in range(3):
        if spent > budget_seconds:
            break
        start = time.perf_counter()
        project.copy().run(balance=spec.balance)
        run_seconds = time.perf_counter() - start
        seconds, spent = min(seconds, run_seconds), spent + run_seconds
    return seconds


def planned_chunk_size(n, run_seconds, workers, task_seconds=TASK_SECONDS):
    """Samples per chunk for n runs of about run_seconds each: chunks of about task_seconds of
    work, and as many on every worker, so that the workers end together. A sweep of less than
    task_seconds a worker gets one chunk per worker: smaller chunks would only add their fixed
    costs, and a short sweep has little to even out between workers."""
    workers = max(workers, 1)
    chunks = max(1, round(n * max(run_seconds, 0.0) / task_seconds))
    per_worker = math.ceil(chunks / workers)
    return max(1, math.ceil(n / (per_worker * workers)))


def run_chunk_here(p, k):
    """One chunk in this process (a job-array task)."""
    if not 0 <= k < p.manifest["n_chunks"]:
        raise SweepError(f"--chunk {k}: this sweep has chunks 0 to {p.manifest['n_chunks'] - 1}")
    rows = run_chunk(p.project_text, p.columns, p.samples(k), p.spec)
    p.folder.write_chunk(p.manifest, k, p.table, rows)
    return rows


def execute(p, scheduler=None, workers=None, progress_stream=None, client=None):
    """Runs the missing chunks on dask and merges results.csv; returns the status counts.
    With `client`, an open dask Client, the chunks go to its cluster, which is left open."""
    todo = p.folder.missing_chunks(p.manifest)
    lost, written = {}, {}
    if todo:
        with _connection(client, scheduler, workers) as connected:
            n, pending = p.manifest["n_samples"], sum(len(p.samples(k)) for k in todo)
            bar = Progress(n, n - pending, progress_stream)
            try:
                _run_chunks(connected, p, todo, lost, written, bar)
            except KeyboardInterrupt:
                p.folder.merge(p.manifest, p.table, lost, written)
                raise SweepInterrupted() from None
            finally:
                bar.close()
    return p.folder.merge(p.manifest, p.table, lost, written)


@contextlib.contextmanager
def _connection(client, scheduler, workers):
    """The given client, or one of our own (with its local cluster) closed afterwards."""
    if client is not None:
        yield client
        return
    client, cluster = connect(scheduler, workers)
    try:
        yield client
    finally:
        client.close()
        if cluster is not None:
            cluster.close()


def _run_chunks(client, p, todo, lost, written, bar):
    """Submits the chunks and writes each one's file as it comes back, in any order. A chunk
    whose workers kept dying is run again sample by sample, so that only the sample that kills
    its worker is marked lost. Each chunk written goes into `written` (chunk -> its cells)."""
    suspects = _run_in_chunks(client, p, todo, lost, written, bar)
    _run_one_at_a_time(client, p, suspects, written, bar)


def _run_in_chunks(client, p, todo, lost, written, bar):
    """The chunks of `todo` side by side; returns those that lost their workers every time."""
    from distributed import as_completed
    from distributed.scheduler import KilledWorker

    # one submission for all: each costs the scheduler a graph update
    n = len(todo)
    keys = [f"rivo-chunk-{p.manifest['samples_sha256'][:12]}-{k}" for k in todo]
    with unrecorded_submission():
        futures = dict(zip(client.map(run_chunk_packed, [p.project_text] * n, [p.columns] * n,
                                      [p.samples(k) for k in todo], [p.spec] * n, key=keys,
                                      pure=False), todo))
    suspects = []
    try:
        for future in as_completed(futures):
            k = futures[future]
            try:
                rows = pickle.loads(future.result())
            except KilledWorker as e:
                if len(p.samples(k)) > 1:
                    suspects.append(k)
                else:
                    _write(p, k, [_lost_row(i, e) for i, _ in p.samples(k)], written, bar)
                continue
            except CancelledError as e:
                _not_done(p, k, lost, WORKER_LOST, f"the worker running it was lost: {e}", bar)
                continue
            except Exception as e:  # e.g. a worker that cannot import rivo
                _not_done(p, k, lost, FAILED,
                          f"the worker could not run it: {type(e).__name__}: {e}", bar)
                continue
            _write(p, k, rows, written, bar)
    except KeyboardInterrupt:
        client.cancel(list(futures))
        raise
    return sorted(suspects)


def _run_one_at_a_time(client, p, chunks, written, bar):
    """The samples of `chunks` one task at a time: when a worker dies, the task it was running
    is the only one it takes along, so no other sample is blamed for it."""
    from distributed.scheduler import KilledWorker

    for k in chunks:
        rows = []
        for i, values in p.samples(k):
            with unrecorded_submission():
                future = client.submit(run_chunk, p.project_text, p.columns, [(i, values)],
                                       p.spec, pure=False,
                                       key=f"rivo-sample-{p.manifest['samples_sha256'][:12]}-{i}")
            try:
                rows += future.result()
            except (KilledWorker, CancelledError) as e:
                rows.append(_lost_row(i, e))
            except KeyboardInterrupt:
                client.cancel([future])
                raise
        _write(p, k, rows, written, bar)


def _write(p, k, rows, written, bar):
    written[k] = p.folder.write_chunk(p.manifest, k, p.table, rows)
    bar.update(len(rows), sum(r["status"] != OK for r in rows))


def _lost_row(i, error):
    tries = getattr(error, "allowed_failures", None)
    worker = getattr(getattr(error, "last_worker", None), "address", None)
    times = f" {tries + 1} times" if isinstance(tries, int) else ""
    last = f" (the last at {worker})" if worker else ""
    return {"sample": i, "status": WORKER_LOST, "wall_time_s": None, "outputs": None,
            "series": None,
            "message": f"its run lost the worker running it{times}{last}; a run that outgrows "
                       "the worker's memory limit is one cause"}


def _not_done(p, k, lost, status, message, bar):
    """Chunk k came back without results: its samples keep the reason, and a rerun retries them."""
    for i, _ in p.samples(k):
        lost[i] = (status, message)
    bar.update(0, len(p.samples(k)))


def summary(counts):
    total = sum(counts.values())
    order = [OK, "invalid input", "run failed", "not finite", CANCELLED, WORKER_LOST]
    parts = [f"{counts[s]} {s}" for s in order if counts.get(s)]
    return f"{total} samples: " + ", ".join(parts)
