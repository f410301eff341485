"""rivo verify, export and info: the C++ programs beside the package, started through the rivo
command with the arguments unchanged."""

import json
import os
import pathlib
import re
import subprocess

import pytest

from conftest import COMMAND, MODEL_PROGRAM

RESULTS_PROGRAM = MODEL_PROGRAM.parent / "rivoresults"
CREEK = "creek-sorbing-organic"


def started(program, *args, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([str(program), *map(str, args)], cwd=cwd, env=env, capture_output=True, timeout=900)


@pytest.fixture(scope="module")
def creek_results(tmp_path_factory):
    """The results file of the creek example, as rivomdl writes it."""
    folder = tmp_path_factory.mktemp("creek")
    source = pathlib.Path(os.environ.get("RIVO_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
    project = folder / (CREEK + ".st1")
    project.write_bytes((source / "examples" / (CREEK + ".st1")).read_bytes())
    done = started(MODEL_PROGRAM, project, cwd=folder)
    assert done.returncode == 0, done.stderr
    return project.with_suffix(".ac2")


def test_verify_runs_every_case_and_passes(tmp_path):
    done = started(COMMAND, "verify", "--out", tmp_path / "report")
    text = done.stdout.decode()
    assert done.returncode == 0, text + done.stderr.decode()
    summary = [re.fullmatch(r"(\d+) passed, (\d+) failed", line) for line in text.splitlines()]
    counts = [(int(m.group(1)), int(m.group(2))) for m in summary if m]
    assert len(counts) == 1 and counts[0][0] > 0 and counts[0][1] == 0, text
    assert sum(line.rstrip().endswith(" pass") for line in text.splitlines()) == counts[0][0]
    assert (tmp_path / "report" / "report.md").is_file()


@pytest.mark.parametrize("arguments", [
    ["--constituent", "Benzo(a)pyrene"],
    ["--constituent", "Benzo(a)pyrene", "--medium", "sediment", "--layout", "wide", "--format", "tsv"],
    ["--constituent", "Suspended Solids", "--format", "json", "--at-distance", "1025"],
], ids=["tidy-csv", "sediment-wide-tsv", "solids-json-one-node"])
def test_export_table_is_rivoresults_table(creek_results, arguments):
    through_rivo = started(COMMAND, "export", "table", creek_results, *arguments)
    direct = started(RESULTS_PROGRAM, "table", creek_results, *arguments)
    assert through_rivo.returncode == direct.returncode == 0, through_rivo.stderr
    assert through_rivo.stdout == direct.stdout and through_rivo.stdout


def test_export_names_what_exists_for_an_unknown_constituent(creek_results):
    done = started(COMMAND, "export", "table", creek_results, "--constituent", "Mercury")
    assert done.returncode == 2
    assert b"Mercury" in done.stderr and b"Benzo(a)pyrene" in done.stderr
    assert done.stdout == b""


@pytest.mark.parametrize("arguments,status,words", [
    (["export", "--help"], 0, ["rivo export {table,plot,netcdf}", "netcdf", "rivo export KIND --help"]),
    (["export", "table", "--help"], 0, ["rivo export table RESULTS.ac2 --constituent NAME", "--layout"]),
    (["export", "plot", "--help"], 0, ["rivo export plot"]),
    (["info", "--help"], 0, ["rivo info RESULTS.ac2", "--format"]),
    (["verify", "--help"], 0, ["--out FOLDER", "passed"]),
    (["export"], 2, ["rivo export {table,plot,netcdf}"]),
    (["export", "info"], 2, ["table, plot, netcdf"]),
], ids=["export", "export-table", "export-plot", "info", "verify", "export-alone", "export-info"])
def test_help_and_usage_errors(arguments, status, words):
    done = started(COMMAND, *arguments)
    text = (done.stdout + done.stderr).decode()
    assert done.returncode == status, text
    for word in words:
        assert word in text
    assert "rivoresults" not in text.replace("rivoresults(1)", "")


def test_info_as_text_and_json(creek_results):
    text = started(COMMAND, "info", creek_results)
    as_json = started(COMMAND, "info", creek_results, "--format", "json")
    assert text.returncode == as_json.returncode == 0, text.stderr
    assert text.stdout == started(RESULTS_PROGRAM, "info", creek_results).stdout
    assert b"Benzo(a)pyrene" in text.stdout and b"Segment length: 50 m" in text.stdout
    described = json.loads(as_json.stdout)
    assert [c["name"] for c in described["constituents"]] == ["Benzo(a)pyrene"]
    assert described["nodes"] == 42 and described["segment_length"] == 50
    missing = started(COMMAND, "info", creek_results.with_name("none.ac2"))
    assert missing.returncode == 2 and b"none.ac2" in missing.stderr
