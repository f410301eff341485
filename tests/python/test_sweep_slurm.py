"""The job-array path: the script's tasks run by hand, as Slurm would run them, then collected."""
import os
import re
import subprocess

from sweep_helpers import (CREEK, DECAY, VOLATILIZATION, bounded_and_quiet,  # noqa: F401
                           read_csv, rivo_env, run_rivo, without_wall_time)

from rivo.sweep import make_design, parse_param


def run_task(script, k):
    env = dict(rivo_env(), SLURM_ARRAY_TASK_ID=str(k))
    return subprocess.run(["bash", str(script)], env=env, capture_output=True, text=True,
                          timeout=240)


def test_array_tasks_run_by_hand_and_collected_give_the_table_of_a_dask_sweep(tmp_path):
    params = [parse_param(f"{DECAY}=0.05:5:log"), parse_param(f"{VOLATILIZATION}=0.01:2:log")]
    samples = tmp_path / "sam ples.csv"  # a space: the script must quote its paths
    samples.write_text(make_design("lhs", params, 23, 4).text())
    out, script = tmp_path / "out dir", tmp_path / "job.sh"
    written = run_rivo("sweep", CREEK, samples, "--outputs", "peak,above=0.0005", "--out", out,
                       "--chunk-size", 5, "--slurm-script", script, "--array-parallel", 3,
                       "--slurm-option=--time=00:10:00")
    assert written.returncode == 0, written.stderr
    text = script.read_text()
    assert "#SBATCH --array=0-4%3" in text and "#SBATCH --time=00:10:00" in text
    assert re.search(r"--chunk \"\$SLURM_ARRAY_TASK_ID\"$", text, re.M)
    assert os.access(script, os.X_OK) and not (out / "results.csv").exists()

    for k in (0, 2, 4):
        done = run_task(script, k)
        assert done.returncode == 0, done.stderr
    partial = run_rivo("collect", out)
    assert partial.returncode == 1
    assert partial.stdout.strip().endswith("--array=1,3")
    statuses = [r[3] for r in read_csv(out / "results.csv")[1:]]
    assert statuses == ["ok"] * 5 + ["cancelled"] * 5 + ["ok"] * 5 + ["cancelled"] * 5 + ["ok"] * 3

    for k in (1, 3):
        assert run_task(script, k).returncode == 0
    complete = run_rivo("collect", out)
    assert complete.returncode == 0, complete.stdout + complete.stderr
    assert "23 samples: 23 ok" in complete.stdout

    on_dask = run_rivo("sweep", CREEK, samples, "--outputs", "peak,above=0.0005", "--out",
                       tmp_path / "dask", "--chunk-size", 5, "--workers", 2)
    assert on_dask.returncode == 0, on_dask.stderr
    assert without_wall_time(read_csv(out / "results.csv")) == \
        without_wall_time(read_csv(tmp_path / "dask" / "results.csv"))


def test_a_task_beyond_the_array_is_refused(tmp_path):
    params = [parse_param(f"{DECAY}=0.05:5:log")]
    samples = tmp_path / "s.csv"
    samples.write_text(make_design("lhs", params, 4, 1).text())
    run_rivo("sweep", CREEK, samples, "--out", tmp_path / "o", "--chunk-size", 2, "--slurm-script",
             tmp_path / "job.sh")
    done = run_rivo("sweep", CREEK, samples, "--out", tmp_path / "o", "--chunk-size", 2,
                    "--chunk", 2)
    assert done.returncode == 2 and "chunks 0 to 1" in done.stderr
