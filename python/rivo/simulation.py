"""A run driven step by step from a script."""

from . import _core


class Simulation:
    """A run of a copy of a project, one time step at a time.

    Iterating gives the simulated time in days after each step; between steps the state can be
    read and constituent loadings changed::

        with project.simulate() as sim:
            for days in sim:
                peak = sim.water("Benzene").max()
                if days > 30:
                    sim.set_loading("Benzene", [[0, 0.0]])
                if peak < 1e-6:
                    sim.stop()
        results = sim.results()

    The state arrays hold one value per segment (no upstream boundary), mg/L; they are
    read-only views that stay valid until the next step (copy them to keep them).
    """

    def __init__(self, project, stored_settings, allow_negative_loading):
        self._core = _core.Simulation(project._core, stored_settings, allow_negative_loading)
        self._names = project.constituents.names()
        self._stopped = False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._stopped = True
        return False

    def __iter__(self):
        while not self._stopped and self._core.step():
            yield self._core.time

    def step(self):
        """Takes one step; False when the run had reached its end (or was stopped)."""
        return not self._stopped and self._core.step()

    def stop(self):
        """Ends the iteration after the current step."""
        self._stopped = True

    @property
    def time(self):
        """Simulated time after the last step, days."""
        return self._core.time

    @property
    def total_time(self):
        """The run's total time, days."""
        return self._core.total_time

    def _index(self, name):
        return name if isinstance(name, int) else self._names.index(name)

    def water(self, name):
        """Water-column concentration of the constituent per segment, mg/L (read-only view)."""
        return self._core.water(self._index(name))

    def bed(self, name):
        """Bed concentration of the constituent per segment, mg/L of bulk bed (read-only view)."""
        return self._core.bed(self._index(name))

    @property
    def suspended_solids(self):
        """Suspended solids per segment, mg/L (read-only view)."""
        return self._core.suspended_solids()

    @property
    def bed_solids(self):
        """Solids in the bed per segment, mg/L of bulk bed (read-only view)."""
        return self._core.bed_solids()

    def set_loading(self, name, points):
        """Replaces the loading points of a constituent (rows of time, value in the project's
        loading units) from the next step on."""
        self._core.set_loading(self._index(name), points)

    def results(self):
        """The rows recorded so far, as Results."""
        from .results import Results

        return Results._of_run(self._core.results())
