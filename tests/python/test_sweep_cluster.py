"""Sweeps on a cluster started apart: dask-scheduler and two dask-worker processes on this
machine, as a user's cluster would be; one worker killed while it runs a chunk."""
import json
import os
import signal
import subprocess
import threading
import time

import pytest
from distributed import Client

from rivo.sweep import make_design, parse_param, plan, run_chunk_here, sweep
from rivo.sweep.store import SweepFolder
from sweep_helpers import (CREEK, DECAY, VOLATILIZATION, bounded_and_quiet,  # noqa: F401
                           fine_creek, read_csv, rivo_env, run_rivo, without_wall_time)


@pytest.fixture(scope="module")
def cluster(tmp_path_factory):
    folder = tmp_path_factory.mktemp("cluster")
    address_file = folder / "scheduler.json"
    env = rivo_env()
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "env": env, "cwd": folder}
    processes = [subprocess.Popen(["dask-scheduler", "--no-dashboard", "--port", "0",
                                   "--scheduler-file", str(address_file)], **quiet)]
    try:
        deadline = time.monotonic() + 60
        while not address_file.exists() or not address_file.read_text().strip():
            assert time.monotonic() < deadline, "dask-scheduler did not start"
            time.sleep(0.1)
        address = json.loads(address_file.read_text())["address"]
        processes += [subprocess.Popen(["dask-worker", address, "--nthreads", "1", "--nworkers",
                                        "1", "--no-dashboard", "--local-directory",
                                        str(folder / f"w{i}")], **quiet) for i in range(2)]
        with Client(address, timeout="30s") as client:
            client.wait_for_workers(2, timeout=90)
        yield address
    finally:
        for p in reversed(processes):
            p.send_signal(signal.SIGTERM)
        for p in reversed(processes):
            try:
                p.wait(timeout=30)
            except subprocess.TimeoutExpired:
                p.kill()


def serial_reference(project, samples, out):
    """The same sweep, chunk by chunk in this process: what the cluster must reproduce."""
    p = plan(project, samples, "peak,mean", out, chunk_size=10)
    for k in range(p.manifest["n_chunks"]):
        run_chunk_here(p, k)
    p.folder.merge(p.manifest, p.table)
    return read_csv(SweepFolder(out).file("results.csv"))


def samples_file(path, n):
    params = [parse_param(f"{DECAY}=0.05:5:log"), parse_param(f"{VOLATILIZATION}=0.01:2:log")]
    path.write_text(make_design("lhs", params, n, 9).text())
    return path


def test_sweep_runs_on_a_scheduler_started_apart(cluster, tmp_path):
    samples = samples_file(tmp_path / "s.csv", 60)
    done = run_rivo("sweep", CREEK, samples, "--outputs", "peak,mean", "--out", tmp_path / "out",
                    "--scheduler", cluster, "--chunk-size", 10)
    assert done.returncode == 0, done.stderr
    assert "60 samples: 60 ok" in done.stdout
    assert without_wall_time(read_csv(tmp_path / "out" / "results.csv")) == \
        without_wall_time(serial_reference(CREEK, samples, tmp_path / "serial"))
    with Client(cluster) as client:
        ran = client.run(lambda dask_worker: any(str(entry[0]).startswith("rivo-chunk")
                                                 for entry in dask_worker.state.log))
    assert list(ran.values()) == [True, True]  # both workers of the outside cluster took chunks


def test_a_worker_killed_during_a_chunk_loses_nothing(cluster, tmp_path):
    samples = samples_file(tmp_path / "s.csv", 200)
    project = fine_creek(tmp_path)
    outcome = {}

    def run():
        outcome["counts"] = sweep(project, samples, tmp_path / "out", outputs="peak,mean",
                                  scheduler=cluster, chunk_size=10)

    with Client(cluster) as client:
        pids = client.run(os.getpid)
        runner = threading.Thread(target=run)
        runner.start()
        victim = None
        deadline = time.monotonic() + 120
        while victim is None and runner.is_alive():
            busy = [w for w, keys in client.processing().items()
                    if any(str(k).startswith("rivo-chunk") for k in keys)]
            # a chunk has been on this worker long enough to be running, not only queued
            if busy and client.run(lambda dask_worker: bool(dask_worker.state.executing),
                                   workers=busy[:1]).get(busy[0]):
                victim = busy[0]
            assert time.monotonic() < deadline
            time.sleep(0.02)
        assert victim is not None, "the sweep ended before a worker could be killed"
        os.kill(pids[victim], signal.SIGKILL)
        runner.join(timeout=240)
    assert not runner.is_alive()
    assert outcome["counts"] == {"ok": 200}
    assert without_wall_time(read_csv(tmp_path / "out" / "results.csv")) == \
        without_wall_time(serial_reference(project, samples, tmp_path / "serial"))
