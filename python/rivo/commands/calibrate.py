"""rivo calibrate: fit project values to field observations by weighted least squares."""
import argparse
import os
import sys

import numpy as np

from rivo.sweep.calibrate import calibrate
from rivo.sweep.params import SweepError, parse_param
from rivo.sweep.store import csv_text
from rivo.sweep.table import write_atomic

EPILOG = """\
OBSERVATIONS is CSV with the columns
  time         days since the start of the run
  distance     metres downstream, or instead
  location     a usage location's name
  constituent  the constituent's name
  medium       water or bed
  value        the observed concentration in mg/L
  sigma        (optional) its standard deviation in mg/L; residuals are weighted by 1/sigma
Standard errors are scaled by the fit's residual variance."""


def add_parser(subparsers):
    p = subparsers.add_parser(
        "calibrate", help="fit project values to observations (weighted least squares)",
        description="Fit the values given with --param to the observations within their ranges\n"
                    "(weighted least squares with bounds; the runs of each Jacobian side by side\n"
                    "on dask). Reports fitted values, standard errors, correlation and residuals,\n"
                    "and writes the calibrated project.",
        epilog=EPILOG, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("project", help="project file (.st1)")
    p.add_argument("observations", help="observations table (.csv)")
    p.add_argument("--param", action="append", required=True, metavar="NAME=LOW:HIGH[:log]",
                   help="a value to fit and its range; repeat for each")
    p.add_argument("--out", metavar="FILE",
                   help="calibrated project file (default PROJECT with '-calibrated.st1')")
    p.add_argument("--residuals", metavar="FILE", help="write observed, fitted and residual as CSV")
    p.add_argument("--scheduler", metavar="ADDRESS", help="an existing dask scheduler")
    p.add_argument("--workers", type=int, metavar="N", help="local worker processes")


def run(args):
    import rivo
    try:
        params = [parse_param(text) for text in args.param]
        fit, obs, project = calibrate(args.project, args.observations, params,
                                      args.scheduler, args.workers)
    except SweepError as e:
        print(f"rivo calibrate: error: {e}", file=sys.stderr)
        return 2
    except rivo.RivoError as e:
        print(f"rivo calibrate: error: {e}", file=sys.stderr)
        return 1
    out = args.out or os.path.splitext(args.project)[0] + "-calibrated.st1"
    project.save(out)
    _report(params, fit)
    if args.residuals:
        rows = [["time", "place", "constituent", "medium", "observed", "fitted", "residual"]]
        columns = zip(obs.times, obs.places, obs.constituents, obs.media, obs.values,
                      fit.predicted, fit.residuals)
        rows += [[repr(float(t)), str(x), c, m, repr(float(o)), repr(float(f)), repr(float(r))]
                 for t, x, c, m, o, f, r in columns]
        write_atomic(args.residuals, csv_text(rows))
    print(f"calibrated project: {out}")
    return 0 if fit.success else 1


def _report(params, fit):
    width = max(len(p.label) for p in params)
    print(f"{'parameter'.ljust(width)}  {'value':>12}  {'std error':>12}")
    for p, v, se in zip(params, fit.values, fit.standard_errors):
        print(f"{p.label.ljust(width)}  {v:12.6g}  {se:12.4g}")
    print("correlation:")
    for p, row in zip(params, fit.correlation):
        print(f"  {p.label.ljust(width)}  " + "  ".join(f"{c:6.3f}" for c in row))
    print(f"weighted RMS residual {fit.weighted_rms:.4g}; largest residual "
          f"{np.max(np.abs(fit.residuals)):.4g} mg/L; {fit.evaluations} runs; {fit.message}")
