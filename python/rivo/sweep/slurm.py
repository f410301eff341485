"""Job-array scripts for sites with Slurm instead of dask, and the list of chunks still to run."""
import os
import shlex
import sys

ARRAY_LIMIT = 1000  # Slurm's default MaxArraySize is 1001: indices 0 to 1000


def _rivo_command():
    """This very package, run by this very interpreter, wherever the task lands."""
    package_parent = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    return package_parent, [sys.executable, "-m", "rivo"]


def script(manifest, samples_path, folder, parallel, options=()):
    """The text of an sbatch script whose task K runs chunk K of the sweep."""
    package_parent, command = _rivo_command()
    last = manifest["n_chunks"] - 1
    logs = os.path.join(folder, "slurm")
    task = command + ["sweep", manifest["project"], os.path.abspath(samples_path),
                      "--outputs", manifest["outputs"], "--out", folder,
                      "--chunk-size", str(manifest["chunk_size"])]
    lines = ["#!/bin/bash",
             "#SBATCH --job-name=rivo-sweep",
             f"#SBATCH --array=0-{last}%{parallel}",
             f"#SBATCH --output={logs}/%A_%a.out",
             *(f"#SBATCH {option}" for option in options),
             "# One chunk of the sweep per array task. Rerun missing chunks with the list that",
             "# 'rivo collect' prints: sbatch --array=LIST this-script",
             "set -euo pipefail",
             f"export PYTHONPATH={shlex.quote(package_parent)}${{PYTHONPATH:+:$PYTHONPATH}}",
             "exec " + " ".join(shlex.quote(word) for word in task)
             + ' --chunk "$SLURM_ARRAY_TASK_ID"',
             ""]
    return "\n".join(lines)


def array_list(indices):
    """[0, 1, 2, 5, 7, 8] -> '0-2,5,7-8'."""
    parts, run = [], []
    for i in sorted(indices):
        if run and i == run[-1] + 1:
            run.append(i)
            continue
        if run:
            parts.append(_span(run))
        run = [i]
    if run:
        parts.append(_span(run))
    return ",".join(parts)


def _span(run):
    return str(run[0]) if len(run) == 1 else f"{run[0]}-{run[-1]}"
