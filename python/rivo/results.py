"""The results of a run, or of a results file, as NumPy arrays."""

import os
import shutil

import numpy as np

from . import _core
from .balance import Balance
from .errors import NameError
from .settings import Settings

# Settings-store key of each numerical setting, by the project member that holds it after a run.
_SETTING_MEMBERS = {
    "ThetaWeightingAdv": "AdvectionParameter",
    "ThetaWeightingDif": "DispersionParameter",
    "ThetaWeightingOther": "OtherParameter",
    "Scheme": "AdvectionScheme",
    "SolidsBalanceType": "SolidsBalanceType",
    "AdaptSed": "AdaptiveSed",
    "SedimentRK4": "SedimentRK4",
}


class Results:
    """The results of one run: float64 arrays, rows by output time, columns by node.

    Node 0 is the upstream boundary (the water entering the reach), node i >= 1 the segment i.
    The first row is the initial state at time 0, as in the results file.

    times            output times, days (1-D)
    distances        node distances from the point of entry, m (1-D; node i at the middle of
                     segment i)
    constituents     constituent names
    water(name)      water-column concentration, mg/L (times x nodes)
    bed(name)        sediment-bed concentration, mg per litre of bulk bed (times x nodes)
    suspended_solids suspended solids, mg/L (times x nodes)
    bed_solids       solids in the bed, mg/L of bulk bed (times x nodes)
    locations        usage location name -> (distance in m, node index)
    balance          the run's mass budget (a Balance; None for a run with balance=False; for a
                     results file the balance file beside it, None when there is none)
    settings         the numerical settings the run used (a Settings)
    used             the project as the run used it, in model units (read-only Project)
    write(path)      the results file (.ac2), as the model program writes it
    """

    def __init__(self, series, core=None, source=None, used=None, balance=None):
        self._series, self._core, self._source = series, core, source
        self._balance = balance
        self._made = {}
        self.times = self._readonly(series.times())
        self.constituents = list(series.constituents())
        self.segment_length = float(series.segment_length)
        nodes = series.node_count
        self.distances = self._readonly(_core.node_distances(nodes, self.segment_length))
        self.used = used
        self._locations = None

    @classmethod
    def _of_run(cls, core, balance=True):
        from .project import Project

        # The budget is made into Python objects when first asked for: most scripts never read it,
        # and it costs a tenth of a small run.
        made = (lambda: Balance._of_run(core.balance())) if balance else None
        return cls(core, core=core, used=Project._of(core.used()), balance=made)

    @staticmethod
    def _readonly(array):
        array.flags.writeable = False
        return array

    def _made_once(self, key, make):
        if key not in self._made:
            self._made[key] = self._readonly(make())
        return self._made[key]

    @property
    def suspended_solids(self):
        """Suspended solids, mg/L (times x nodes)."""
        return self._made_once("suspended solids", self._series.suspended_solids)

    @property
    def bed_solids(self):
        """Solids in the bed, mg/L of bulk bed (times x nodes)."""
        return self._made_once("bed solids", self._series.bed_solids)

    @property
    def balance(self):
        """The run's mass budget (a Balance), or None."""
        if callable(self._balance):
            self._balance = self._balance()
        return self._balance

    @balance.setter
    def balance(self, balance):
        self._balance = balance

    @property
    def locations(self):
        """Usage location name -> (distance in m, node index), found when first asked for."""
        if self._locations is None:
            self._locations = {} if self.used is None else _location_nodes(
                self.used, self.segment_length, len(self.distances))
        return self._locations

    @locations.setter
    def locations(self, locations):
        self._locations = locations

    def water(self, name):
        """Water-column concentrations of the constituent, mg/L (times x nodes)."""
        return self._constituent("water", name)

    def bed(self, name):
        """Sediment-bed concentrations of the constituent, mg/L of bulk bed (times x nodes)."""
        return self._constituent("bed", name)

    def _constituent(self, kind, name):
        if isinstance(name, int):
            name = self.constituents[name]
        if name not in self.constituents:
            raise NameError("No constituent named {!r} in the results; there are: {}".format(
                name, ", ".join(self.constituents) or "none"))
        k = self.constituents.index(name)
        return self._made_once((kind, k), lambda: getattr(self._series, kind)(k))

    @property
    def settings(self):
        """The numerical settings the run used (None for results read from a file)."""
        if self.used is None:
            return None
        return Settings(**{key: self.used.get(member) for key, member in _SETTING_MEMBERS.items()})

    def write(self, path):
        """Writes the results file, byte for byte what the model program writes for the run.

        Results read from a file are written as the bytes that were read.
        """
        path = os.fspath(path)
        if self._core is not None:
            self._core.write(path)
        elif os.path.abspath(path) != os.path.abspath(self._source):
            shutil.copyfile(self._source, path)

    def __repr__(self):
        return "<rivo.Results: {} output times, {} nodes, constituents {}>".format(
            len(self.times), len(self.distances), ", ".join(self.constituents))


def read_results(path, project=None):
    """Reads a results file (.ac2) into a Results; ``project`` (a Project) names its locations.

    Large files are read straight into arrays. The balance file the model program writes beside
    it ("<name>.balance.csv") becomes ``balance`` when present. Raises ProjectFileError when the
    file (or that balance file) cannot be read.
    """
    path = os.fspath(path)
    if not path.lower().endswith(".ac2"):
        from .errors import ProjectFileError

        raise ProjectFileError("{} is not a results file (.ac2).".format(path))
    balance_path = os.path.splitext(path)[0] + ".balance.csv"
    balance = Balance.read(balance_path) if os.path.isfile(balance_path) else None
    results = Results(_FileSeries(_core.read_results(path)), source=os.path.abspath(path), balance=balance)
    if project is not None:
        results.locations = _location_nodes(project, results.segment_length, len(results.distances))
    return results


def _location_nodes(project, segment_length, nodes):
    """Each usage location's distance in m and the node of the segment that holds it."""
    found = {}
    for location in project.locations:
        metres = _core.convert(location.DownstreamDistance, location.DistanceUnits, "m")
        node = min(int(metres // segment_length) + 1, nodes - 1) if segment_length > 0 else 0
        found[location.LocationName] = (metres, node)
    return found


class _FileSeries:
    """The arrays of a results file, all read at once, in the shape a run's series are asked for."""

    def __init__(self, arrays):
        self._arrays = arrays
        self.segment_length = arrays["segment_length"]
        self.node_count = arrays["suspended_solids"].shape[1]

    def times(self):
        return self._arrays["times"]

    def constituents(self):
        return self._arrays["constituents"]

    def water(self, k):
        return self._arrays["water"][k]

    def bed(self, k):
        return self._arrays["bed"][k]

    def suspended_solids(self):
        return self._arrays["suspended_solids"]

    def bed_solids(self):
        return self._arrays["bed_solids"]
