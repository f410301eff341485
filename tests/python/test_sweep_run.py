"""Sweeps of the creek example on a local cluster of two worker processes."""
import glob
import json
import os
import signal
import subprocess
import time

import numpy as np
import pytest

import rivo
from rivo.sweep import make_design, parse_param, sweep
from rivo.sweep.table import read_table
from sweep_helpers import (CONSTITUENT, CREEK, DECAY, VOLATILIZATION,  # noqa: F401
                           bounded_and_quiet, fine_creek, read_csv, rivo_command, rivo_env,
                           run_rivo, without_wall_time, write_samples)

OUTPUTS = "peak,mean,above=0.0005,at=5@1000,at=5@Footbridge,series"


def design(path, n, seed=5):
    params = [parse_param(f"{DECAY}=0.05:5:log"), parse_param(f"{VOLATILIZATION}=0.01:2:log")]
    path.write_text(make_design("lhs", params, n, seed).text())
    return path


def sample_project(project_path, values):
    project = rivo.Project.load(project_path)
    project.set(DECAY.split("[")[0], values[0], unit="/day")
    project.set(VOLATILIZATION.split("[")[0], values[1], unit="m/day")
    return project


def direct_run(project_path, values):
    return sample_project(project_path, values).run()


@pytest.fixture(scope="module")
def reference(tmp_path_factory):
    """An uninterrupted sweep of 120 samples in chunks of 5 by the command, as a user runs it."""
    folder = tmp_path_factory.mktemp("reference")
    project = fine_creek(folder)
    samples = design(folder / "samples.csv", 120)
    done = run_rivo("sweep", project, samples, "--outputs", OUTPUTS, "--out", folder / "out",
                    "--workers", 2, "--chunk-size", 5)
    assert done.returncode == 0, done.stderr
    return project, samples, folder / "out", done


def test_sweep_gives_each_sample_the_outputs_of_its_own_run(reference):
    project, samples, out, done = reference
    rows = read_csv(out / "results.csv")
    header = rows[0]
    assert "120 samples: 120 ok" in done.stdout
    assert [r[0] for r in rows[1:]] == [str(i) for i in range(120)]
    assert header[:6] == ["sample", DECAY, VOLATILIZATION, "status", "message", "wall_time_s"]
    assert len(glob.glob(str(out / "chunks" / "chunk-*.csv"))) == 24
    table = read_table(samples)
    for i in (0, 57, 119):
        row = dict(zip(header, rows[1 + i]))
        assert row["status"] == "ok" and [row[DECAY], row[VOLATILIZATION]] == table.rows[i]
        results = direct_run(project, table.values(i))
        _, node = results.locations["Footbridge"]
        water = results.water(CONSTITUENT)[:, node]
        assert float(row[f"{CONSTITUENT}.Footbridge.peak_water[mg/L]"]) == water.max()
        assert float(row[f"{CONSTITUENT}.Footbridge.peak_bed[mg/L]"]) == \
            results.bed(CONSTITUENT)[:, node].max()
        mean = np.trapz(water, results.times) / (results.times[-1] - results.times[0])
        assert float(row[f"{CONSTITUENT}.Footbridge.mean_water[mg/L]"]) == \
            pytest.approx(mean, rel=1e-12)
        at_1000 = [np.interp(1000.0, results.distances, r) for r in results.water(CONSTITUENT)]
        assert float(row[f"{CONSTITUENT}.water_at_5d_1000m[mg/L]"]) == \
            pytest.approx(np.interp(5.0, results.times, at_1000), rel=1e-12)
        above = float(row[f"{CONSTITUENT}.Footbridge.days_above_0.0005[day]"])
        dense = np.linspace(results.times[0], results.times[-1], 400001)
        span = results.times[-1] - results.times[0]
        expected = span * np.mean(np.interp(dense, results.times, water) > 0.0005)
        assert above == pytest.approx(expected, abs=1e-3) and above > 0


def test_series_file_holds_every_run_by_sample_time_and_node(reference):
    import netCDF4
    project, samples, out, _ = reference
    table = read_table(samples)
    with netCDF4.Dataset(out / "series.nc") as nc:
        assert nc.Conventions.startswith("CF-")
        water = nc.variables["water_0_Benzo_a_pyrene"]
        assert water.dimensions == ("sample", "time", "node") and water.units == "mg/L"
        assert water.constituent == CONSTITUENT
        results = direct_run(project, table.values(33))
        assert np.array_equal(nc.variables["time"][:], results.times)
        assert np.array_equal(nc.variables["distance"][:], results.distances)
        assert np.array_equal(water[33], results.water(CONSTITUENT))
        assert np.array_equal(nc.variables["bed_0_Benzo_a_pyrene"][33], results.bed(CONSTITUENT))


def test_balance_columns_are_the_reach_closures_of_the_model_programs_balance_file(
        model, tmp_path):
    # values the project file keeps exactly, so that rivomdl runs the very samples of the sweep
    rows = [["0.25", "0.03"], ["2.5", "1.2"]]
    samples = write_samples(tmp_path / "s.csv", [DECAY, VOLATILIZATION], rows)
    done = run_rivo("sweep", CREEK, samples, "--outputs", "peak,balance", "--out",
                    tmp_path / "out", "--workers", 1)
    assert done.returncode == 0, done.stderr
    result = read_csv(tmp_path / "out" / "results.csv")
    assert result[0][-2:] == [f"{CONSTITUENT}.balance_closure[kg]",
                              f"{CONSTITUENT}.balance_closure_relative"]
    for i, values in enumerate(rows):
        row = dict(zip(result[0], result[1 + i]))
        path = tmp_path / f"sample{i}.st1"
        sample_project(CREEK, [float(v) for v in values]).save(path)
        model.results(path)
        from_file = rivo.Balance.read(path.with_suffix(".balance.csv"))
        kg = float(row[f"{CONSTITUENT}.balance_closure[kg]"])
        relative = float(row[f"{CONSTITUENT}.balance_closure_relative"])
        assert (kg, relative) == (from_file.closure(CONSTITUENT, "reach"),
                                  from_file.closure_relative(CONSTITUENT, "reach"))
        assert kg != from_file.closure(CONSTITUENT, "water")
        assert abs(relative) <= rivo.Balance.TOLERANCE
    assert result[1][-2:] != result[2][-2:]  # each row holds its own sample's budget


