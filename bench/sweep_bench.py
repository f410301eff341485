#!/usr/bin/python3
"""Runs per second of a sweep: the serial in-process loop, a serial loop of rivomdl processes, and
`rivo sweep` on a local cluster of 1 and 2 workers; the distributed layer's overhead per run.

  bench/run_sweep                      # builds in Release, then runs this with the load shown
  PYTHONPATH=build/python /usr/bin/python3 bench/sweep_bench.py --n 1000

Each sweep is planned as `rivo sweep --workers W` plans it (chunks of about a second's work by a
timed pilot run, as many on every worker) and runs through the same code on the same local cluster:
W worker processes of one thread each, configured as `rivo sweep` configures them. Cluster
start-up (the workers' first import of rivo and parse of the project, and the client's
connection) is timed apart: it is paid once per sweep, not per run.

The loop and the sweeps are timed in turn --repeats times; each wall-time figure is the least
wall time of its repeats, each CPU-time figure the least CPU time. CPU times (user + system) are
taken from the worker processes themselves and from this process (client and scheduler); they
grow far less than wall times with other work on the machine, so on a loaded machine they tell
what two idle cores would give:
  overhead (CPU) = (workers' CPU + this process's CPU - the serial loop's CPU) / the loop's CPU
  2 workers / 1 from CPU = (the one worker's CPU: this process has the other core to itself)
                           / (the busier of the two workers' CPU, or half of all CPU of the
                           2-worker sweep when that is more: this process shares the two cores)
This process holds the client, the scheduler and, in a local cluster, the workers' nannies.
"""
import argparse
import io
import logging
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
CREEK = os.path.join(HERE, "..", "examples", "creek-sorbing-organic.st1")
PARAMS = ["Benzo(a)pyrene.DecayRateInWaterDissolved[/day]=0.05:5:log",
          "DispersionCoefficient[m^2/s]=0.2:3:log"]


@dataclass
class Timing:
    wall: float
    cpu: float


def cpu_seconds():
    """User and system CPU time of this process, all its threads (also run on each worker)."""
    usage = resource.getrusage(resource.RUSAGE_SELF)
    return usage.ru_utime + usage.ru_stime


def serial_in_process(p):
    from rivo.sweep.runner import load_project, run_one
    base = load_project(p.project_text)
    wall, cpu = time.perf_counter(), cpu_seconds()
    for i in range(len(p.table.rows)):
        run_one(base, p.columns, p.table.values(i), p.spec)
    return Timing(time.perf_counter() - wall, cpu_seconds() - cpu)


def serial_processes(p, model, count, work):
    """rivomdl once per sample on a project file of its own (count samples; the rate scales)."""
    from rivo.sweep.runner import apply_values, load_project
    base = load_project(p.project_text)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    shutil.copy2(os.path.join(os.path.dirname(model), "halvconv.csv"), work)
    before = os.times()
    wall = time.perf_counter()
    for i in range(count):
        project = base.copy()
        apply_values(project, p.columns, p.table.values(i))
        path = os.path.join(work, f"sample{i}.st1")
        project.save(path)
        subprocess.run([model, path], cwd=work, env=env, check=True, capture_output=True)
    wall = time.perf_counter() - wall
    after = os.times()
    return Timing(wall, (after.children_user - before.children_user)
                  + (after.children_system - before.children_system))


def _warm(project_text):
    from rivo.sweep.runner import load_project
    load_project(project_text)


@dataclass
class SweepTiming:
    startup: float
    wall: float
    run_wall: float      # the runs' own wall times, as results.csv records them
    worker_cpu: list     # per worker
    client_cpu: float    # this process: client, scheduler, nannies, chunk files, results.csv

    @property
    def cpu(self):
        return sum(self.worker_cpu) + self.client_cpu


def on_cluster(p, workers):
    """One sweep of plan `p` on a new local cluster that has imported rivo and parsed the
    project, as it has after its first chunk."""
    from distributed import Client
    from rivo.sweep.cluster import local_cluster
    from rivo.sweep.execute import execute
    start = time.perf_counter()
    cluster = local_cluster(workers)
    with Client(cluster) as client:
        client.run(_warm, p.project_text)
        startup = time.perf_counter() - start
        shutil.rmtree(p.folder.chunks)
        os.makedirs(p.folder.chunks)
        before = client.run(cpu_seconds)
        wall, cpu = time.perf_counter(), cpu_seconds()
        counts = execute(p, client=client, progress_stream=io.StringIO())
        wall, cpu = time.perf_counter() - wall, cpu_seconds() - cpu
        after = client.run(cpu_seconds)
    cluster.close()
    assert counts == {"ok": len(p.table.rows)}, counts
    return SweepTiming(startup, wall, _run_seconds(p.folder),
                       [after[w] - before[w] for w in sorted(after)], cpu)


