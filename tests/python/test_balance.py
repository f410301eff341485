"""A run's mass balance from Python and from 'rivo balance', against the file rivomdl writes."""

import os
import subprocess

import pytest

import rivo
from conftest import COMMAND, EXAMPLES


def rivo_command(*args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([str(COMMAND), *map(str, args)], env=env, capture_output=True, text=True, timeout=600)


@pytest.fixture
def copy_of(tmp_path):
    def copy(source):
        path = tmp_path / source.name
        path.write_bytes(source.read_bytes())
        return path
    return copy


@pytest.mark.parametrize("source", EXAMPLES, ids=[p.stem for p in EXAMPLES])
def test_balance_of_a_run_is_the_model_programs_balance_file(source, copy_of, model):
    project = copy_of(source)
    results_bytes = model.results(project)
    expected = project.with_suffix(".balance.csv").read_bytes()

    results = rivo.Project.load(project).run()

    assert results.balance.to_csv().encode("utf-8") == expected
    written = project.parent / "python.ac2"
    results.write(written)
    assert written.read_bytes() == results_bytes
    from_file = rivo.read_results(project.with_suffix(".ac2"))
    assert from_file.balance.rows == results.balance.rows
    assert from_file.balance.to_csv() == results.balance.to_csv()


@pytest.mark.parametrize("source", EXAMPLES, ids=[p.stem for p in EXAMPLES])
def test_a_run_that_leaves_its_balance_out_has_the_model_programs_results(source, copy_of, model):
    project = copy_of(source)
    expected = model.results(project)

    results = rivo.Project.load(project).run(balance=False)

    assert results.balance is None
    written = project.parent / "python.ac2"
    results.write(written)
    assert written.read_bytes() == expected


def test_rows_closures_and_intervals_agree(example):
    results = rivo.Project.load(example("stream-metal-loading")).run()
    balance = results.balance
    assert balance.constituents[-1] == "(solids)" and len(balance.constituents) >= 2
    for constituent in balance.constituents:
        for medium in ("water", "bed", "reach"):
            rows = {t: v for c, m, t, v in balance.rows if c == constituent and m == medium}
            assert balance.closure(constituent, medium) == rows["closure"]
            assert rows["total_in"] - rows["total_out"] - rows["storage_change"] == pytest.approx(
                rows["closure"], abs=1e-12 * max(1.0, abs(rows["total_in"])))
    assert balance.closes and abs(balance.worst_closure()[2]) <= balance.TOLERANCE
    assert balance.intervals and min(i.start_days for i in balance.intervals) == 0.0
    assert max(i.end_days for i in balance.intervals) == pytest.approx(results.times[-1])
    assert {(i.constituent, i.medium) for i in balance.intervals} == {
        (c, m) for c in balance.constituents for m in ("water", "bed", "reach")}
    with pytest.raises(rivo.NameError, match="there are: .*\\(solids\\)"):
        balance.closure("Mercury")
    with pytest.raises(rivo.NameError, match="closure"):
        balance.value(balance.constituents[0], "water", "burial_difference")


def test_a_simulation_ends_with_the_runs_balance(example):
    project = rivo.Project.load(example("creek-sorbing-organic"))
    with project.simulate() as sim:
        sim.step()
        early = sim.results().balance
        for _ in sim:
            pass
        final = sim.results().balance
    assert final.to_csv() == project.run().balance.to_csv()
    assert early.to_csv() != final.to_csv()


def test_results_file_without_or_with_a_broken_balance_file(example, copy_of, model):
    project = copy_of(example("creek-sorbing-organic"))
    model.results(project)
    balance_file = project.with_suffix(".balance.csv")
    balance_file.write_text("constituent,medium,term,kg\nBenzo(a)pyrene,water,closure,many\n")
    with pytest.raises(rivo.ProjectFileError, match="balance"):
        rivo.read_results(project.with_suffix(".ac2"))
    balance_file.unlink()
    assert rivo.read_results(project.with_suffix(".ac2")).balance is None


def test_balance_command_shows_the_table_and_the_csv(example, copy_of, model):
    project = copy_of(example("river-volatile-solvent"))
    model.results(project)
    expected = project.with_suffix(".balance.csv").read_text()
    names = rivo.Project.load(project).run().balance.constituents

    table = rivo_command("balance", project)
    csv = rivo_command("balance", project, "--csv")

    assert table.returncode == 0 and csv.returncode == 0, table.stderr + csv.stderr
    assert csv.stdout == expected
    lines = table.stdout.splitlines()
    for name in names:
        assert name + " (kg)" in lines
    closure_lines = [line for line in lines if line.split()[:1] == ["closure"]]
    assert len(closure_lines) == len(names) and all(len(line.split()) == 4 for line in closure_lines)
    header = next(line for line in lines if line.split() == ["term", "water", "bed", "reach"])
    assert all(len(line) == len(header) for line in closure_lines), "columns line up"
    assert "Budget closes" in table.stdout


def test_balance_command_takes_run_settings_and_reports_failures(example, copy_of):
    project = copy_of(example("creek-sorbing-organic"))
    plain = rivo_command("balance", project, "--csv")
    changed = rivo_command("balance", project, "--csv", "--set", "Benzo(a)pyrene.ConstituentFlux=0:40,10:0")
    assert plain.returncode == changed.returncode == 0
    assert plain.stdout != changed.stdout
    failed = rivo_command("balance", project, "--set", "TimeStep=0")
    assert failed.returncode == 1 and "The simulation time step must be greater than zero." in failed.stderr
    assert failed.stdout == ""
    usage = rivo_command("balance", project, "--set", "NoSuchMember=2")
    assert usage.returncode == 2 and "FlowRate" in usage.stderr
    assert not project.with_suffix(".balance.csv").exists() and not project.with_suffix(".ac2").exists()
