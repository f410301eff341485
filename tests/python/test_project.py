"""The project in memory: members by name, units, lists, copies and the project file."""

import numpy as np
import pytest

import rivo

CREEK = "creek-sorbing-organic"
COMPOUND = "Benzo(a)pyrene"


@pytest.fixture
def creek(example):
    return rivo.Project.load(example(CREEK))


def test_members_read_as_the_file_holds_them(creek):
    assert creek.get("FlowRate") == 0.15 and creek.get("FlowRateUnits") == "m^3/s"
    assert creek.get("NumberOfSegments") == 40 and creek.get("EnterNumberOfSegments") is True
    assert creek.get(COMPOUND + ".DecayRateInWaterDissolvedUnits") == "/day"
    assert creek.get("Footbridge.DistanceUnits") == "km"
    assert creek.constituents[0].ConstituentName == COMPOUND
    assert creek.locations["Confluence"].DownstreamDistance == creek.get("Confluence.DownstreamDistance")
    assert creek.loadings[COMPOUND].units == "g/hr"
    assert creek.velocity_table.units["settling"] == "m/day"
    np.testing.assert_array_equal(creek.velocity_table.distances, [0.0])


def test_new_project_has_the_editors_defaults():
    project = rivo.Project()
    assert project.get("TotalTime") == 10.0 and project.get("TotalTimeUnits") == "yr"
    assert project.get("NumberOfSegments") == 30 and project.get("AdvectionParameter") == -1.0
    assert len(project.constituents) == 0 and len(project.locations) == 0


@pytest.mark.parametrize("form", ["set", "attribute", "item-set"])
def test_each_form_of_setting_changes_the_same_member(creek, form):
    if form == "set":
        creek.set(COMPOUND + ".DecayRateInWaterDissolved", 0.25)
    elif form == "attribute":
        creek.constituents[COMPOUND].DecayRateInWaterDissolved = 0.25
    else:
        creek.constituents[0].set("DecayRateInWaterDissolved", 0.25)
    assert creek.get(COMPOUND + ".DecayRateInWaterDissolved") == 0.25


def test_a_value_set_in_km_and_in_m_gives_the_same_run(creek):
    in_km = creek.copy()
    in_km.set("Confluence.DownstreamDistance", 3.2, "km")
    in_m = creek.copy()
    in_m.set("Confluence.DownstreamDistance", 3200, "M")
    assert in_m.get("Confluence.DistanceUnits") == "m"
    a, b = in_km.run(), in_m.run()
    np.testing.assert_array_equal(a.water(COMPOUND), b.water(COMPOUND))
    np.testing.assert_array_equal(a.distances, b.distances)
    assert a.locations["Confluence"] == b.locations["Confluence"] == (3200.0, a.locations["Confluence"][1])


def test_a_changed_decay_rate_changes_the_run(creek):
    slower = creek.copy()
    slower.set(COMPOUND + ".DecayRateInWaterDissolved", 0.0, "/day")
    faster = creek.copy()
    faster.set(COMPOUND + ".DecayRateInWaterDissolved", 2.0, "/hr")
    assert faster.run().water(COMPOUND)[-1, -1] < slower.run().water(COMPOUND)[-1, -1]


@pytest.mark.parametrize("name,unit", [("FlowRate", "furlong/s"), ("FlowRate", "m/s"),
                                       (COMPOUND + ".DecayRateInWaterDissolved", "per day"),
                                       ("TimeStepUnits", "fortnight")])
def test_an_unknown_unit_is_refused_with_the_accepted_labels(creek, name, unit):
    before = creek.get(name)
    with pytest.raises(rivo.UnitError) as raised:
        if name.endswith("Units"):
            creek.set(name, unit)
        else:
            creek.set(name, 1.0, unit)
    message = str(raised.value)
    assert unit in message and all(label in message for label in creek.units(name))
    assert creek.get(name) == before


