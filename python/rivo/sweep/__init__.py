"""Many runs of one project: designs, sweeps on dask.distributed, sensitivity and calibration."""
import importlib

# What `rivo.sweep.NAME` gives, imported when first asked for: the command line builds every
# subcommand's options at start and must not pay for SciPy or dask.distributed to do so.
_EXPORTS = {
    "analyse": "analysis",
    "calibrate": "calibrate",
    "read_observations": "calibrate",
    "make_design": "design",
    "SweepInterrupted": "execute",
    "execute": "execute",
    "plan": "execute",
    "run_chunk_here": "execute",
    "ParamRange": "params",
    "SweepError": "params",
    "parse_param": "params",
    "read_table": "table",
}


def __getattr__(name):
    if name not in _EXPORTS:
        raise AttributeError(f"module 'rivo.sweep' has no attribute '{name}'")
    return getattr(importlib.import_module("." + _EXPORTS[name], __name__), name)


def sweep(project, samples, out, outputs="peak,mean", scheduler=None, workers=None,
          chunk_size=None, progress_stream=None):
    """Run every sample of the table `samples` on `project`; returns the status counts.

    Without `scheduler` a LocalCluster of `workers` processes runs it; with a scheduler address
    the cluster behind it. Rerunning into the same `out` folder runs only what is missing.
    """
    from .execute import execute, plan

    p = plan(project, samples, outputs, out, chunk_size=chunk_size, workers=workers or 1)
    return execute(p, scheduler=scheduler, workers=workers, progress_stream=progress_stream)


__all__ = ["ParamRange", "SweepError", "SweepInterrupted", "analyse", "calibrate", "execute",
           "make_design", "parse_param", "plan", "read_observations", "read_table",
           "run_chunk_here", "sweep"]
