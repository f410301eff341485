"""A Rivo project in memory: read, change, save, validate and run it."""

import os

from . import _core
from .errors import NameError, ValidationError
from .settings import Settings

_PROJECT, _CONSTITUENT, _LOCATION = _core.Scope.PROJECT, _core.Scope.CONSTITUENT, _core.Scope.LOCATION


class Project:
    """A Rivo project (a ``.st1`` file) in memory.

    Members are named as in the project file: project-wide ones such as ``FlowRate`` or
    ``TotalTime``, ``ConstituentName.Member`` such as ``Benzene.DecayRateInWaterDissolved``, and
    ``LocationName.Member`` such as ``Well 1.DownstreamDistance``. A value is held in the unit
    its label member names (``FlowRate`` in ``FlowRateUnits``); only a run converts.

    >>> p = Project.load("river.st1")
    >>> p.get("TotalTime"), p.get("TotalTimeUnits")
    >>> p.set("Benzene.DecayRateInWaterDissolved", 0.2, "/day")
    >>> p.constituents["Benzene"].DecayRateInWaterDissolved
    >>> results = p.run()

    Project() is a new project with the editor's defaults. Members can also be read and set as
    attributes (``p.FlowRate = 3.5`` keeps the unit). One project must not be changed by two
    threads at once; runs in several threads are safe, each on its own copy.
    """

    def __init__(self):
        object.__setattr__(self, "_core", _core.Project.new())

    @classmethod
    def _of(cls, core):
        """The project around a project of the compiled core."""
        project = cls.__new__(cls)
        object.__setattr__(project, "_core", core)
        return project

    @classmethod
    def load(cls, path):
        """Reads a project file; raises ProjectFileError with the model program's messages."""
        return cls._of(_core.Project.load(os.fspath(path)))

    def save(self, path):
        """Writes the project file, replacing an existing file only once the new one is complete."""
        self._core.save(os.fspath(path))

    def copy(self):
        """An independent copy of every input of the project."""
        return Project._of(self._core.copy())

    # Members by name ---------------------------------------------------------------------

    def get(self, name):
        """The value of member ``name`` (see the class help for the forms of names).

        Numbers come as float or int, flags as bool, labels as str, a velocity table column as a
        1-D array and a loading series as an array of (time, value) rows.
        """
        scope, index, member = self._resolve(name)
        return self._core.get(scope, index, member)

    def set(self, name, value, unit=None):
        """Sets member ``name``; with ``unit``, also the label of the unit the value is in.

        An unknown label raises UnitError listing the labels accepted for the member; so does a
        unit given for a member without one. Labels compare without regard to letter case.
        """
        scope, index, member = self._resolve(name)
        self._core.set(scope, index, member, value, unit)

    def units(self, name):
        """The unit labels accepted for member ``name`` (empty when it has no unit)."""
        scope, _, member = self._resolve(name)
        return self._core.accepted_units(scope, member)

    @property
    def names(self):
        """The names of the project-wide members."""
        return self._core.names(_PROJECT)

    @property
    def constituents(self):
        """The constituents, by name or by index; ``add(name, **members)`` and ``remove(key)``."""
        return Items(self, _CONSTITUENT)

    @property
    def locations(self):
        """The usage locations, by name or by index; ``add(name, **members)`` and ``remove(key)``."""
        return Items(self, _LOCATION)

    @property
    def velocity_table(self):
        """The settling, burial and resuspension velocities by downstream distance."""
        return VelocityTable(self)

    @property
    def loadings(self):
        """The loading series: ``"Water"``, ``"Suspended Solids"`` and each constituent by name."""
        return Loadings(self)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        try:
            return self._core.get(_PROJECT, 0, name)
        except NameError as e:
            raise AttributeError(str(e)) from None

    def __setattr__(self, name, value):
        if name.startswith("_") or name in type(self).__dict__:
            object.__setattr__(self, name, value)
        else:
            self._core.set(_PROJECT, 0, name, value, None)

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self.names))

    def __repr__(self):
        return "<rivo.Project: {} constituents, {} usage locations>".format(
            len(self._core.constituent_names()), len(self._core.location_names()))

    # Checks and runs -----------------------------------------------------------------------

    def validate(self, allow_negative_loading=False):
        """Raises ValidationError with the model program's message when the project cannot run.

        ``allow_negative_loading`` is the model program's "1": negative constituent loadings pass.
        """
        problems = self._core.problems(allow_negative_loading)
        if problems:
            raise ValidationError(*problems)

    def run(self, settings=None, progress=None, allow_negative_loading=False, balance=True):
        """Runs the project in this process and returns its Results; no file is written.

        ``settings``: a Settings (default: the installation's built-in values, never the user's
        stored ones unless given ``Settings.from_user_store()``). ``progress``: called a few times
        a second as ``progress(days_done, days_total, text)``; returning False stops the run with
        RunCancelled. Ctrl-C stops the run after the current step and raises KeyboardInterrupt.
        The interpreter lock is released while the engine runs, so runs in several threads go in
        parallel. The project itself is not changed. ``balance=False`` leaves the mass budget
        out (``results.balance`` is None), about a tenth of a small run's time. Raises
        ValidationError, UnitError or RunError with the model program's messages.
        """
        from .results import Results

        core = self._core.run(_stored(settings), allow_negative_loading, progress, balance)
        return Results._of_run(core, balance)

    def simulate(self, settings=None, allow_negative_loading=False):
        """A run driven step by step::

            with project.simulate() as sim:
                for days in sim:
                    if sim.water("Benzene").max() > 1.0:
                        sim.set_loading("Benzene", [[0, 0.0]])
            results = sim.results()

        See Simulation.
        """
        from .simulation import Simulation

        return Simulation(self, _stored(settings), allow_negative_loading)

    # Names ---------------------------------------------------------------------------------

    def _resolve(self, name):
        if not isinstance(name, str):
            raise TypeError("member names are texts such as 'FlowRate' or 'Benzene.DecayRateInWaterDissolved'")
        if "." not in name:
            return _PROJECT, 0, name
        owner, member = name.rsplit(".", 1)
        constituents = self._core.constituent_names()
        locations = self._core.location_names()
        if owner in constituents and member in self._core.names(_CONSTITUENT):
            return _CONSTITUENT, constituents.index(owner), member
        if owner in locations and member in self._core.names(_LOCATION):
            return _LOCATION, locations.index(owner), member
        if owner in constituents:
            return _CONSTITUENT, constituents.index(owner), member
        if owner in locations:
            return _LOCATION, locations.index(owner), member
        raise NameError("No constituent or usage location named {!r}; constituents: {}; usage locations: {}".format(
            owner, ", ".join(constituents) or "none", ", ".join(locations) or "none"))


