#!/usr/bin/python3
"""Figures of the rivo Python package, run by hand (bench/run_python):

1. In-process runs of a small shipped example against spawning rivomdl on it (batch mode, one
   process per run, as a script that drives rivomdl would), in runs per second. Both do the same
   run; rivomdl also writes its results file and matrix.txt, so the in-process figure is given
   without and with writing the results file.
2. The package's overhead over the engine's own time on the peer-shaped bench case
   (bench-peer.st1): project.run() (copy, validation, preparation, time loop, arrays) against
   the engine section of rivo_bench (preparation and time loop in C++) from the same build.

Usage: python_bench.py BUILD_DIR PROJECTS_DIR [--repeats N]
"""

import argparse
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def median_and_range(values):
    return statistics.median(values), min(values), max(values)


def runs_per_second(label, seconds_per_run):
    med, lo, hi = median_and_range(seconds_per_run)
    print("{:<44} {:8.1f} runs/s  ({:.1f}-{:.1f})  {:8.2f} ms/run".format(label, 1 / med, 1 / hi, 1 / lo, med * 1e3))
    return med


def small_example(build, repeats, batch):
    import rivo

    example = pathlib.Path(__file__).resolve().parents[1] / "examples" / "creek-sorbing-organic.st1"
    work = pathlib.Path(tempfile.mkdtemp(prefix="rivo-bench-"))
    try:
        project_path = work / example.name
        shutil.copy(example, project_path)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "RIVO_MATRIX_DUMP")}
        env["HOME"] = str(work)
        model = str(build / "bin" / "rivomdl")

        def timed(action):
            samples = []
            for _ in range(repeats):
                start = time.perf_counter()
                for _ in range(batch):
                    action()
                samples.append((time.perf_counter() - start) / batch)
            return samples

        def spawn():
            subprocess.run([model, str(project_path)], cwd=work, env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        project = rivo.Project.load(project_path)
        print("\n== small example: {} ({} steps, 41 segments), batches of {}, medians of {}".format(
            example.name, 480, batch, repeats))
        spawned = runs_per_second("rivomdl, one process per run", timed(spawn))
        in_process = runs_per_second("project.run() in process", timed(project.run))
        written = runs_per_second("project.run().write() in process",
                                  timed(lambda: project.run().write(work / "package.ac2")))
        print("in process {:.1f}x the runs per second of spawning rivomdl ({:.1f}x with the file written)".format(
            spawned / in_process, spawned / written))
    finally:
        shutil.rmtree(work)


def engine_peer_seconds(build):
    """One run of the engine on the peer case by rivo_bench (C++), seconds, and its steps."""
    out = subprocess.run([str(build / "bin" / "rivo_bench"), "--segments", "", "--repeats", "1", "engine"],
                         capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        found = re.match(r"bench-peer no-dump (\d+)st\s+([\d.]+) ns/cell-step", line)
        if found:
            steps = int(found.group(1))
            return float(found.group(2)) * 5000 * steps / 1e9, steps
    raise RuntimeError("rivo_bench printed no peer figure:\n" + out)


def peer_overhead(build, projects, repeats):
    """Runs of the package and of rivo_bench taken in turn, so that the load of a shared machine
    falls on both alike; and within each package run the engine's own share of it."""
    import rivo

    project = rivo.Project.load(projects / "bench-peer.st1")
    whole, inner, engine = [], [], []
    for _ in range(repeats):
        start = time.perf_counter()
        results = project.run()
        whole.append(time.perf_counter() - start)
        inner.append(results._core.engine_seconds)
        seconds, steps = engine_peer_seconds(build)
        engine.append(seconds)
    print("\n== peer-shaped case: bench-peer.st1 (5000 segments, {} steps), medians of {}".format(steps, repeats))
    for label, values in [("engine alone (rivo_bench, C++)", engine), ("project.run() from Python", whole),
                          ("  of it the engine (validation to last step)", inner)]:
        med, lo, hi = median_and_range(values)
        print("{:<44} {:8.3f} s  ({:.3f}-{:.3f})".format(label, med, lo, hi))
    own = statistics.median(w / e - 1 for w, e in zip(whole, inner))
    print("module overhead over the engine inside the same run: {:+.1f} %  (goal: within 5 %)".format(100 * own))
    print("project.run() against rivo_bench's engine run: {:+.1f} %".format(
        100 * (statistics.median(whole) / statistics.median(engine) - 1)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("projects", type=pathlib.Path)
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--batch", type=int, default=20)
    args = parser.parse_args()
    args.build, args.projects = args.build.resolve(), args.projects.resolve()
    sys.path.insert(0, str(args.build / "python"))
    small_example(args.build, args.repeats, args.batch)
    peer_overhead(args.build, args.projects, args.repeats)


if __name__ == "__main__":
    main()
