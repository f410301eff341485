"""Many runs of one project: designs, sweeps on dask.distributed, sensitivity and calibration."""
from .analysis import analyse
from .calibrate import calibrate, read_observations
from .design import make_design
from .execute import SweepInterrupted, execute, plan, run_chunk_here
from .params import ParamRange, SweepError, parse_param
from .table import read_table


def sweep(project, samples, out, outputs="peak,mean", scheduler=None, workers=None,
          chunk_size=None, progress_stream=None):
    """Run every sample of the table `samples` on `project`; returns the status counts.

    Without `scheduler` a LocalCluster of `workers` processes runs it; with a scheduler address
    the cluster behind it. Rerunning into the same `out` folder runs only what is missing.
    """
    p = plan(project, samples, outputs, out, chunk_size=chunk_size, workers=workers or 1)
    return execute(p, scheduler=scheduler, workers=workers, progress_stream=progress_stream)


__all__ = ["ParamRange", "SweepError", "SweepInterrupted", "analyse", "calibrate", "execute",
           "make_design", "parse_param", "plan", "read_observations", "read_table",
           "run_chunk_here", "sweep"]
