"""Sensitivity and calibration machinery against functions whose answers are known exactly."""
import numpy as np
import pytest

from rivo.sweep import sensitivity as sa
from rivo.sweep.calibration import fit
from rivo.sweep.design import unit_design
from rivo.sweep.outputs import _time_above, _time_mean
from rivo.sweep.params import parse_param
from rivo.sweep.slurm import array_list
from sweep_helpers import bounded_and_quiet  # noqa: F401 (fixture)

A, B = 7.0, 0.1


def ishigami(x):
    return np.sin(x[:, 0]) + A * np.sin(x[:, 1]) ** 2 + B * x[:, 2] ** 4 * np.sin(x[:, 0])


def ishigami_indices():
    """First-order and total indices in closed form."""
    v1 = 0.5 * (1 + B * np.pi ** 4 / 5) ** 2
    v2 = A ** 2 / 8
    v13 = B ** 2 * np.pi ** 8 * (1 / 18 - 1 / 50)
    v = v1 + v2 + v13
    return np.array([v1, v2, 0]) / v, np.array([v1 + v13, v2, v13]) / v


@pytest.mark.parametrize("n, tolerance", [(1024, 0.06), (8192, 0.025)], ids=["n1024", "n8192"])
def test_sobol_indices_of_ishigami_match_closed_form_and_their_intervals_cover_them(n, tolerance):
    x = -np.pi + 2 * np.pi * unit_design("sobol", 3, n, seed=11)
    indices, dropped = sa.sobol(ishigami(x), 3, bootstrap=400, seed=1)
    first, total = ishigami_indices()
    assert dropped == 0
    for i, s in enumerate(indices):
        assert s.first == pytest.approx(first[i], abs=tolerance)
        assert s.total == pytest.approx(total[i], abs=tolerance)
        assert s.first_ci[0] <= first[i] <= s.first_ci[1]
        assert s.total_ci[0] <= total[i] <= s.total_ci[1]
        assert s.first_ci[1] - s.first_ci[0] < 4 * tolerance


def test_sobol_leaves_out_base_points_with_a_failed_run_and_says_how_many():
    n = 1024
    x = -np.pi + 2 * np.pi * unit_design("sobol", 3, n, seed=11)
    y = ishigami(x)
    y[[5, 2 * n + 7, 4 * n + 7]] = np.nan  # A of base 5, AB_1 and AB_3 of base 7
    indices, dropped = sa.sobol(y, 3, bootstrap=100)
    first, _ = ishigami_indices()
    assert dropped == 2
    assert [s.first for s in indices] == pytest.approx(first, abs=0.06)


def test_morris_effects_of_a_linear_function_are_its_slopes_times_the_ranges():
    # y = 3 x0 - 2 x1 + 0 x2 on the unit cube, plus an interaction x0 * x2 that spreads x0's effects
    u = unit_design("morris", 3, 20, seed=5, levels=4)
    y = 3 * u[:, 0] - 2 * u[:, 1] + 0.5 * u[:, 0] * u[:, 2]
    effects = sa.morris(u, y, sa.trajectory_pairs(len(u), 3))
    assert [e.count for e in effects] == [20, 20, 20]
    assert effects[1].mu == pytest.approx(-2) and effects[1].mu_star == pytest.approx(2)
    assert effects[1].sigma == pytest.approx(0, abs=1e-9)
    assert 3 <= effects[0].mu <= 3.5 and effects[0].sigma > 0
    assert 0 <= effects[2].mu_star <= 0.5


def test_grid_pairs_give_effects_along_every_axis():
    levels = 4
    u = unit_design("grid", 2, levels, seed=0)
    effects = sa.morris(u, 5 * u[:, 0] + u[:, 1] ** 2, sa.grid_pairs(levels, 2))
    assert effects[0].count == effects[1].count == levels * (levels - 1)
    assert effects[0].mu == pytest.approx(5) and effects[1].mu == pytest.approx(1)


def test_calibration_recovers_known_parameters_of_a_closed_form_model_within_their_errors():
    t = np.linspace(0, 10, 40)
    params = [parse_param("k[/day]=0.01:2:log"), parse_param("c0[mg/L]=0:20")]
    truth = np.array([0.3, 8.0])
    rng = np.random.default_rng(3)
    sigma = np.full(t.size, 0.1)
    observed = truth[1] * np.exp(-truth[0] * t) + rng.normal(0, 0.1, t.size)
    batches = []

    def evaluate(thetas):
        batches.append(len(thetas))
        return [c0 * np.exp(-k * t) for k, c0 in thetas]

    result = fit(evaluate, params, observed, sigma)
    assert result.success
    assert np.all(np.abs(result.values - truth) < 3 * result.standard_errors)
    assert np.all(result.standard_errors < [0.02, 0.2])
    assert 0.5 < result.weighted_rms < 1.5  # residuals the size of the noise
    assert result.correlation[0, 1] == pytest.approx(result.correlation[1, 0])
    assert 0 < result.correlation[0, 1] < 1  # a faster decay trades against a larger start
    assert max(batches) == len(params)  # each Jacobian's runs handed over together
    assert result.residuals == pytest.approx(observed - result.predicted)


def test_calibration_stays_within_bounds_when_the_best_fit_lies_outside():
    t = np.linspace(0, 5, 20)
    params = [parse_param("k=0.5:1")]
    result = fit(lambda thetas: [np.exp(-k * t) for (k,) in thetas], params, np.exp(-0.1 * t))
    assert result.values[0] == pytest.approx(0.5, abs=1e-6)


@pytest.mark.parametrize("times, values, threshold, expected", [
    ([0, 1, 2, 3], [0, 2, 2, 0], 1.0, 2.0),
    ([0, 1, 2], [0, 0, 0], 1.0, 0.0),
    ([0, 2], [0, 4], 1.0, 1.5),
    ([0, 1, 2], [5, 5, 5], 1.0, 2.0),
], ids=["rise and fall", "never", "crossing inside a step", "always"])
def test_time_above_threshold_places_crossings_by_interpolation(times, values, threshold, expected):
    above = _time_above(np.array(times, float), np.array(values, float), threshold)
    assert above == pytest.approx(expected)


def test_time_average_weights_unequal_steps():
    assert _time_mean(np.array([0.0, 1.0, 4.0]), np.array([0.0, 2.0, 2.0])) == pytest.approx(7 / 4)


@pytest.mark.parametrize("indices, text", [
    ([0, 1, 2, 5, 7, 8], "0-2,5,7-8"), ([3], "3"), ([9, 4, 5], "4-5,9")],
    ids=["runs and singles", "one", "unsorted"])
def test_missing_chunks_are_listed_in_array_syntax(indices, text):
    assert array_list(indices) == text
