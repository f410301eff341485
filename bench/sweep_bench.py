#!/usr/bin/python3
"""Runs per second of a sweep: the serial in-process loop, a serial loop of rivomdl processes, and
`rivo sweep` on a local cluster of 1 and 2 workers; the distributed layer's overhead per run.

  PYTHONPATH=build/python /usr/bin/python3 bench/sweep_bench.py --n 1000

Cluster start-up (with the workers' first import of rivo) is timed apart from the sweep: it is
paid once per sweep, not per run. Each figure is the best of --repeats timings: on a shared
machine the others' load only ever makes a timing longer.
"""
import argparse
import logging
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CREEK = os.path.join(HERE, "..", "examples", "creek-sorbing-organic.st1")
PARAMS = ["Benzo(a)pyrene.DecayRateInWaterDissolved[/day]=0.05:5:log",
          "DispersionCoefficient[m^2/s]=0.2:3:log"]


def serial_in_process(p):
    from rivo.sweep.runner import load_project, run_one
    base = load_project(p.project_text)
    start = time.perf_counter()
    for i in range(len(p.table.rows)):
        run_one(base, p.columns, p.table.values(i), p.spec)
    return time.perf_counter() - start


def serial_processes(p, model, count, work):
    """rivomdl once per sample on a project file of its own (count samples; the rate scales)."""
    from rivo.sweep.runner import apply_values, load_project
    base = load_project(p.project_text)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    shutil.copy2(os.path.join(os.path.dirname(model), "halvconv.csv"), work)
    start = time.perf_counter()
    for i in range(count):
        project = base.copy()
        apply_values(project, p.columns, p.table.values(i))
        path = os.path.join(work, f"sample{i}.st1")
        project.save(path)
        subprocess.run([model, path], cwd=work, env=env, check=True, capture_output=True)
    return time.perf_counter() - start


def _warm(project_text):
    from rivo.sweep.runner import load_project
    load_project(project_text)


def on_cluster(p, workers, repeats):
    """(start-up seconds, best sweep seconds, run seconds of that sweep) on a local cluster that
    has imported rivo and parsed the project, as it has after its first chunk."""
    from distributed import Client, LocalCluster
    from rivo.sweep.execute import execute
    from rivo.sweep.store import SweepFolder
    start = time.perf_counter()
    cluster = LocalCluster(n_workers=workers, threads_per_worker=1, dashboard_address=None,
                           silence_logs=logging.ERROR)
    with Client(cluster) as client:
        client.run(_warm, p.project_text)
    startup = time.perf_counter() - start
    best = None
    for _ in range(repeats):
        shutil.rmtree(p.folder.chunks)
        os.makedirs(p.folder.chunks)
        start = time.perf_counter()
        execute(p, scheduler=cluster.scheduler_address)
        elapsed = time.perf_counter() - start
        if best is None or elapsed < best[0]:
            best = (elapsed, _run_seconds(SweepFolder(p.folder.path)))
    cluster.close()
    return (startup,) + best


def _run_seconds(folder):
    import csv
    with open(folder.file("results.csv"), newline="") as f:
        return sum(float(r["wall_time_s"]) for r in csv.DictReader(f))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--n", type=int, default=1000, help="samples (default 1000)")
    parser.add_argument("--process-runs", type=int, default=100,
                        help="samples run as rivomdl processes (default 100)")
    parser.add_argument("--repeats", type=int, default=3,
                        help="the best of this many timings of each loop and sweep (default 3)")
    parser.add_argument("--model", default=os.path.join(HERE, "..", "build", "bin", "rivomdl"))
    args = parser.parse_args()
    logging.getLogger("distributed").setLevel(logging.ERROR)
    from rivo.sweep import make_design, parse_param
    from rivo.sweep.execute import plan
    with tempfile.TemporaryDirectory(prefix="rivo-bench-") as work:
        samples = os.path.join(work, "samples.csv")
        with open(samples, "w") as f:
            f.write(make_design("lhs", [parse_param(t) for t in PARAMS], args.n, 1).text())
        p = plan(CREEK, samples, "peak,mean", os.path.join(work, "sweep"), workers=2)
        n = args.n
        serial = min(serial_in_process(p) for _ in range(args.repeats))
        print(f"{n} samples, chunks of {p.manifest['chunk_size']}")
        print(f"serial in process:      {n / serial:8.1f} runs/s  "
              f"({1000 * serial / n:.1f} ms a run)")
        if os.path.exists(args.model):
            m = min(args.process_runs, n)
            seconds = serial_processes(p, os.path.abspath(args.model), m, work)
            print(f"serial rivomdl loop:    {m / seconds:8.1f} runs/s  "
                  f"({1000 * seconds / m:.1f} ms a run)")
        rates = {}
        for workers in (1, 2):
            startup, elapsed, busy = on_cluster(p, workers, args.repeats)
            rates[workers] = n / elapsed
            overhead = (workers * elapsed - busy) / busy
            print(f"sweep, {workers} worker(s):     {rates[workers]:8.1f} runs/s  (cluster start "
                  f"{startup:.1f} s; overhead {100 * overhead:.1f} % of run time)")
        print(f"2 workers / 1 worker:   {rates[2] / rates[1]:8.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
