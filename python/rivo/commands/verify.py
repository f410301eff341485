"""rivo verify: the engine against closed-form answers (the rivoverify program)."""

import argparse

from rivo.commands import programs

HELP = "check the engine against closed-form answers"

DESCRIPTION = """\
Runs the verification cases: each compares the engine with a closed-form answer
or a conservation law, one line per case, then "N passed, M failed". With
--out FOLDER also writes FOLDER/report.md and the data of each case."""

EPILOG = "exit status: 0 every case passed, 1 a case failed, 2 usage error."


def add_parser(subparsers):
    parser = subparsers.add_parser("verify", help=HELP, description=DESCRIPTION, epilog=EPILOG,
                                   formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="FOLDER", help="also write the report and the cases' data here")


def run(args):
    return programs.call("rivoverify", ["--out", args.out] if args.out else [])
