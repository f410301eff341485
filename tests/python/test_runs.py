"""Runs in process: cancel, progress, threads, stepping, and the results as arrays."""

import _thread
import threading
import time

import numpy as np
import pytest

import rivo

CREEK = "creek-sorbing-organic"
COMPOUND = "Benzo(a)pyrene"


def long_project(example):
    """The creek for a simulated century: a run of several seconds."""
    project = rivo.Project.load(example(CREEK))
    project.set("TotalTime", 100, "yr")
    project.set("NumberOfSegments", 400)
    return project


def test_ctrl_c_stops_the_run_after_its_current_step_and_raises_keyboard_interrupt(example):
    project = long_project(example)
    timer = threading.Timer(0.5, _thread.interrupt_main)
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        project.run()
    assert time.monotonic() - started < 5
    # The interpreter and the project go on as before.
    assert project.get("TotalTime") == 100


def test_a_progress_callback_sees_the_run_and_may_stop_it(example):
    seen = []

    def progress(done, total, text):
        seen.append((done, total, text))
        return len(seen) < 3

    with pytest.raises(rivo.RunCancelled):
        long_project(example).run(progress=progress)
    assert len(seen) == 3
    assert all(total == 36525 for _, total, _ in seen)
    assert seen[0][0] <= seen[-1][0] < 36525 and "Simulation time" in seen[-1][2]


def test_an_error_in_the_progress_callback_ends_the_run_with_that_error(example):
    def progress(done, total, text):
        raise LookupError("from the callback")

    with pytest.raises(LookupError, match="from the callback"):
        long_project(example).run(progress=progress)


def test_two_runs_in_two_threads_give_what_two_model_processes_give(example, tmp_path, model):
    paths = [example(CREEK), example("stream-metal-loading")]
    expected = []
    for path in paths:
        copy = tmp_path / path.name
        copy.write_bytes(path.read_bytes())
        expected.append(model.results(copy))

    written = [tmp_path / "a.ac2", tmp_path / "b.ac2"]
    projects = [rivo.Project.load(p) for p in paths]
    errors = []

    def run(project, out):
        try:
            for _ in range(3):
                project.run().write(out)
        except Exception as e:  # reported by the main thread
            errors.append(e)

    threads = [threading.Thread(target=run, args=(p, w)) for p, w in zip(projects, written)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert errors == []
    assert [w.read_bytes() for w in written] == expected


def test_results_arrays_follow_the_results_file(example, tmp_path):
    results = rivo.Project.load(example(CREEK)).run()
    nodes = 41 + 1
    assert results.constituents == [COMPOUND]
    assert results.times.dtype == np.float64 and results.times[0] == 0
    assert results.times[-1] == pytest.approx(20)
    for array in (results.water(COMPOUND), results.bed(COMPOUND), results.suspended_solids, results.bed_solids):
        assert array.shape == (len(results.times), nodes) and array.dtype == np.float64
        assert not array.flags.writeable
    assert results.distances[0] == 0 and np.all(np.diff(results.distances) > 0)
    assert results.used.get("TotalTimeUnits") == "day" and results.used.get("TotalTime") == 20

    results.write(tmp_path / "out.ac2")
    again = rivo.read_results(tmp_path / "out.ac2")
    assert again.constituents == results.constituents
    for a, b in [(again.times, results.times), (again.distances, results.distances), (again.water(COMPOUND), results.water(COMPOUND)), (again.bed(COMPOUND), results.bed(COMPOUND)),
                 (again.suspended_solids, results.suspended_solids), (again.bed_solids, results.bed_solids)]:
        np.testing.assert_allclose(a, b, rtol=1e-5, atol=1e-300)  # the file keeps six digits


def test_usage_locations_name_their_node(example):
    results = rivo.Project.load(example(CREEK)).run()
    for name, (metres, node) in results.locations.items():
        half = results.segment_length / 2
        assert results.distances[node] - half <= metres <= results.distances[node] + half, name
    assert set(results.locations) == {"Footbridge", "Mill pond inlet", "Confluence"}


def test_stepping_gives_the_run_and_lets_loadings_change_between_steps(example):
    project = rivo.Project.load(example(CREEK))
    whole = project.run()
    with project.simulate() as sim:
        times = [t for t in sim]
        assert sim.water(COMPOUND).shape == (41,)
    stepped = sim.results()
    assert times[-1] == pytest.approx(20) and len(times) == 480
    np.testing.assert_array_equal(stepped.water(COMPOUND), whole.water(COMPOUND))

    with project.simulate() as sim:
        for t in sim:
            if t >= 5:
                sim.set_loading(COMPOUND, [[0, 0.0]])
            state = sim.water(COMPOUND)
            with pytest.raises(ValueError):
                state[0] = 1.0
    cut = sim.results()
    assert cut.water(COMPOUND)[-1, 1:].max() < whole.water(COMPOUND)[-1, 1:].max()

    with project.simulate() as sim:
        for steps, _ in enumerate(sim, 1):
            if steps == 24:
                sim.stop()
    assert sim.time == pytest.approx(1)
    assert project.get("TotalTime") == 20 and project.get("TotalTimeUnits") == "day"


def test_a_large_results_file_reads_into_arrays(tmp_path):
    nodes, rows = 2001, 1300
    value = "1.23457E-05"
    row = ",".join([value] * nodes)
    path = tmp_path / "large.ac2"
    with open(path, "w", newline="") as f:
        f.write("10.000000,m,{},{}.000000,day\r\n".format(nodes, rows))
        for name in ("Lead", "Zinc"):
            f.write(name + "\r\n")
            for k in range(rows):
                f.write("{},{},{}\r\n".format(k, row, row))
            f.write("\n\r\n")
        for name in ("Suspended Solids", "Solids in Bed"):
            f.write(name + "\r\n")
            for k in range(rows):
                f.write("{},{}\r\n".format(k, row))
            f.write("\n\r\n")
    assert path.stat().st_size > 100 * 2**20

    results = rivo.read_results(path)
    assert results.constituents == ["Lead", "Zinc"]
    assert results.water("Zinc").shape == (rows, nodes) and results.bed_solids.shape == (rows, nodes)
    assert results.water("Lead")[-1, -1] == 1.23457e-05 and results.times[-1] == rows - 1
    assert results.distances[-1] == (nodes - 1.5) * 10


def test_a_file_that_is_not_results_is_refused(tmp_path):
    path = tmp_path / "bad.ac2"
    path.write_text("nothing,here\r\n")
    with pytest.raises(rivo.ProjectFileError):
        rivo.read_results(path)
    with pytest.raises(rivo.ProjectFileError):
        rivo.read_results(tmp_path / "missing.ac2")
