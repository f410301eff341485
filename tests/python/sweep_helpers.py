"""Shared helpers of the sweep tests: the rivo command as a user runs it, and result tables."""
import csv
import logging
import os
import signal
import subprocess
import sys

import pytest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CREEK = os.path.join(REPO, "examples", "creek-sorbing-organic.st1")
CONSTITUENT = "Benzo(a)pyrene"
DECAY = f"{CONSTITUENT}.DecayRateInWaterDissolved[/day]"
VOLATILIZATION = f"{CONSTITUENT}.VolatilizationRate[m/day]"


def fine_creek(folder):
    """The creek example with a time step of 0.1 hr: runs long enough (tens of ms) that a sweep
    can be stopped or a worker killed while chunks are still running."""
    import rivo
    project = rivo.Project.load(CREEK)
    project.set("TimeStep", 0.1, unit="hr")
    path = os.path.join(str(folder), "creek-fine.st1")
    project.save(path)
    return path


def rivo_env():
    """The environment of a child process that imports this very rivo package."""
    import rivo
    env = dict(os.environ)
    parent = os.path.dirname(os.path.dirname(os.path.abspath(rivo.__file__)))
    env["PYTHONPATH"] = parent + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
    return env


def rivo_command(*args):
    return [sys.executable, "-m", "rivo", *[str(a) for a in args]]


def run_rivo(*args, timeout=240, cwd=None):
    return subprocess.run(rivo_command(*args), env=rivo_env(), capture_output=True, text=True,
                          timeout=timeout, cwd=cwd)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


def without_wall_time(rows):
    """A results table without its wall-time column, the one column that differs run to run."""
    column = rows[0].index("wall_time_s")
    return [r[:column] + r[column + 1:] for r in rows]


def write_samples(path, header, rows):
    with open(path, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)
    return path


TEST_SECONDS = 300


def _too_long(signum, frame):
    raise TimeoutError(f"the test took longer than {TEST_SECONDS} s")


@pytest.fixture(autouse=True)
def bounded_and_quiet():
    """Every test ends within TEST_SECONDS; dask's log chatter stays out of the output.
    Test modules import this fixture by name so that it applies to them."""
    for name in ("distributed", "tornado", "asyncio"):
        logging.getLogger(name).setLevel(logging.ERROR)
    previous = signal.signal(signal.SIGALRM, _too_long)
    signal.alarm(TEST_SECONDS)
    yield
    signal.alarm(0)
    signal.signal(signal.SIGALRM, previous)
