"""Subcommands that are the C++ programs beside the package: the arguments go through unchanged
and their exit status comes back."""

import os
import subprocess
import sys

from rivo import _locations
from rivo.cli import UsageError


def program_path(name):
    """The program of this installation (or build tree): beside rivomdl."""
    path = os.path.join(_locations.PROGRAM_FOLDER, name)
    if not os.access(path, os.X_OK):
        raise UsageError("{} is not installed (looked for {})".format(name, path))
    return path


def call(name, arguments):
    """Runs the program with the arguments as given; its exit status."""
    command = [program_path(name)] + list(arguments)
    sys.stdout.flush()
    sys.stderr.flush()
    return subprocess.call(command)


def show_help(name, arguments, renames):
    """The program's own help with its command names replaced by the rivo forms; its exit status."""
    done = subprocess.run([program_path(name)] + list(arguments), capture_output=True, text=True)
    text = done.stdout + done.stderr
    for old, new in renames:
        text = text.replace(old, new)
    sys.stdout.write(text)
    return done.returncode


def wants_help(arguments):
    return any(a in ("-h", "--help") for a in arguments)
