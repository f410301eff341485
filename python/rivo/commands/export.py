"""rivo export: tables, plots and NetCDF files from a results file (the rivoresults program)."""

import argparse
import sys

from rivo.cli import UsageError
from rivo.commands import programs

HELP = "write a table, plot or NetCDF file from a results file"

KINDS = {
    "table": "one table of concentrations as CSV, TSV or JSON",
    "plot": "the editor's plot as PNG, SVG or PDF, or an animation as GIF, MP4 or frames",
    "netcdf": "every constituent and the solids as a NetCDF file",
}

DESCRIPTION = """\
usage: rivo export {table,plot,netcdf} RESULTS.ac2 [OPTIONS]

Writes what the editor's results windows show, from a results file, without a
window. The options are those of rivoresults(1).

kinds:
""" + "".join("  {:<8} {}\n".format(kind, text) for kind, text in KINDS.items()) + """
'rivo export KIND --help' tells the options of each.

exit status: 0 done, 1 a failure to write, 2 a name, option or file that does
not fit (the message names what the results hold)."""

RENAMES = [("rivoresults " + kind, "rivo export " + kind) for kind in KINDS] + [
    ("rivoresults SUBCOMMAND", "rivo export KIND")]


def add_parser(subparsers):
    parser = subparsers.add_parser("export", help=HELP, add_help=False, prefix_chars="\0",
                                   usage=argparse.SUPPRESS)
    parser.add_argument("arguments", nargs=argparse.REMAINDER)


def run(args):
    arguments = args.arguments
    if not arguments or arguments[0] in ("-h", "--help"):
        print(DESCRIPTION, file=sys.stdout if arguments else sys.stderr)
        return 0 if arguments else 2
    if arguments[0] not in KINDS:
        raise UsageError("{!r} is not a kind of export; use one of: {}".format(arguments[0], ", ".join(KINDS)))
    if programs.wants_help(arguments[1:]):
        return programs.show_help("rivoresults", [arguments[0], "--help"], RENAMES)
    return programs.call("rivoresults", arguments)
