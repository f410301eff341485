"""The samples table: CSV with optional '# key: value' lines in front (how it was made)."""
import csv
import io
import math
import os
import tempfile

from .params import SweepError, parse_column


class SampleTable:
    """Column labels, rows of cells as text, and the metadata lines of the design that made it."""

    def __init__(self, labels, rows, meta=None):
        self.labels = list(labels)
        self.rows = [list(r) for r in rows]
        self.meta = list(meta or [])  # (key, value) pairs in file order

    def columns(self):
        return [parse_column(label) for label in self.labels]

    def meta_value(self, key, default=None):
        for k, v in self.meta:
            if k == key:
                return v
        return default

    def meta_values(self, key):
        return [v for k, v in self.meta if k == key]

    def values(self, index):
        """The numbers of row `index`; a cell that is not a finite number raises ValueError."""
        out = []
        for label, cell in zip(self.labels, self.rows[index]):
            try:
                value = float(cell)
            except ValueError:
                raise ValueError(f"{label}: '{cell}' is not a number") from None
            if not math.isfinite(value):
                raise ValueError(f"{label}: '{cell}' is not a finite number")
            out.append(value)
        return out

    def text(self):
        out = io.StringIO()
        for key, value in self.meta:
            out.write(f"# {key}: {value}\n")
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(self.labels)
        writer.writerows(self.rows)
        return out.getvalue()


def parse_table(text, source="samples table"):
    lines = text.splitlines()
    meta = []
    while lines and (lines[0].startswith("#") or not lines[0].strip()):
        line = lines.pop(0)
        key, sep, value = line.lstrip("#").partition(":")
        if sep:
            meta.append((key.strip(), value.strip()))
    rows = [r for r in csv.reader(lines) if r and any(c.strip() for c in r)]
    if not rows:
        raise SweepError(f"{source}: no header row")
    labels = [c.strip() for c in rows[0]]
    if any(not label for label in labels):
        raise SweepError(f"{source}: an empty column name in the header")
    duplicates = sorted({label for label in labels if labels.count(label) > 1})
    if duplicates:
        raise SweepError(f"{source}: columns named twice: {', '.join(duplicates)}")
    body = rows[1:]
    for number, row in enumerate(body, start=2):
        if len(row) != len(labels):
            raise SweepError(f"{source}: row {number} has {len(row)} cells, "
                             f"the header {len(labels)}")
    table = SampleTable(labels, [[c.strip() for c in r] for r in body], meta)
    table.columns()
    return table


def read_table(path):
    try:
        with open(path, newline="", encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise SweepError(f"cannot read {path}: {e.strerror}") from None
    except UnicodeDecodeError:
        raise SweepError(f"{path}: not a UTF-8 text file") from None
    return parse_table(text, source=str(path))


def write_atomic(path, data):
    """Write text or bytes so that readers see the old file or the whole new one, never a part."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-", suffix="-" + os.path.basename(path))
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data.encode("utf-8") if isinstance(data, str) else data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o666 & ~_umask())  # mkstemp's 0600 is for the temporary name only
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def _umask():
    mask = os.umask(0)
    os.umask(mask)
    return mask
