"""rivo balance: a project's mass budget, run in this process and shown on the terminal."""

import argparse
import sys

import rivo
from rivo.commands.run import _failed, add_set_option, apply_changes

HELP = "run a project and show its mass balance"

DESCRIPTION = """\
Runs the project in this process (no file is written) and shows where the mass
of each constituent and of the solids went, in kg: per term a column for the
water column, the bed and the whole reach, with each medium's closure
(total_in - total_out - storage_change). With --csv the text of the balance
file rivomdl writes beside the results ("<project>.balance.csv"), byte for byte."""

EPILOG = """\
The terms are defined in the '#' lines of the --csv output.
--set takes the forms of 'rivo run --set' (see 'rivo run --help').

exit status: 0 shown, 1 run failed, 2 usage error."""


def add_parser(subparsers):
    parser = subparsers.add_parser("balance", help=HELP, description=DESCRIPTION, epilog=EPILOG,
                                   formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("project", metavar="PROJECT.st1", help="the project file to run")
    parser.add_argument("--csv", action="store_true", help="the balance file's CSV text instead of the table")
    add_set_option(parser)
    parser.add_argument("--allow-negative-loading", action="store_true",
                        help="let negative constituent loadings pass validation (rivomdl's \"1\")")


def run(args):
    try:
        project = rivo.Project.load(args.project)
    except rivo.ProjectFileError as e:
        return _failed(e, command="balance")
    apply_changes(project, args.changes)
    try:
        results = project.run(allow_negative_loading=args.allow_negative_loading)
    except rivo.RivoError as e:
        return _failed(e, command="balance")
    sys.stdout.write(results.balance.to_csv() if args.csv else str(results.balance) + "\n")
    return 0
