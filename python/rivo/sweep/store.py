"""The out folder of a sweep: manifest, one file per finished chunk, and the merged results.csv.

A chunk's file appears whole or not at all (written beside and renamed), so whatever is in the
folder after an interruption is finished work, and a restart runs only the chunks without a file,
or whose file holds a sample that lost its worker (the one failure a rerun retries).
"""
import csv
import hashlib
import io
import json
import os

import numpy as np

from .params import SweepError
from .runner import CANCELLED, WORKER_LOST
from .table import write_atomic

FORMAT = 1
FIXED = ["sample"]
STATUS = ["status", "message", "wall_time_s"]


def sha256(data):
    return hashlib.sha256(data.encode("utf-8") if isinstance(data, str) else data).hexdigest()


class SweepFolder:
    def __init__(self, path):
        self.path = os.path.abspath(path)
        self.chunks = os.path.join(self.path, "chunks")

    def file(self, name):
        return os.path.join(self.path, name)

    def chunk_file(self, k, ext="csv"):
        return os.path.join(self.chunks, f"chunk-{k:06d}.{ext}")

    def manifest(self):
        try:
            with open(self.file("manifest.json"), encoding="utf-8") as f:
                return json.load(f)
        except FileNotFoundError:
            return None
        except (OSError, ValueError) as e:
            raise SweepError(f"{self.file('manifest.json')}: unreadable ({e})") from None

    def start(self, manifest, samples_text):
        """Create the folder for this sweep, or check that it holds the same sweep."""
        os.makedirs(self.chunks, exist_ok=True)
        old = self.manifest()
        if old is None:
            write_atomic(self.file("samples.csv"), samples_text)
            write_atomic(self.file("manifest.json"), json.dumps(manifest, indent=1) + "\n")
            return manifest
        for key, what in (("project_sha256", "project file"), ("samples_sha256", "samples table"),
                          ("outputs", "--outputs")):
            if old.get(key) != manifest[key]:
                raise SweepError(f"{self.path} holds another sweep (its {what} differs); "
                                 "choose another --out folder or remove this one")
        return old

    def chunk_rows(self, manifest, k):
        """The rows of finished chunk k, or None when it has not finished."""
        try:
            with open(self.chunk_file(k), newline="", encoding="utf-8") as f:
                rows = list(csv.reader(f))
        except FileNotFoundError:
            return None
        first, last = chunk_range(manifest, k)
        if len(rows) != 1 + last - first or rows[0] != header(manifest):
            return None
        return rows[1:]

    def missing_chunks(self, manifest):
        """Chunks to run (again): those without a file, and those with a sample that lost its
        worker."""
        status = len(FIXED) + len(manifest["columns"])
        missing = []
        for k in range(manifest["n_chunks"]):
            rows = self.chunk_rows(manifest, k)
            if rows is None or any(row[status] == WORKER_LOST for row in rows):
                missing.append(k)
        return missing

    def write_chunk(self, manifest, k, table, rows):
        """Writes chunk k's file; returns its rows as cells, as chunk_rows reads them back."""
        if manifest["series"]:
            write_atomic(self.chunk_file(k, "npz"), series_bytes(rows))
        cells = [row_cells(manifest, table, r) for r in rows]
        write_atomic(self.chunk_file(k), csv_text([header(manifest)] + cells))
        return cells

    def merge(self, manifest, table, lost=None, written=None):
        """Write results.csv from the chunk files; samples without one get `lost` or 'cancelled'.
        `written`: chunk -> the cells write_chunk returned, for chunks written by this process,
        so that they need not be read back."""
        lost, written = lost or {}, written or {}
        cells = [header(manifest)]
        counts = {}
        for k in range(manifest["n_chunks"]):
            rows = written[k] if k in written else self.chunk_rows(manifest, k)
            if rows is None:
                rows = [self._not_run(manifest, table, i, lost)
                        for i in range(*chunk_range(manifest, k))]
            for row in rows:
                status = row[len(FIXED) + len(table.labels)]
                counts[status] = counts.get(status, 0) + 1
            cells += rows
        write_atomic(self.file("results.csv"), csv_text(cells))
        return counts

    @staticmethod
    def _not_run(manifest, table, i, lost):
        status, message = lost.get(i, (CANCELLED, "not run"))
        return row_cells(manifest, table, {"sample": i, "status": status, "message": message,
                                           "wall_time_s": None, "outputs": None})


def chunk_range(manifest, k):
    first = k * manifest["chunk_size"]
    return first, min(first + manifest["chunk_size"], manifest["n_samples"])


def header(manifest):
    return FIXED + manifest["columns"] + STATUS + manifest["output_columns"]


def _number(value):
    return "" if value is None else repr(float(value))


def row_cells(manifest, table, row):
    i = row["sample"]
    outputs = row["outputs"] or [None] * len(manifest["output_columns"])
    return ([str(i)] + table.rows[i] + [row["status"], row["message"], _number(row["wall_time_s"])]
            + [_number(v) for v in outputs])


def csv_text(rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


def series_bytes(rows):
    arrays = {}
    for row in rows:
        if row["series"] is not None:
            for key, value in row["series"].items():
                arrays[f"{row['sample']}_{key}"] = value
    out = io.BytesIO()
    np.savez(out, **arrays)
    return out.getvalue()
