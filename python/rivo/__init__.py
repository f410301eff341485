"""Rivo from Python: load a project, change it, run it in this process, read its results.

    import rivo
    project = rivo.Project.load("creek.st1")
    project.set("Benzene.DecayRateInWaterDissolved", 0.2, "/day")
    results = project.run()
    results.water("Benzene")          # NumPy array, output times x nodes, mg/L
    results.write("creek.ac2")        # the model program's results file

Classes: Project, Results, Balance, Settings, Simulation. Functions: read_results. Exceptions: RivoError
and its subclasses ProjectFileError, ValidationError, RunError (RunCancelled), UnitError,
NameError.
"""

from . import _core, _locations
from .balance import Balance
from .errors import NameError, ProjectFileError, RivoError, RunCancelled, RunError, UnitError, ValidationError
from .project import Project
from .results import Results, read_results
from .settings import Settings
from .simulation import Simulation

_core.load_conversion_table(_locations.DATA_FOLDER + "/halvconv.csv")

#: The folder of the rivomdl program that belongs to this package.
PROGRAM_FOLDER = _locations.PROGRAM_FOLDER

__all__ = [
    "Project", "Results", "Balance", "Settings", "Simulation", "read_results",
    "RivoError", "ProjectFileError", "ValidationError", "RunError", "RunCancelled", "UnitError", "NameError",
]
