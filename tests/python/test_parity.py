"""A run in process writes the results file that rivomdl writes for the same project, byte for
byte: every shipped example, and projects made from them that take the engine's other paths."""

import pytest

import rivo
from conftest import EXAMPLES


@pytest.mark.parametrize("path", EXAMPLES, ids=lambda p: p.stem)
def test_example_results_equal_the_model_programs(path, tmp_path, model):
    project = tmp_path / path.name
    project.write_bytes(path.read_bytes())
    expected = model.results(project)

    written = tmp_path / "package.ac2"
    rivo.Project.load(project).run().write(written)
    assert written.read_bytes() == expected


OPEN_SETTINGS = {"AdvectionParameter": -1.0, "DispersionParameter": -1.0, "AdvectionScheme": -1,
                 "SolidsBalanceType": -1, "AdaptiveSed": -1, "SedimentRK4": -1}

VARIANTS = [
    ("creek-sorbing-organic", "euler-bed-scheme-0", {"SedimentRK4": 0, "AdvectionScheme": 0}),
    ("creek-sorbing-organic", "settings-left-to-installation", OPEN_SETTINGS),
    ("creek-sorbing-organic", "concentration-loadings", {"ConstituentLoadingType": "Constituent Concentrations",
                                                         "Benzo(a)pyrene.ConstituentFluxUnits": "mg/L"}),
    ("stream-metal-loading", "steady-solids", {"SolidsBalanceType": 0}),
    ("stream-metal-loading", "segment-length-given", {"EnterNumberOfSegments": False, "SegmentLength": 150.0}),
    ("stream-metal-loading", "adaptive-bed-step", {"AdaptiveSed": 1, "SedimentRK4": 1}),
    ("river-volatile-solvent", "fixed-step-auto-print", {"AdaptiveSed": 0, "AutoPrint": True}),
    ("river-volatile-solvent", "constant-area", {"ConstantCrossSectionalArea": True, "CrossSectionalArea": 35.0}),
    ("river-volatile-solvent", "width-and-depth", {"EnterCrossSectionalArea": False, "WaterColumnWidth": 30.0,
                                                   "WaterColumnDepth": 1.5}),
]


@pytest.mark.parametrize("name,variant,changes", VARIANTS, ids=[v[1] for v in VARIANTS])
def test_generated_project_results_equal_the_model_programs(name, variant, changes, example, tmp_path, model):
    made = rivo.Project.load(example(name))
    for member, value in changes.items():
        made.set(member, value)
    project = tmp_path / (variant + ".st1")
    made.save(project)
    expected = model.results(project)

    written = tmp_path / "package.ac2"
    rivo.Project.load(project).run().write(written)
    assert written.read_bytes() == expected


def test_explicit_settings_equal_the_same_stored_defaults_of_the_model_program(example, tmp_path, model,
                                                                               monkeypatch):
    made = rivo.Project.load(example("creek-sorbing-organic"))
    for member, value in OPEN_SETTINGS.items():
        made.set(member, value)
    project = tmp_path / "open.st1"
    made.save(project)
    (model.home / ".Rivo").write_text("Scheme=0\nThetaWeightingAdv=0.8\nSedimentRK4=0\n")
    expected = model.results(project)

    settings = rivo.Settings(Scheme=0, ThetaWeightingAdv=0.8, SedimentRK4=0)
    results = rivo.Project.load(project).run(settings=settings)
    results.write(tmp_path / "package.ac2")
    assert (tmp_path / "package.ac2").read_bytes() == expected
    assert results.settings == rivo.Settings(ThetaWeightingAdv=0.8, ThetaWeightingDif=0.55, ThetaWeightingOther=0.55,
                                             Scheme=0, SolidsBalanceType=0, AdaptSed=1, SedimentRK4=0)
    # Without settings the run takes the built-in values, not the user's store; asked, it reads it.
    monkeypatch.setenv("HOME", str(model.home))
    assert rivo.Project.load(project).run().settings.ThetaWeightingAdv == 0.55
    assert rivo.Settings.from_user_store() == rivo.Settings(Scheme=0, ThetaWeightingAdv=0.8, SedimentRK4=0)
