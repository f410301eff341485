"""rivo sensitivity: Sobol indices or Morris effects of a finished sweep."""
import os
import sys

from rivo.sweep.analysis import analyse, format_table, write_table
from rivo.sweep.chart import bar_chart
from rivo.sweep.params import SweepError


def add_parser(subparsers):
    p = subparsers.add_parser(
        "sensitivity", help="Sobol indices or Morris effects of a sweep's outputs",
        description="For a sweep of a 'rivo design sobol' table: first-order and total Sobol "
                    "indices with bootstrap confidence intervals. For a 'grid' or 'morris' "
                    "design: Morris elementary effects (mu, mu*, sigma per full parameter range). "
                    "Writes FOLDER/sensitivity.csv and a bar chart of the first output.")
    p.add_argument("folder", help="the sweep's --out folder")
    p.add_argument("--output", action="append", metavar="COLUMN",
                   help="an output column of results.csv (default: all); repeat for more")
    p.add_argument("--bootstrap", type=int, default=1000, help="bootstrap resamples (default 1000)")
    p.add_argument("--confidence", type=float, default=0.95, help="confidence level (default 0.95)")
    p.add_argument("--chart", metavar="FILE.png|FILE.svg",
                   help="bar chart file (default FOLDER/sensitivity.png)")
    p.add_argument("--no-chart", action="store_true", help="write no chart")


def run(args):
    try:
        kind, header, rows, notes = analyse(args.folder, args.output, args.bootstrap,
                                            args.confidence)
    except SweepError as e:
        print(f"rivo sensitivity: error: {e}", file=sys.stderr)
        return 2
    for note in notes:
        print(f"rivo sensitivity: {note}", file=sys.stderr)
    write_table(os.path.join(args.folder, "sensitivity.csv"), header, rows)
    print(format_table(header, rows))
    if args.no_chart:
        return 0
    chart = args.chart or os.path.join(args.folder, "sensitivity.png")
    first = [r for r in rows if r[0] == rows[0][0]]
    labels = [r[1] for r in first]
    def column(i):
        return [r[i] for r in first]

    if kind == "sobol":
        series = [("first order", column(2), column(3), column(4)),
                  ("total", column(5), column(6), column(7))]
        ylabel = "Sobol index"
    else:
        series = [("mu*", column(3), None, None), ("sigma", column(4), None, None)]
        ylabel = "elementary effect per parameter range"
    try:
        bar_chart(chart, rows[0][0], labels, series, ylabel)
    except SweepError as e:
        print(f"rivo sensitivity: {e}", file=sys.stderr)
        return 1
    print(f"chart: {chart}")
    return 0