def _stored(settings):
    if settings is None:
        return {}
    if not isinstance(settings, Settings):
        raise TypeError("settings must be a rivo.Settings")
    return settings.stored()


class Items:
    """The constituents or the usage locations of a project, by name or by index."""

    def __init__(self, project, scope):
        self._project, self._scope = project, scope

    def _names(self):
        core = self._project._core
        return core.constituent_names() if self._scope == _CONSTITUENT else core.location_names()

    def _index(self, key):
        names = self._names()
        if isinstance(key, int):
            if not -len(names) <= key < len(names):
                raise IndexError("index {} out of range: there are {}".format(key, len(names)))
            return key % len(names)
        if key in names:
            return names.index(key)
        kind = "constituent" if self._scope == _CONSTITUENT else "usage location"
        raise NameError("No {} named {!r}; there are: {}".format(kind, key, ", ".join(names) or "none"))

    def __getitem__(self, key):
        return Item(self._project, self._scope, self._names()[self._index(key)])

    def __len__(self):
        return len(self._names())

    def __iter__(self):
        return (Item(self._project, self._scope, name) for name in self._names())

    def __contains__(self, name):
        return name in self._names()

    def names(self):
        """The names in list order."""
        return self._names()

    def add(self, name, **members):
        """Appends a new entry with the record's defaults, then sets the given members."""
        core = self._project._core
        (core.add_constituent if self._scope == _CONSTITUENT else core.add_location)(name)
        item = self[len(self) - 1]
        for member, value in members.items():
            setattr(item, member, value)
        return item

    def remove(self, key):
        """Removes the entry with that name or index."""
        self._project._core.remove(self._scope, self._index(key))

    def __repr__(self):
        return repr(self._names())


