"""Fixtures of the rivo package tests: the real rivomdl, in a private copy per test, to compare
the package's runs, files and messages with."""

import os
import pathlib
import shutil
import subprocess

import pytest

import rivo

SOURCE_DIR = pathlib.Path(os.environ.get("RIVO_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
EXAMPLES = sorted((SOURCE_DIR / "examples").glob("*.st1"))
MODEL_PROGRAM = pathlib.Path(os.environ.get("RIVO_MODEL_PROGRAM", pathlib.Path(rivo.PROGRAM_FOLDER) / "rivomdl"))
COMMAND = pathlib.Path(os.environ.get("RIVO_COMMAND", MODEL_PROGRAM.parent / "rivo"))


class ModelProgram:
    """A copy of rivomdl and its conversion table in its own folder, run in batch mode with the
    settings store of an empty home folder, so its error file and settings belong to one test."""

    def __init__(self, folder):
        self.folder = folder
        self.program = folder / "rivomdl"
        shutil.copy2(MODEL_PROGRAM, self.program)
        shutil.copy2(MODEL_PROGRAM.parent / "halvconv.csv", folder / "halvconv.csv")
        self.home = folder / "home"
        self.home.mkdir()

    def env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "RIVO_MATRIX_DUMP")}
        env.update(HOME=str(self.home), XDG_DATA_HOME=str(self.home / "data"))
        return env

    def run(self, project, *args):
        """Runs the project in a fresh working folder; the completed process."""
        work = self.folder / "work"
        work.mkdir(exist_ok=True)
        self.last_project = pathlib.Path(project)
        return subprocess.run([str(self.program), str(project), *args], cwd=work, env=self.env(),
                              capture_output=True, text=True, timeout=600)

    def results(self, project, *args):
        """The bytes of the results file of a completed run."""
        done = self.run(project, *args)
        assert done.returncode == 0, done.stderr + "\n".join(self.error_messages())
        return pathlib.Path(project).with_suffix(".ac2").read_bytes()

    def error_messages(self):
        """The messages of the last run's error file (beside its project), without each line's
        "<time>: Error: " prefix."""
        path = self.last_project.with_suffix(".ste")
        if not path.exists():
            return []
        return [line.split(": Error: ", 1)[1] for line in path.read_text().splitlines() if ": Error: " in line]


@pytest.fixture
def model(tmp_path):
    folder = tmp_path / "model"
    folder.mkdir()
    return ModelProgram(folder)


@pytest.fixture
def example():
    """The path of a shipped example by its name."""
    return lambda name: SOURCE_DIR / "examples" / (name + ".st1")