def _interrupt(project, samples, out, sig, after_chunks):
    """Start the sweep, wait for `after_chunks` chunk files, send `sig` to its process group."""
    process = subprocess.Popen(rivo_command("sweep", project, samples, "--outputs", OUTPUTS,
                                            "--out", out, "--workers", 2, "--chunk-size", 5),
                               env=rivo_env(), start_new_session=True, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 120
    while len(glob.glob(str(out / "chunks" / "chunk-*.csv"))) < after_chunks:
        assert process.poll() is None, process.communicate()
        assert time.monotonic() < deadline
        time.sleep(0.01)
    os.killpg(process.pid, sig)
    stdout, stderr = process.communicate(timeout=60)
    return process.returncode, stderr


def test_interrupted_and_killed_sweep_resumes_to_the_uninterrupted_table(reference, tmp_path):
    project, samples, uninterrupted, _ = reference
    out = tmp_path / "out"
    status, stderr = _interrupt(project, samples, out, signal.SIGINT, after_chunks=3)
    assert status == 130, stderr
    assert "run the same command again" in stderr and "Traceback" not in stderr
    statuses = [r[3] for r in read_csv(out / "results.csv")[1:]]
    assert statuses.count("cancelled") > 0 and statuses.count("ok") >= 15
    assert set(statuses) == {"ok", "cancelled"}

    kept = len(glob.glob(str(out / "chunks" / "chunk-*.csv")))
    status, _ = _interrupt(project, samples, out, signal.SIGKILL, after_chunks=kept + 3)
    assert status == -signal.SIGKILL
    left = 24 - len(glob.glob(str(out / "chunks" / "chunk-*.csv")))
    assert left > 0, "the sweep ended before it was killed"

    done = run_rivo("sweep", project, samples, "--outputs", OUTPUTS, "--out", out, "--workers", 2,
                    "--chunk-size", 5)
    assert done.returncode == 0, done.stderr
    assert without_wall_time(read_csv(out / "results.csv")) == \
        without_wall_time(read_csv(uninterrupted / "results.csv"))


def test_a_folder_of_another_sweep_is_refused(reference, tmp_path):
    project, samples, out, _ = reference
    other = design(tmp_path / "other.csv", 120, seed=6)
    done = run_rivo("sweep", project, other, "--outputs", OUTPUTS, "--out", out)
    assert done.returncode == 2 and "holds another sweep (its samples table differs)" in done.stderr
    assert json.loads((out / "manifest.json").read_text())["n_chunks"] == 24


@pytest.mark.parametrize("header, wrong", [
    ([f"{CONSTITUENT}.DecayRateInWaterDisolved[/day]", "DispersionCoefficient[m^2/s]"],
     f"{CONSTITUENT}.DecayRateInWaterDisolved[/day]"),
    ([f"{CONSTITUENT}.DecayRateInWaterDissolved[/fortnight]"], "/fortnight"),
    (["Benzene.DecayRateInWaterDissolved[/day]"], "Benzene.DecayRateInWaterDissolved"),
    (["Nowhere.DownstreamDistance[km]"], "Nowhere.DownstreamDistance"),
], ids=["misspelt member", "unknown unit", "unknown constituent", "unknown location"])
def test_a_column_that_names_nothing_stops_the_sweep_before_any_run(tmp_path, header, wrong):
    samples = write_samples(tmp_path / "s.csv", header, [["0.5"] * len(header)])
    done = run_rivo("sweep", CREEK, samples, "--out", tmp_path / "out", "--workers", 1)
    assert done.returncode == 2
    assert wrong in done.stderr
    assert not (tmp_path / "out").exists()


def test_samples_that_fail_keep_their_rows_and_the_model_message(tmp_path):
    transfer = f"{CONSTITUENT}.MassTransferVelocity[m/day]"
    header = [DECAY, transfer]
    rows = [["0.5", "0.02"], ["-3", "0.02"], ["0.5", "seven"], ["0.5", "1e300"], ["0.7", "0.05"]]
    samples = write_samples(tmp_path / "s.csv", header, rows)
    counts = sweep(CREEK, samples, tmp_path / "out", outputs="peak", workers=2, chunk_size=2)
    result = read_csv(tmp_path / "out" / "results.csv")
    status = {int(r[0]): (r[3], r[4]) for r in result[1:]}
    assert counts == {"ok": 2, "invalid input": 2, "not finite": 1}
    assert status[0] == ("ok", "") and status[4][0] == "ok"
    assert status[1] == ("invalid input", "The decay rates and volatilization rate must be "
                                          "greater than or equal to zero.")
    assert status[2] == ("invalid input", f"{transfer}: 'seven' is not a number")
    assert status[3][0] == "not finite"
    assert status[3][1].startswith(f"Concentration of {CONSTITUENT} in water = NAN mg/L")
    for i in (1, 2, 3):
        assert result[1 + i][6:] == [""] * (len(result[0]) - 6)
        assert float(result[1 + i][5]) >= 0
    assert all(cell for cell in result[1][6:])

