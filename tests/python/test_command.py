"""The rivo command, started as a real process."""

import os
import signal
import subprocess
import time

import pytest

from conftest import COMMAND

CREEK = "creek-sorbing-organic"


def rivo(*args, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([str(COMMAND), *map(str, args)], cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=600)


@pytest.fixture
def creek(example, tmp_path):
    path = tmp_path / (CREEK + ".st1")
    path.write_bytes(example(CREEK).read_bytes())
    return path


def test_run_writes_the_model_programs_results_beside_the_project(creek, tmp_path, model):
    expected_copy = tmp_path / "expected" / creek.name
    expected_copy.parent.mkdir()
    expected_copy.write_bytes(creek.read_bytes())
    expected = model.results(expected_copy)

    before = creek.read_bytes()
    done = rivo("run", creek, cwd=tmp_path)
    assert done.returncode == 0, done.stderr
    assert creek.with_suffix(".ac2").read_bytes() == expected
    assert creek.read_bytes() == before
    assert str(creek.with_suffix(".ac2")) in done.stderr


def test_set_changes_this_run_only_and_units_give_the_same_numbers(creek, tmp_path):
    first = rivo("run", creek, "--set", "Confluence.DownstreamDistance[m]=3200", "--out", tmp_path / "m.ac2")
    second = rivo("run", creek, "--set", "Confluence.DownstreamDistance[km]=3.2",
                  "--set", "Benzo(a)pyrene.ConstituentFlux=0:40,10:0", "--out", tmp_path / "km.ac2")
    third = rivo("run", creek, "--set", "Confluence.DownstreamDistance[km]=3.2", "--out", tmp_path / "km2.ac2")
    assert first.returncode == second.returncode == third.returncode == 0, first.stderr + second.stderr
    assert (tmp_path / "m.ac2").read_bytes() == (tmp_path / "km2.ac2").read_bytes()
    assert (tmp_path / "km.ac2").read_bytes() != (tmp_path / "km2.ac2").read_bytes()
    assert not creek.with_suffix(".ac2").exists()


@pytest.mark.parametrize("change,words", [
    ("FlowRate[furlong/s]=2", "furlong"),
    ("NoSuchMember=2", "FlowRate"),
    ("FlowRate=fast", "fast"),
    ("FlowRate", "NAME=VALUE"),
])
def test_a_bad_set_is_a_usage_error(creek, change, words):
    done = rivo("run", creek, "--set", change)
    assert done.returncode == 2 and words in done.stderr
    assert not creek.with_suffix(".ac2").exists()


def test_a_failed_run_exits_1_with_the_models_messages_on_stderr(creek):
    done = rivo("run", creek, "--set", "TimeStep=0")
    assert done.returncode == 1
    assert "The simulation time step must be greater than zero." in done.stderr
    assert not creek.with_suffix(".ac2").exists()
    missing = rivo("run", creek.with_name("none.st1"))
    assert missing.returncode == 1 and "none.st1" in missing.stderr


def test_ctrl_c_cancels_the_run(creek):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    child = subprocess.Popen([str(COMMAND), "run", str(creek), "--set", "TotalTime[yr]=200",
                              "--set", "NumberOfSegments=400"], env=env, stderr=subprocess.PIPE, text=True)
    time.sleep(4)  # well into the run, even on a busy machine
    child.send_signal(signal.SIGINT)
    _, err = child.communicate(timeout=30)
    assert child.returncode == 130 and "cancelled" in err
    assert not creek.with_suffix(".ac2").exists()


def test_help_reads_like_a_unix_tools():
    top = rivo("--help")
    assert top.returncode == 0 and "usage: rivo" in top.stdout and "run" in top.stdout
    sub = rivo("run", "--help")
    assert sub.returncode == 0
    for words in ("PROJECT.st1", "--set NAME[UNIT]=VALUE", "--out PATH", "exit status"):
        assert words in sub.stdout
    assert rivo().returncode == 2 and rivo("frobnicate").returncode == 2