class Item:
    """One constituent or usage location; its members as attributes, or by get and set."""

    def __init__(self, project, scope, name):
        object.__setattr__(self, "_project", project)
        object.__setattr__(self, "_scope", scope)
        object.__setattr__(self, "_name", name)

    def _index(self):
        return Items(self._project, self._scope)._index(self._name)

    def get(self, member):
        """The value of the member."""
        return self._project._core.get(self._scope, self._index(), member)

    def set(self, member, value, unit=None):
        """Sets the member, and with ``unit`` the label of its unit."""
        self._project._core.set(self._scope, self._index(), member, value, unit)
        if member in ("ConstituentName", "LocationName"):
            object.__setattr__(self, "_name", value)

    def units(self, member):
        """The unit labels accepted for the member."""
        return self._project._core.accepted_units(self._scope, member)

    @property
    def names(self):
        """The member names."""
        return self._project._core.names(self._scope)

    def __getattr__(self, member):
        if member.startswith("_"):
            raise AttributeError(member)
        try:
            return self.get(member)
        except NameError as e:
            raise AttributeError(str(e)) from None

    def __setattr__(self, member, value):
        self.set(member, value)

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self.names))

    def __repr__(self):
        kind = "Constituent" if self._scope == _CONSTITUENT else "UsageLocation"
        return "<rivo.{} {!r}>".format(kind, self._name)


class VelocityTable:
    """The velocity table: columns ``distances``, ``settling``, ``burial``, ``resuspension``.

    Each column is a 1-D array in its own unit (``units[column]``). ``set(column, values,
    unit=None)`` replaces a column.
    """

    COLUMNS = {
        "distances": "VelocityDistances",
        "settling": "SettlingVelocities",
        "burial": "BurialVelocities",
        "resuspension": "ResuspensionVelocities",
    }

    def __init__(self, project):
        self._project = project

    def __getattr__(self, column):
        if column not in self.COLUMNS:
            raise AttributeError(column)
        return self._project.get(self.COLUMNS[column])

    def set(self, column, values, unit=None):
        """Replaces the column ``column`` by ``values`` (in ``unit`` when given)."""
        self._project.set(self.COLUMNS[column], values, unit)

    @property
    def units(self):
        """The unit label of each column."""
        return {c: self._project.get(_unit_member(self._project, m)) for c, m in self.COLUMNS.items()}

    def __repr__(self):
        return "<rivo.VelocityTable {}>".format({c: list(getattr(self, c)) for c in self.COLUMNS})


def _unit_member(project, member):
    return {"VelocityDistances": "VelocityDistanceUnits", "SettlingVelocities": "SettlingVelocityUnits",
            "BurialVelocities": "BurialVelocityUnits", "ResuspensionVelocities": "ResuspensionVelocityUnits"}[member]


class Loadings:
    """The loading series of a project by name: ``"Water"``, ``"Suspended Solids"``, and the
    constituents by name or index."""

    def __init__(self, project):
        self._project = project

    def __getitem__(self, key):
        if key == "Water":
            return LoadingSeries(self._project, "WaterFlux", "WaterFluxUnits", "WaterFluxTimeUnits")
        if key == "Suspended Solids":
            return LoadingSeries(self._project, "SolidsFlux", "SolidsFluxUnits", "SolidsFluxTimeUnits")
        name = self._project.constituents[key]._name
        return LoadingSeries(self._project, name + ".ConstituentFlux", name + ".ConstituentFluxUnits",
                             name + ".ConstituentFluxTimeUnits")

    def names(self):
        """The series there are."""
        return ["Water", "Suspended Solids"] + self._project.constituents.names()


class LoadingSeries:
    """One loading series: ``points`` (rows of time, value), ``units`` and ``time_units``."""

    def __init__(self, project, member, units, time_units):
        self._project, self._member, self._units, self._time_units = project, member, units, time_units

    @property
    def points(self):
        """The points as an array of (time, value) rows."""
        return self._project.get(self._member)

    @property
    def units(self):
        """The label of the values' unit."""
        return self._project.get(self._units)

    @property
    def time_units(self):
        """The label of the times' unit."""
        return self._project.get(self._time_units)

    def set(self, points, unit=None, time_unit=None):
        """Replaces the points (rows of time, value); ``unit`` and ``time_unit`` set the labels."""
        self._project.set(self._member, points, unit)
        if time_unit is not None:
            self._project.set(self._time_units, time_unit)

    def __repr__(self):
        return "<rivo.LoadingSeries {} ({} per {})>".format(self._member, self.units, self.time_units)
