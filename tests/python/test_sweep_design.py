"""Designs, parameter ranges and samples tables: what the sweep reads before any run."""
import numpy as np
import pytest

from rivo.sweep.design import make_design, unit_design
from rivo.sweep.params import SweepError, parse_column, parse_param
from rivo.sweep.table import parse_table
from sweep_helpers import bounded_and_quiet, run_rivo  # noqa: F401 (fixture)


@pytest.mark.parametrize("text, name, unit", [
    ("Benzene.DecayRateInWaterDissolved[/day]", "Benzene.DecayRateInWaterDissolved", "/day"),
    ("Benzo(a)pyrene.VolatilizationRate [m/day]", "Benzo(a)pyrene.VolatilizationRate", "m/day"),
    ("Mill pond inlet.DownstreamDistance[km]", "Mill pond inlet.DownstreamDistance", "km"),
    ("FlowRate", "FlowRate", None),
], ids=["constituent", "name with brackets and space before unit", "location with spaces",
        "no unit"])
def test_column_names_split_into_name_and_unit(text, name, unit):
    column = parse_column(text)
    assert (column.name, column.unit) == (name, unit)


@pytest.mark.parametrize("text, message", [
    ("FlowRate", "NAME=LOW:HIGH"),
    ("FlowRate=1", "NAME=LOW:HIGH"),
    ("FlowRate=2:1", "LOW < HIGH"),
    ("FlowRate=0:1:log", "LOW > 0"),
    ("FlowRate=a:1", "must be numbers"),
    ("FlowRate=1:2:cubic", "NAME=LOW:HIGH"),
    ("Flow[m^3/s=1:2", "NAME or NAME[UNIT]"),
], ids=["no range", "one bound", "reversed", "log from zero", "not a number", "bad scale",
        "unclosed unit"])
def test_bad_parameter_ranges_are_refused_with_the_reason(text, message):
    with pytest.raises(SweepError, match=message.replace("[", r"\[")):
        parse_param(text)


def test_log_range_scales_by_decades():
    p = parse_param("K[/day]=0.001:10:log")
    assert p.scale(np.array([0.0, 0.25, 1.0])) == pytest.approx([0.001, 0.01, 10.0])
    assert p.unscale(np.array([0.01])) == pytest.approx([0.25])


def test_sobol_design_holds_blocks_a_b_and_a_with_one_column_of_b():
    n, d = 16, 3
    u = unit_design("sobol", d, n, seed=4)
    a, b = u[:n], u[n:2 * n]
    assert u.shape == ((d + 2) * n, d)
    for i in range(d):
        ab = u[(2 + i) * n:(3 + i) * n]
        assert np.array_equal(ab[:, i], b[:, i])
        others = [j for j in range(d) if j != i]
        assert np.array_equal(ab[:, others], a[:, others])


def test_latin_hypercube_fills_every_stratum_once():
    u = unit_design("lhs", 2, 20, seed=1)
    for column in u.T:
        assert sorted(np.floor(column * 20).astype(int)) == list(range(20))


def test_morris_trajectories_move_one_parameter_a_fixed_step_at_a_time():
    d, levels = 3, 4
    u = unit_design("morris", d, 5, seed=2, levels=levels)
    delta = levels / (2 * (levels - 1))
    assert u.shape == (5 * (d + 1), d)
    assert u.min() >= 0 and u.max() <= 1 + 1e-12
    for t in range(5):
        steps = np.diff(u[t * (d + 1):(t + 1) * (d + 1)], axis=0)
        assert np.all(np.count_nonzero(np.abs(steps) > 1e-12, axis=1) == 1)
        assert np.allclose(np.abs(steps).sum(axis=1), delta)
        assert sorted(np.argmax(np.abs(steps), axis=1)) == list(range(d))


def test_grid_has_every_combination_of_levels():
    u = unit_design("grid", 2, 3, seed=0)
    assert sorted(map(tuple, u)) == [(a, b) for a in (0, .5, 1) for b in (0, .5, 1)]


@pytest.mark.parametrize("kind, n, message", [
    ("sobol", 100, "power of 2"), ("grid", 1, "at least 2"), ("lhs", 0, "at least 1")],
    ids=["sobol not a power of two", "grid of one level", "empty"])
def test_impossible_design_sizes_are_refused(kind, n, message):
    with pytest.raises(SweepError, match=message):
        unit_design(kind, 2, n, seed=0)


def test_design_table_records_its_making_and_is_reproducible_from_the_seed():
    params = [parse_param("A[/day]=0.1:1:log"), parse_param("B=2:3")]
    first = make_design("lhs", params, 8, seed=42)
    again = parse_table(make_design("lhs", params, 8, seed=42).text())
    other = make_design("lhs", params, 8, seed=43)
    assert again.labels == ["A[/day]", "B"]
    assert again.meta_value("seed") == "42" and again.meta_value("rivo design") == "lhs"
    assert [parse_param(s) for s in again.meta_values("param")] == params
    assert again.rows == first.rows and other.rows != first.rows
    values = np.array([again.values(i) for i in range(8)])
    assert values[:, 0].min() >= 0.1 and values[:, 0].max() <= 1 and values[:, 1].min() >= 2


@pytest.mark.parametrize("text, message", [
    ("", "no header"),
    ("A,A\n1,2\n", "named twice"),
    ("A,B\n1\n", "row 2 has 1 cells"),
    ("A,\n1,2\n", "empty column name"),
], ids=["empty", "duplicate column", "short row", "unnamed column"])
def test_malformed_samples_tables_are_refused(text, message):
    with pytest.raises(SweepError, match=message):
        parse_table(text)


def test_a_cell_that_is_not_a_number_fails_only_its_own_row():
    table = parse_table("A,B\n1,2\n1,x\n3,nan\n")
    assert table.values(0) == [1.0, 2.0]
    with pytest.raises(ValueError, match="B: 'x' is not a number"):
        table.values(1)
    with pytest.raises(ValueError, match="not a finite number"):
        table.values(2)


def test_design_command_writes_the_table_to_standard_output_or_a_file(tmp_path):
    args = ["design", "sobol", "--param", "K[/day]=0.01:1:log", "--param", "Q=1:2", "--n", "8",
            "--seed", "7"]
    shown = run_rivo(*args)
    written = run_rivo(*args, "--out", tmp_path / "s.csv")
    assert shown.returncode == 0 and written.returncode == 0, shown.stderr + written.stderr
    table = parse_table(shown.stdout)
    assert len(table.rows) == 8 * 4 and table.meta_value("seed") == "7"
    assert (tmp_path / "s.csv").read_text() == shown.stdout


def test_design_command_refuses_bad_arguments_with_usage_status():
    done = run_rivo("design", "grid", "--param", "Q=2:1", "--n", "3")
    assert done.returncode == 2 and "LOW < HIGH" in done.stderr
