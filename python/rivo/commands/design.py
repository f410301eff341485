"""rivo design: write a samples table of a design of experiments."""
import argparse
import sys

from rivo.sweep.design import KINDS, make_design
from rivo.sweep.params import SweepError, parse_param
from rivo.sweep.table import write_atomic


def add_parser(subparsers):
    p = subparsers.add_parser(
        "design", help="write a samples table (Latin hypercube, Sobol, grid, Morris)",
        description="Write a samples table for 'rivo sweep': one row per run, one column per "
                    "parameter, with the design, its size and its seed recorded in '#' lines.",
        epilog="example: rivo design sobol --param 'Benzene.DecayRateInWaterDissolved[/day]="
               "0.01:0.5:log' --param 'FlowRate[m^3/s]=0.1:0.3' --n 256 --seed 1 --out samples.csv",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("kind", choices=KINDS,
                   help="lhs: Latin hypercube of N rows; sobol: N*(P+2) rows for Sobol indices "
                        "(N a power of 2); grid: N levels per parameter; morris: N trajectories")
    p.add_argument("--param", action="append", required=True, metavar="NAME=LOW:HIGH[:log]",
                   help="a value to vary and its range, e.g. 'Benzene.VolatilizationRate[m/day]"
                        "=0.1:2:log'; repeat for each parameter")
    p.add_argument("--n", type=int, required=True, help="size of the design (see KIND)")
    p.add_argument("--seed", type=int, default=0,
                   help="random seed, recorded in the table (default 0)")
    p.add_argument("--levels", type=int, default=4,
                   help="grid levels of a Morris design (even; default 4)")
    p.add_argument("--out", metavar="FILE", help="write to FILE instead of standard output")


def run(args):
    try:
        params = [parse_param(text) for text in args.param]
        table = make_design(args.kind, params, args.n, args.seed, args.levels)
    except SweepError as e:
        print(f"rivo design: error: {e}", file=sys.stderr)
        return 2
    if args.out:
        write_atomic(args.out, table.text())
    else:
        sys.stdout.write(table.text())
    return 0
