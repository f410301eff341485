"""The rivo command: subcommands over the rivo package.

Each subcommand is a module of rivo.commands with ``add_parser(subparsers)`` and
``run(args) -> int``; adding one means adding its module and one line to SUBCOMMANDS. Exit
status: 0 success, 1 a failed run, 2 a usage or selection error.
"""

import argparse
import importlib
import sys

SUBCOMMANDS = [
    "run",
    "balance",
    "verify",
    "export",
    "info",
    "design",
    "sweep",
    "collect",
    "sensitivity",
    "calibrate",
]

DESCRIPTION = """\
Rivo: fate and transport of contaminants in a stream reach.

Runs projects made with the Rivo editor (.st1 files) from the command line.
Use 'rivo COMMAND --help' for the options of a command."""

EPILOG = """\
exit status: 0 success, 1 failed run, 2 usage error.
See also: rivo(1), rivomdl(1), rivoui(1), rivoresults(1); in Python, help('rivo')."""


class UsageError(Exception):
    """A command line that names something that does not exist (exit status 2)."""


def build_parser():
    from . import _locations

    parser = argparse.ArgumentParser(prog="rivo", description=DESCRIPTION, epilog=EPILOG,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--version", action="version", version="rivo " + _locations.VERSION)
    subparsers = parser.add_subparsers(dest="command", metavar="COMMAND", title="commands")
    subparsers.required = True
    modules = {}
    for name in SUBCOMMANDS:
        module = importlib.import_module("rivo.commands." + name)
        module.add_parser(subparsers)
        modules[name] = module
    return parser, modules


def main(argv=None):
    parser, modules = build_parser()
    args = parser.parse_args(argv)
    try:
        return modules[args.command].run(args)
    except UsageError as e:
        print("rivo {}: {}".format(args.command, e), file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        print("rivo {}: cancelled".format(args.command), file=sys.stderr)
        return 130
