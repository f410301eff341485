"""rivo collect: merge the chunks of a sweep run as a job array."""
import sys

from rivo.sweep.params import SweepError
from rivo.sweep.series import write_netcdf
from rivo.sweep.slurm import array_list
from rivo.sweep.store import SweepFolder
from rivo.sweep.table import read_table
from rivo.sweep.execute import summary


def add_parser(subparsers):
    p = subparsers.add_parser(
        "collect", help="merge a sweep's finished chunks into results.csv",
        description="Merge the finished chunks of a sweep folder into FOLDER/results.csv (samples "
                    "of missing chunks get the status 'cancelled') and list the missing chunks "
                    "as an --array= list to submit again. Exit status 1 while chunks are missing.")
    p.add_argument("folder", help="the sweep's --out folder")


def run(args):
    folder = SweepFolder(args.folder)
    try:
        manifest = folder.manifest()
        if manifest is None:
            raise SweepError(f"{folder.path} holds no sweep (no manifest.json)")
        table = read_table(folder.file("samples.csv"))
    except SweepError as e:
        print(f"rivo collect: error: {e}", file=sys.stderr)
        return 2
    counts = folder.merge(manifest, table)
    if manifest["series"]:
        write_netcdf(folder, manifest)
    print(f"{folder.file('results.csv')}: {summary(counts)}")
    missing = folder.missing_chunks(manifest)
    if missing:
        print(f"{len(missing)} of {manifest['n_chunks']} chunks missing; rerun them with:")
        print(f"--array={array_list(missing)}")
        return 1
    return 0
