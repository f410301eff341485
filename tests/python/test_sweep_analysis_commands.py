"""rivo sensitivity and rivo calibrate on runs of the creek example."""
import numpy as np
import pytest

import rivo
from rivo.sweep import calibrate, make_design, parse_param, plan, run_chunk_here
from sweep_helpers import (CONSTITUENT, CREEK, DECAY, bounded_and_quiet,  # noqa: F401
                           read_csv, run_rivo)

DISPERSION = "DispersionCoefficient[m^2/s]"
FLOW = "FlowRate[m^3/s]"


def test_sobol_sweep_gives_an_index_table_and_a_chart(tmp_path):
    samples, out = tmp_path / "s.csv", tmp_path / "out"
    made = run_rivo("design", "sobol", "--param", f"{DECAY}=0.1:10:log", "--param",
                    f"{DISPERSION}=0.2:3:log", "--n", 32, "--seed", 2, "--out", samples)
    swept = run_rivo("sweep", CREEK, samples, "--outputs", "peak", "--out", out, "--workers", 2)
    assert made.returncode == 0 and swept.returncode == 0, made.stderr + swept.stderr
    done = run_rivo("sensitivity", out, "--output", f"{CONSTITUENT}.Confluence.peak_water[mg/L]",
                    "--bootstrap", 200)
    assert done.returncode == 0, done.stderr
    rows = read_csv(out / "sensitivity.csv")
    assert rows[0] == ["output", "parameter", "S1", "S1_low", "S1_high", "ST", "ST_low", "ST_high"]
    assert [r[1] for r in rows[1:]] == [DECAY, DISPERSION]
    for r in rows[1:]:
        s1, low, high, st = float(r[2]), float(r[3]), float(r[4]), float(r[5])
        assert low <= s1 <= high and -0.2 < s1 <= st + 0.2 and st < 1.3
    # the decay rate spans two decades over a travel time of hours: it governs the peak downstream
    assert float(rows[1][5]) > float(rows[2][5])
    png = (out / "sensitivity.png").read_bytes()
    assert png.startswith(b"\x89PNG") and len(png) > 5000


def test_sensitivity_needs_a_design_that_carries_its_structure(tmp_path):
    samples, out = tmp_path / "s.csv", tmp_path / "out"
    samples.write_text(make_design("lhs", [parse_param(f"{DECAY}=0.1:10:log")], 4, 0).text())
    swept = plan(CREEK, samples, "peak", out, chunk_size=4)
    run_chunk_here(swept, 0)
    swept.folder.merge(swept.manifest, swept.table)
    done = run_rivo("sensitivity", out)
    assert done.returncode == 2 and "sobol, grid or morris" in done.stderr


def synthetic_observations(path, truth, noise, seed=1):
    """Water samples at two usage locations from a run of the creek at the true decay rate and
    flow, with relative noise."""
    project = rivo.Project.load(CREEK)
    project.set(DECAY.split("[")[0], truth[0], unit="/day")
    project.set(FLOW.split("[")[0], truth[1], unit="m^3/s")
    results = project.run()
    rng = np.random.default_rng(seed)
    lines = ["time,location,constituent,medium,value,sigma"]
    for location in ("Footbridge", "Confluence"):
        _, node = results.locations[location]
        for k in range(12, len(results.times), 2):
            value = results.water(CONSTITUENT)[k, node]
            if value > 0:
                sigma = noise * value
                lines.append(f"{results.times[k]!r},{location},{CONSTITUENT},water,"
                             f"{value + rng.normal(0, sigma)!r},{sigma!r}")
    path.write_text("\n".join(lines) + "\n")
    return path


def test_calibration_recovers_the_values_behind_noisy_observations(tmp_path):
    truth = np.array([2.0, 0.3])
    observations = synthetic_observations(tmp_path / "obs.csv", truth, noise=0.03)
    params = [parse_param(f"{DECAY}=0.1:20:log"), parse_param(f"{FLOW}=0.05:0.5:log")]
    fit, _, project = calibrate(CREEK, observations, params, workers=2)
    assert fit.success
    assert np.all(np.abs(fit.values - truth) < 4 * fit.standard_errors), fit
    assert np.all(fit.standard_errors < 0.1 * truth)
    assert project.get(DECAY.split("[")[0]) == pytest.approx(fit.values[0])


def test_calibrate_command_reports_and_writes_the_calibrated_project(tmp_path):
    observations = synthetic_observations(tmp_path / "obs.csv", [2.0, 0.3], noise=0.03)
    out = tmp_path / "fitted.st1"
    done = run_rivo("calibrate", CREEK, observations, "--param", f"{DECAY}=0.1:20:log", "--param",
                    f"{FLOW}=0.05:0.5:log", "--workers", 2, "--out", out, "--residuals",
                    tmp_path / "r.csv")
    assert done.returncode == 0, done.stderr
    assert "std error" in done.stdout and "correlation:" in done.stdout
    fitted = rivo.Project.load(out)
    assert fitted.get(DECAY.split("[")[0]) == pytest.approx(2.0, rel=0.1)
    residuals = read_csv(tmp_path / "r.csv")
    assert residuals[0] == ["time", "place", "constituent", "medium", "observed", "fitted",
                            "residual"]
    assert len(residuals) == len(read_csv(observations))


HEADER = "time,location,constituent,medium,value"


@pytest.mark.parametrize("lines, message", [
    ([HEADER, "1,Footbridge,Benzo(a)pyrene,air,1"], "not water or bed"),
    ([HEADER, "1,Nowhere,Benzo(a)pyrene,water,1"], "no usage location 'Nowhere'"),
    ([HEADER, "1,Footbridge,Lead,water,1"], "no constituent 'Lead'"),
    (["time,constituent,medium,value", "1,Benzo(a)pyrene,water,1"], "distance or location"),
], ids=["medium", "location", "constituent", "no place"])
def test_bad_observations_are_refused_before_the_fit(tmp_path, lines, message):
    path = tmp_path / "obs.csv"
    path.write_text("\n".join(lines) + "\n")
    done = run_rivo("calibrate", CREEK, path, "--param", f"{DECAY}=0.1:20:log", "--workers", 1)
    assert done.returncode == 2 and message in done.stderr