def _run_seconds(folder):
    import csv
    with open(folder.file("results.csv"), newline="") as f:
        return sum(float(r["wall_time_s"]) for r in csv.DictReader(f))


def make_plan(work, samples, workers):
    """The sweep `rivo sweep --workers W` would run, in a folder of its own."""
    from rivo.sweep.execute import plan
    return plan(CREEK, samples, "peak,mean", os.path.join(work, f"sweep-{workers}"),
                workers=workers)


def print_table(n, serial, processes, sweeps, plans):
    """serial and sweeps[w]: (the timing of least wall time, the timing of least CPU time)."""
    print(f"{n} samples of the creek example, outputs peak,mean")
    print()
    print("| Way of running | Runs per second | Wall time per run | CPU time per run |")
    print("|---|---|---|---|")
    fast, lean = serial
    print(f"| serial loop in one Python process | {n / fast.wall:.0f} | "
          f"{1000 * fast.wall / n:.2f} ms | {1000 * lean.cpu / n:.2f} ms |")
    if processes:
        m, t = processes
        print(f"| serial loop of `rivomdl` processes ({m} runs) | {m / t.wall:.1f} | "
              f"{1000 * t.wall / m:.0f} ms | {1000 * t.cpu / m:.0f} ms |")
    for w, (fast, lean) in sweeps.items():
        print(f"| `rivo sweep`, {w} worker{'s' if w > 1 else ''} "
              f"({plans[w].manifest['n_chunks']} chunks of {plans[w].manifest['chunk_size']}) | "
              f"{n / fast.wall:.0f} | {1000 * fast.wall / n:.2f} ms | "
              f"{1000 * lean.cpu / n:.2f} ms |")
    print()


def print_overheads(serial, sweeps):
    _, serial_lean = serial
    for w, (fast, lean) in sweeps.items():
        wall = (w * fast.wall - fast.run_wall) / fast.run_wall
        cpu = (lean.cpu - serial_lean.cpu) / serial_lean.cpu
        shares = ", ".join(f"{c:.2f}" for c in lean.worker_cpu)
        print(f"{w} worker{'s' if w > 1 else ''}: cluster start-up {fast.startup:.1f} s (not in "
              f"the figures); overhead {100 * wall:.1f} % of the runs' wall time, "
              f"{100 * cpu:.1f} % of their CPU time; worker CPU {shares} s, client, scheduler "
              f"and nannies {lean.client_cpu:.2f} s")
    if 1 in sweeps and 2 in sweeps:
        (one, one_lean), (two, two_lean) = sweeps[1], sweeps[2]
        busiest = max(max(two_lean.worker_cpu), two_lean.cpu / 2)
        print(f"2 workers / 1 worker: {one.wall / two.wall:.2f}x by wall time, "
              f"{sum(one_lean.worker_cpu) / busiest:.2f}x from CPU times (what two idle cores "
              "give)")


def fastest_and_leanest(timings):
    return min(timings, key=lambda t: t.wall), min(timings, key=lambda t: t.cpu)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--n", type=int, default=1000, help="samples (default 1000)")
    parser.add_argument("--process-runs", type=int, default=100,
                        help="samples run as rivomdl processes (default 100)")
    parser.add_argument("--repeats", type=int, default=3,
                        help="the best of this many timings of each loop and sweep (default 3)")
    parser.add_argument("--model", default=os.path.join(HERE, "..", "build", "bin", "rivomdl"),
                        help="the rivomdl to time (default build/bin/rivomdl)")
    args = parser.parse_args()
    logging.getLogger("distributed").setLevel(logging.ERROR)
    from rivo.sweep import make_design, parse_param
    with tempfile.TemporaryDirectory(prefix="rivo-bench-") as work:
        samples = os.path.join(work, "samples.csv")
        with open(samples, "w") as f:
            f.write(make_design("lhs", [parse_param(t) for t in PARAMS], args.n, 1).text())
        plans = {w: make_plan(work, samples, w) for w in (1, 2)}
        serial, sweeps = [], {1: [], 2: []}
        for _ in range(args.repeats):  # in turn, so that a busy spell hits every way alike
            serial.append(serial_in_process(plans[1]))
            for w in sweeps:
                sweeps[w].append(on_cluster(plans[w], w))
        processes = None
        if os.path.exists(args.model):
            m = min(args.process_runs, args.n)
            processes = (m, serial_processes(plans[1], os.path.abspath(args.model), m, work))
        else:
            print(f"{args.model}: not found; the rivomdl loop is left out", file=sys.stderr)
        serial = fastest_and_leanest(serial)
        sweeps = {w: fastest_and_leanest(t) for w, t in sweeps.items()}
        print_table(args.n, serial, processes, sweeps, plans)
        print_overheads(serial, sweeps)
    return 0


if __name__ == "__main__":
    sys.exit(main())
