"""rivo info: what a results file holds (the rivoresults program)."""

import argparse

from rivo.commands import programs

HELP = "tell what a results file holds"


def add_parser(subparsers):
    parser = subparsers.add_parser("info", help=HELP, add_help=False, prefix_chars="\0",
                                   usage=argparse.SUPPRESS)
    parser.add_argument("arguments", nargs=argparse.REMAINDER)


def run(args):
    if programs.wants_help(args.arguments):
        return programs.show_help("rivoresults", ["info", "--help"], [("rivoresults info", "rivo info")])
    return programs.call("rivoresults", ["info"] + args.arguments)
