"""rivo run: one project, like the model program in batch mode, in this process."""

import argparse
import os
import re
import sys

import rivo
from rivo.cli import UsageError

HELP = "run a project and write its results file"

DESCRIPTION = """\
Runs the project and writes its results beside it, under the same name with
the extension ".ac2" (or to --out), byte for byte as rivomdl does. The project
file itself is never changed. On failure the model's messages go to standard
error and nothing is written. Ctrl-C stops the run after the current step."""

EPILOG = """\
--set forms:
  --set FlowRate=2.5                     keep the member's unit
  --set 'FlowRate[m^3/s]=2.5'            value and unit
  --set Benzene.DecayRateInWaterDissolved[/day]=0.2
  --set 'Well 1.DownstreamDistance[km]=1.5'
  --set SettlingVelocities=0.5,0.4       a velocity table column
  --set Benzene.ConstituentFlux=0:10,365:0   a loading series, time:value points
Member names are the project file's element names; see help(rivo.Project).

exit status: 0 results written, 1 run failed, 2 usage error, 130 interrupted."""

_SETTING = re.compile(r"^(?P<name>[^=\[]+?)(?:\[(?P<unit>[^\]]*)\])?=(?P<value>.*)$")


def add_parser(subparsers):
    parser = subparsers.add_parser("run", help=HELP, description=DESCRIPTION, epilog=EPILOG,
                                   formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("project", metavar="PROJECT.st1", help="the project file to run")
    add_set_option(parser)
    parser.add_argument("--out", metavar="PATH", help="write the results file here instead")
    parser.add_argument("--allow-negative-loading", action="store_true",
                        help="let negative constituent loadings pass validation (rivomdl's \"1\")")
    parser.add_argument("--quiet", "-q", action="store_true", help="no progress and no closing line")


def add_set_option(parser):
    """The --set option, shared by the commands that run a project."""
    parser.add_argument("--set", dest="changes", metavar="NAME[UNIT]=VALUE", action="append", default=[],
                        help="change a value for this run only (repeatable)")


def run(args):
    try:
        project = rivo.Project.load(args.project)
    except rivo.ProjectFileError as e:
        return _failed(e)
    apply_changes(project, args.changes)
    out = args.out or os.path.splitext(args.project)[0] + ".ac2"
    progress = None if args.quiet or not sys.stderr.isatty() else _Progress()
    try:
        results = project.run(progress=progress, allow_negative_loading=args.allow_negative_loading)
    except rivo.RivoError as e:
        return _failed(e, progress)
    except KeyboardInterrupt:
        if progress:
            progress.finish()
        raise
    if progress:
        progress.finish()
    try:
        results.write(out)
    except rivo.RivoError as e:
        return _failed(e)
    if not args.quiet:
        print("rivo run: results written to " + out, file=sys.stderr)
    return 0


def _failed(error, progress=None, command="run"):
    if progress:
        progress.finish()
    for line in error.messages:
        print(line, file=sys.stderr)
    print("rivo {}: run failed".format(command), file=sys.stderr)
    return 1


def apply_changes(project, changes):
    """Applies --set texts to the project; UsageError for a name, unit or value that does not fit."""
    for change in changes:
        _apply(project, change)


def _apply(project, change):
    match = _SETTING.match(change)
    if not match:
        raise UsageError("--set {!r}: expected NAME=VALUE or NAME[UNIT]=VALUE".format(change))
    name, unit, text = match.group("name").strip(), match.group("unit"), match.group("value")
    try:
        current = project.get(name)
        project.set(name, _value(current, text), unit)
    except (rivo.NameError, rivo.UnitError, TypeError, ValueError) as e:
        raise UsageError("--set {}: {}".format(change, e)) from None


def _value(current, text):
    """The text as a value of the member's kind (the kind of its current value)."""
    if isinstance(current, bool):
        if text.lower() not in ("0", "1", "true", "false"):
            raise ValueError("expected 1 or 0")
        return text.lower() in ("1", "true")
    if isinstance(current, int):
        return int(text)
    if isinstance(current, float):
        return float(text)
    if isinstance(current, str):
        return text
    if getattr(current, "ndim", 1) == 2:
        points = [p.split(":") for p in text.split(",") if p.strip()]
        if any(len(p) != 2 for p in points):
            raise ValueError("expected time:value points separated by commas")
        return [[float(t), float(v)] for t, v in points]
    return [float(v) for v in text.split(",") if v.strip()]


class _Progress:
    """One line on the terminal: percent done and the simulated time."""

    def __init__(self):
        self._shown = 0

    def __call__(self, done, total, text):
        percent = int(100 * done / total) if total > 0 else 0
        parts = text.split("|")
        words = ", ".join(reversed(parts)) if len(parts) == 2 else text
        line = "{:3d}%  {}".format(max(0, min(percent, 100)), words)
        sys.stderr.write("\r" + line + " " * max(0, self._shown - len(line)))
        sys.stderr.flush()
        self._shown = len(line)

    def finish(self):
        if self._shown:
            sys.stderr.write("\n")
            sys.stderr.flush()