def test_a_unit_for_a_member_without_one_is_refused(creek):
    with pytest.raises(rivo.UnitError):
        creek.set("SedimentPorosity", 0.5, "m")


@pytest.mark.parametrize("name", ["FlowRat", "Nobody.DecayRateInWaterDissolved", COMPOUND + ".Flow"])
def test_an_unknown_name_is_refused_with_what_exists(creek, name):
    with pytest.raises(rivo.NameError) as raised:
        creek.get(name)
    assert isinstance(raised.value, KeyError) and isinstance(raised.value, rivo.RivoError)
    message = str(raised.value)
    assert ("FlowRate" in message) or (COMPOUND in message and "Footbridge" in message) or \
        ("DecayRateInWaterDissolved" in message)


def test_wrong_kinds_of_value_are_refused(creek):
    with pytest.raises(TypeError):
        creek.set("FlowRate", "fast")
    with pytest.raises(TypeError):
        creek.set("NumberOfSegments", 2.5)
    with pytest.raises(ValueError, match="Constituent Concentrations"):
        creek.set("ConstituentLoadingType", "Fluxes")
    assert creek.get("FlowRate") == 0.15 and creek.get("NumberOfSegments") == 40
    assert creek.get("ConstituentLoadingType") == "Constituent Fluxes"


def test_lists_and_loadings_are_set_as_arrays(creek):
    creek.velocity_table.set("settling", [0.2], "m/hr")
    np.testing.assert_array_equal(creek.velocity_table.settling, [0.2])
    assert creek.velocity_table.units["settling"] == "m/hr"
    creek.loadings[COMPOUND].set([[0, 5.0], [10, 0.0]], unit="kg/yr", time_unit="day")
    np.testing.assert_array_equal(creek.loadings[COMPOUND].points, [[0, 5.0], [10, 0.0]])
    assert creek.loadings[COMPOUND].units == "kg/yr"


def test_copy_keeps_every_member_and_is_independent(creek, tmp_path):
    creek.set("FlowRate", 0.123456789)  # more digits than the file keeps
    creek.set("OtherParameter", 0.7)  # not kept by the file at all
    copy = creek.copy()
    for name in creek.names:
        np.testing.assert_array_equal(copy.get(name), creek.get(name), err_msg=name)
    copy.set(COMPOUND + ".DecayRateInWaterDissolved", 9.0)
    copy.constituents.remove(0)
    assert creek.get(COMPOUND + ".DecayRateInWaterDissolved") != 9.0 and len(creek.constituents) == 1
    creek.save(tmp_path / "a.st1")
    creek.copy().save(tmp_path / "b.st1")
    assert (tmp_path / "a.st1").read_bytes() == (tmp_path / "b.st1").read_bytes()


def test_save_and_load_keep_what_was_set(creek, tmp_path):
    creek.set("TotalTime", 3, "day")
    creek.constituents.add("Phenol", DecayRateInWaterDissolved=0.5)
    creek.locations.add("Weir", DownstreamDistance=1.25, DistanceUnits="km")
    path = tmp_path / "changed.st1"
    creek.save(path)
    again = rivo.Project.load(path)
    assert again.get("TotalTime") == 3 and again.get("TotalTimeUnits") == "day"
    assert again.constituents.names() == [COMPOUND, "Phenol"]
    assert again.get("Phenol.DecayRateInWaterDissolved") == 0.5
    assert again.get("Weir.DownstreamDistance") == 1.25 and again.get("Weir.DistanceUnits") == "km"


def test_constituents_and_locations_by_index_and_name(creek):
    assert [c.ConstituentName for c in creek.constituents] == [COMPOUND]
    assert creek.locations[-1].LocationName == "Confluence"
    assert creek.locations.names() == ["Footbridge", "Mill pond inlet", "Confluence"]
    with pytest.raises(IndexError):
        creek.locations[3]
    with pytest.raises(rivo.NameError):
        creek.constituents["Lead"]
