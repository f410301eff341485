"""The package as `cmake --install` lays it out: the rivo command and the package of a prefix work
from any folder, with the data under share/rivo."""

import os
import pathlib
import subprocess

import pytest

from conftest import MODEL_PROGRAM

BUILD_DIR = pathlib.Path(os.environ.get("RIVO_BUILD_DIR", MODEL_PROGRAM.parent.parent))


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    root = tmp_path_factory.mktemp("prefix")
    # The install rules of the folders the package needs: itself, the conversion table, rivomdl,
    # and the programs its commands start.
    for folder in ("python", "resources", "model", "verify", "results/cli"):
        subprocess.run(["cmake", "-DCMAKE_INSTALL_PREFIX=" + str(root), "-P",
                        str(BUILD_DIR / folder / "cmake_install.cmake")],
                       check=True, capture_output=True)
    return root


def test_the_installed_command_runs_a_project_from_any_folder(prefix, example, tmp_path):
    project = tmp_path / "creek.st1"
    project.write_bytes(example("creek-sorbing-organic").read_bytes())
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "DISPLAY", "WAYLAND_DISPLAY")}
    done = subprocess.run([str(prefix / "bin" / "rivo"), "run", "creek.st1"], cwd=tmp_path, env=env,
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    assert project.with_suffix(".ac2").stat().st_size > 0
    assert sorted(p.name for p in tmp_path.iterdir()) == ["creek.ac2", "creek.st1"]


def test_the_installed_package_finds_its_data_and_program(prefix, tmp_path):
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    env["PYTHONPATH"] = str(prefix / "lib" / "python3" / "dist-packages")
    done = subprocess.run(["/usr/bin/python3", "-c", "import rivo; print(rivo.__file__); print(rivo.PROGRAM_FOLDER)"],
                          cwd=tmp_path, env=env, capture_output=True, text=True, check=True)
    package, programs = done.stdout.split()
    assert pathlib.Path(package).is_relative_to(prefix) and pathlib.Path(programs) == prefix / "bin"
    assert (pathlib.Path(programs) / "rivomdl").exists()


def test_the_installed_command_starts_the_installed_programs(prefix, example, tmp_path):
    project = tmp_path / "creek.st1"
    project.write_bytes(example("creek-sorbing-organic").read_bytes())
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "DISPLAY", "WAYLAND_DISPLAY")}

    def rivo(*args):
        return subprocess.run([str(prefix / "bin" / "rivo"), *args], cwd=tmp_path, env=env,
                              capture_output=True, text=True, timeout=600)

    assert rivo("run", "creek.st1").returncode == 0
    info = rivo("info", "creek.ac2")
    assert info.returncode == 0 and "Benzo(a)pyrene" in info.stdout, info.stderr
    table = rivo("export", "table", "creek.ac2", "--constituent", "Benzo(a)pyrene", "--at-time", "20")
    assert table.returncode == 0 and len(table.stdout.splitlines()) == 1 + 42, table.stderr
    verify = rivo("verify")
    assert verify.returncode == 0 and " passed, 0 failed" in verify.stdout, verify.stdout + verify.stderr
