"""Failures come back as exceptions carrying the model program's own messages, never as the end
of the interpreter, and a run leaves no file behind."""

import pathlib

import numpy as np
import pytest

import rivo
from conftest import SOURCE_DIR

CREEK = "creek-sorbing-organic"
COMPOUND = "Benzo(a)pyrene"
FIXTURES = SOURCE_DIR / "tests" / "model" / "fixtures"


def _remove_locations(project):
    while len(project.locations):
        project.locations.remove(0)


# In the order the checks run.
BROKEN = [
    ("zero-time-step", lambda p: p.set("TimeStep", 0.0)),
    ("no-velocity-at-entry", lambda p: p.velocity_table.set("distances", [10.0])),
    ("porosity-above-one", lambda p: p.set("SedimentPorosity", 1.5)),
    ("negative-flow", lambda p: p.set("FlowRate", -1.0)),
    ("no-usage-locations", _remove_locations),
    ("reserved-constituent-name", lambda p: p.set(COMPOUND + ".ConstituentName", "Suspended Solids")),
    ("loading-not-from-time-zero", lambda p: p.loadings[COMPOUND].set([[1.0, 3.0]])),
    ("negative-decay", lambda p: p.set(COMPOUND + ".DecayRateInSedimentDissolved", -0.1)),
]


def model_messages(case, breaks, example, tmp_path, model):
    """The project broken one way, and the messages rivomdl writes for it."""
    project = rivo.Project.load(example(CREEK))
    breaks(project)
    path = tmp_path / (case + ".st1")
    project.save(path)
    assert model.run(path).returncode == 255
    return project, path, model.error_messages()


@pytest.mark.parametrize("case,breaks", BROKEN, ids=[b[0] for b in BROKEN])
def test_validation_messages_equal_the_model_programs(case, breaks, example, tmp_path, model):
    project, path, expected = model_messages(case, breaks, example, tmp_path, model)
    assert len(expected) == 1

    with pytest.raises(rivo.ValidationError) as validated:
        rivo.Project.load(path).validate()
    assert validated.value.messages == expected
    with pytest.raises(rivo.ValidationError) as ran:
        project.run()
    assert ran.value.messages == expected


def test_validation_lists_every_problem_each_as_the_model_program_words_it(example, tmp_path, model):
    expected = []
    for case, breaks in BROKEN:
        expected += model_messages(case, breaks, example, tmp_path, model)[2]
    project = rivo.Project.load(example(CREEK))
    # The renaming last, since the other changes name the constituent.
    for _, breaks in sorted(BROKEN, key=lambda b: b[0] == "reserved-constituent-name"):
        breaks(project)
    with pytest.raises(rivo.ValidationError) as raised:
        project.validate()
    assert raised.value.messages == expected


def test_negative_loadings_pass_when_allowed_as_with_the_model_programs_1(example, tmp_path, model):
    project = rivo.Project.load(example(CREEK))
    project.loadings[COMPOUND].set([[0.0, -2.0], [5.0, 1.0]])
    path = tmp_path / "negative.st1"
    project.save(path)
    with pytest.raises(rivo.ValidationError):
        project.validate()
    project.validate(allow_negative_loading=True)
    project.run(allow_negative_loading=True).write(tmp_path / "package.ac2")
    assert (tmp_path / "package.ac2").read_bytes() == model.results(path, "1")


@pytest.mark.parametrize("fixture", ["velocity-inconsistency", "zero-flow-area-law", "zero-bed-depth"])
def test_failed_runs_raise_the_lines_of_the_error_file(fixture, tmp_path, model):
    path = tmp_path / (fixture + ".st1")
    path.write_bytes((FIXTURES / (fixture + ".st1")).read_bytes())
    assert model.run(path).returncode == 255
    expected = model.error_messages()
    # The model program closes a diagnosed failure with a line of its own about how its worker
    # ended; the exception carries the diagnosis.
    if expected[-1] == "An unhandled exception occurred during model execution.":
        expected.pop()
    assert expected

    with pytest.raises(rivo.RivoError) as raised:
        rivo.Project.load(path).run()
    assert raised.value.messages == expected


@pytest.mark.parametrize("text", ["<Rivo><ModelParameters><TimeStep>1</TimeStep>", "not a project at all",
                                  "<Other><Version>1.0</Version></Other>"],
                         ids=["cut-off", "not-xml", "other-root"])
def test_a_malformed_project_file_raises_the_model_programs_messages(text, tmp_path, model):
    path = tmp_path / "broken.st1"
    path.write_text(text)
    assert model.run(path).returncode == 255
    with pytest.raises(rivo.ProjectFileError) as raised:
        rivo.Project.load(path)
    assert raised.value.messages == model.error_messages()


def test_a_missing_project_file_raises(tmp_path):
    with pytest.raises(rivo.ProjectFileError) as raised:
        rivo.Project.load(tmp_path / "none.st1")
    assert "none.st1" in str(raised.value) and isinstance(raised.value, OSError)


def test_a_unit_the_conversion_table_lacks_fails_the_run_as_in_the_model_program(example, tmp_path, model):
    text = example(CREEK).read_text().replace("<FlowRateUnits>m^3/s</FlowRateUnits>",
                                              "<FlowRateUnits>furlong^3/s</FlowRateUnits>")
    path = tmp_path / "furlongs.st1"
    path.write_text(text)
    assert model.run(path).returncode == 255
    with pytest.raises(rivo.UnitError) as raised:
        rivo.Project.load(path).run()
    assert raised.value.messages == model.error_messages()
    assert "furlong" in str(raised.value)


def test_a_run_leaves_no_file_in_the_working_folder(example, tmp_path, monkeypatch):
    work = tmp_path / "work"
    work.mkdir()
    monkeypatch.chdir(work)
    monkeypatch.delenv("RIVO_MATRIX_DUMP", raising=False)
    project = rivo.Project.load(example(CREEK))
    project.run()
    with project.simulate() as sim:
        for _ in sim:
            pass
    broken = project.copy()
    broken.set("TimeStep", 0.0)
    with pytest.raises(rivo.ValidationError):
        broken.run()
    assert list(work.iterdir()) == []
    assert not pathlib.Path(example(CREEK)).with_suffix(".ac2").exists()


def test_a_conversion_table_in_the_working_folder_changes_nothing(example, tmp_path, monkeypatch):
    project = rivo.Project.load(example(CREEK))
    expected = project.run().water(COMPOUND)
    work = tmp_path / "work"
    work.mkdir()
    # rivomdl would read this table first: a day of two days, and no row for m^3/s at all.
    (work / "halvconv.csv").write_text("From,Factor,To\nyr,730.5,day\nday,2,d\n")
    monkeypatch.chdir(work)
    np.testing.assert_array_equal(rivo.Project.load(example(CREEK)).run().water(COMPOUND), expected)
