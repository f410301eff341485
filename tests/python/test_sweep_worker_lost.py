"""A sample whose run outgrows the workers' memory limit: the nanny kills every worker that runs
it, the sample keeps its row as 'worker lost', and every other sample of the sweep runs."""
import logging

import dask
import pytest
from distributed import LocalCluster

import rivo
from rivo.sweep import plan
from rivo.sweep.runner import run_chunk
from rivo.sweep.store import SweepFolder, row_cells
from sweep_helpers import (CREEK, DECAY, bounded_and_quiet, read_csv,  # noqa: F401
                           run_rivo, without_wall_time, write_samples)

SEGMENTS = "NumberOfSegments"
MEMORY_LIMIT = "300MB"
# Segments whose per-segment arrays alone outgrow MEMORY_LIMIT as the run sets out; a run of two
# days keeps what the model asks of the machine near 1 GB, so it does not refuse the run itself.
TOO_MANY_SEGMENTS = 2_500_000
KILLER = 4
HALF_SEGMENT = 7


@pytest.fixture
def cluster():
    """Two workers of one thread that may each use MEMORY_LIMIT; a task is given up once it
    has lost two workers, as a scheduler configured with allowed-failures 1 does."""
    with dask.config.set({"distributed.scheduler.allowed-failures": 1}):
        with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                          memory_limit=MEMORY_LIMIT, dashboard_address=None,
                          silence_logs=logging.ERROR) as cluster:
            yield cluster.scheduler_address


def short_creek(folder):
    project = rivo.Project.load(CREEK)
    project.set("TotalTime", 2, unit="day")
    path = folder / "creek-short.st1"
    project.save(path)
    return path


def test_a_sample_that_kills_every_worker_keeps_its_row_and_the_rest_run(cluster, tmp_path):
    project = short_creek(tmp_path)
    rows = [["40", f"{0.1 * (i + 1):g}"] for i in range(9)]
    rows[KILLER][0] = str(TOO_MANY_SEGMENTS)
    rows[HALF_SEGMENT][0] = "40.5"
    samples = write_samples(tmp_path / "s.csv", [SEGMENTS, DECAY], rows)
    out = tmp_path / "out"

    done = run_rivo("sweep", project, samples, "--outputs", "peak", "--out", out,
                    "--scheduler", cluster, "--chunk-size", 3)

    assert done.returncode == 1, done.stderr
    assert "9 samples: 7 ok, 1 invalid input, 1 worker lost" in done.stdout
    assert "run the same command again" in done.stderr
    result = read_csv(out / "results.csv")
    header = result[0]
    lost = dict(zip(header, result[1 + KILLER]))
    assert lost["status"] == "worker lost"
    assert lost["message"].startswith(
        "its run lost the worker running it 2 times (the last at tcp://")
    assert lost["wall_time_s"] == "" and result[1 + KILLER][6:] == [""] * (len(header) - 6)
    assert result[1 + HALF_SEGMENT][3:5] == ["invalid input",
                                             "NumberOfSegments takes a whole number"]

    # the others, the killer's own chunk included, are what the same runs give in this process
    p = plan(project, samples, "peak", tmp_path / "here", chunk_size=3)
    others = [(i, p.table.values(i)) for i in range(9) if i != KILLER]
    expected = [header] + [row_cells(p.manifest, p.table, r)
                           for r in run_chunk(p.project_text, p.columns, others, p.spec)]
    assert without_wall_time(result[:1 + KILLER] + result[2 + KILLER:]) == \
        without_wall_time(expected)

    folder = SweepFolder(out)
    assert folder.missing_chunks(folder.manifest()) == [KILLER // 3]  # a rerun tries it again
