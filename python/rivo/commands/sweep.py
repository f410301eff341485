"""rivo sweep: one run per row of a samples table, on dask.distributed or as a job array."""
import argparse
import os
import sys

from rivo.sweep.execute import SweepInterrupted, execute, plan, run_chunk_here, summary
from rivo.sweep.outputs import DEFAULT, __doc__ as OUTPUTS_HELP
from rivo.sweep.params import SweepError
from rivo.sweep.series import write_netcdf
from rivo.sweep.slurm import ARRAY_LIMIT, script
from rivo.sweep.table import write_atomic

EPILOG = """\
The samples table is CSV: a header of the values to set, one row per run, e.g.
  Benzo(a)pyrene.DecayRateInWaterDissolved[/day],FlowRate[m^3/s]
  0.02,0.15
A column is NAME or NAME[UNIT]; NAME is a project value (FlowRate), a constituent's
(Benzene.VolatilizationRate) or a usage location's (Footbridge.DownstreamDistance).
'rivo design' writes such tables. Every name and unit is checked before any run.

FOLDER/results.csv gets one row per sample: the sample's values, status (ok, invalid input,
run failed, not finite, cancelled, worker lost), the model's message, wall time, and outputs.
Chunks finished are kept: run the same command again to run only what is missing.

--outputs:""" + OUTPUTS_HELP.split("Items, comma-separated:")[1]


def add_parser(subparsers):
    p = subparsers.add_parser(
        "sweep", help="run a project once per row of a samples table",
        description="Run PROJECT once per row of SAMPLES on dask.distributed: a local cluster\n"
                    "of worker processes, or an existing cluster with --scheduler. Or write a\n"
                    "Slurm job-array script with --slurm-script and merge its chunks with\n"
                    "'rivo collect'.",
        epilog=EPILOG, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("project", help="project file (.st1)")
    p.add_argument("samples", help="samples table (.csv)")
    p.add_argument("--outputs", default=DEFAULT, metavar="SPEC",
                   help=f"what to keep of each run (default '{DEFAULT}'; see below)")
    p.add_argument("--out", required=True, metavar="FOLDER", help="folder of the sweep's files")
    p.add_argument("--scheduler", metavar="ADDRESS",
                   help="an existing dask scheduler, e.g. tcp://host:8786 "
                        "(default: a local cluster)")
    p.add_argument("--workers", type=int, metavar="N",
                   help="worker processes of the local cluster (default: one per core)")
    p.add_argument("--chunk-size", type=int, metavar="N",
                   help="runs per task (default: about a second's worth, timed on the project)")
    slurm = p.add_argument_group("Slurm job arrays")
    slurm.add_argument("--slurm-script", metavar="FILE",
                       help="write a job-array script (one chunk per task) instead of running")
    slurm.add_argument("--array-limit", type=int, default=ARRAY_LIMIT, metavar="N",
                       help=f"most array tasks the site allows (default {ARRAY_LIMIT})")
    slurm.add_argument("--array-parallel", type=int, default=20, metavar="P",
                       help="tasks running at once (the %%P of --array; default 20)")
    slurm.add_argument("--slurm-option", action="append", default=[], metavar="OPTION",
                       help="an extra #SBATCH line such as --time=00:30:00; repeatable")
    slurm.add_argument("--chunk", type=int, metavar="K",
                       help="run only chunk K here, without dask (what each array task does)")


def run(args):
    import rivo
    try:
        if args.chunk_size is not None and args.chunk_size < 1:
            raise SweepError("--chunk-size must be at least 1")
        if args.workers is not None and args.workers < 1:
            raise SweepError("--workers must be at least 1")
        slurm_target = 60.0 if args.slurm_script else None
        p = plan(args.project, args.samples, args.outputs, args.out, chunk_size=args.chunk_size,
                 workers=args.workers or os.cpu_count() or 1,
                 **({"task_seconds": slurm_target, "max_chunks": args.array_limit}
                    if args.slurm_script else {}))
        if args.slurm_script:
            return _write_script(args, p)
        if args.chunk is not None:
            rows = run_chunk_here(p, args.chunk)
            print(f"chunk {args.chunk}: {len(rows)} samples run")
            return 0
        counts = execute(p, args.scheduler, args.workers, sys.stderr)
    except SweepInterrupted:
        print("rivo sweep: interrupted; finished chunks are kept, run the same command again "
              "to run the rest", file=sys.stderr)
        return 130
    except SweepError as e:
        print(f"rivo sweep: error: {e}", file=sys.stderr)
        return 2
    except rivo.RivoError as e:
        print(f"rivo sweep: error: {e}", file=sys.stderr)
        return 1
    if p.manifest["series"]:
        write_netcdf(p.folder, p.manifest)
    print(f"{p.folder.file('results.csv')}: {summary(counts)}")
    if p.folder.missing_chunks(p.manifest):
        print("rivo sweep: some samples lost their worker or were not run; run the same command "
              "again to try them once more", file=sys.stderr)
        return 1
    return 0


def _write_script(args, p):
    if p.manifest["n_chunks"] > args.array_limit:
        raise SweepError(f"{p.manifest['n_chunks']} chunks exceed --array-limit "
                         f"{args.array_limit}; give a larger --chunk-size")
    os.makedirs(os.path.join(p.folder.path, "slurm"), exist_ok=True)
    write_atomic(args.slurm_script, script(p.manifest, args.samples, p.folder.path,
                                           args.array_parallel, args.slurm_option))
    os.chmod(args.slurm_script, 0o755)
    print(f"{args.slurm_script}: {p.manifest['n_chunks']} array tasks of up to "
          f"{p.manifest['chunk_size']} runs; submit with: sbatch {args.slurm_script}")
    return 0
