"""Bar charts of sensitivity indices, drawn by gnuplot."""
import os
import shutil
import subprocess
import tempfile

from .params import SweepError


def _quoted(text):
    """A gnuplot single-quoted string: no backtick or backslash expansion; '' is one quote."""
    return "'" + str(text).replace("'", "''") + "'"


def bar_chart(path, title, labels, series, ylabel):
    """series: [(legend, values, lows or None, highs or None)], one bar per label and series."""
    gnuplot = shutil.which("gnuplot")
    if gnuplot is None:
        raise SweepError("gnuplot is not installed; the table was written, the chart was not")
    ext = os.path.splitext(path)[1].lower()
    terminal = {".png": "pngcairo size 1000,600", ".svg": "svg size 1000,600"}.get(ext)
    if terminal is None:
        raise SweepError(f"{path}: the chart can be .png or .svg")
    with tempfile.TemporaryDirectory(prefix="rivo-chart-") as work:
        data = os.path.join(work, "bars.dat")
        with open(data, "w", encoding="utf-8") as f:
            for i, _ in enumerate(labels):
                cells = []
                for _, values, lows, highs in series:
                    low, high = (lows[i], highs[i]) if lows else (values[i], values[i])
                    cells += [values[i], low, high]
                f.write(f"{i} " + " ".join(repr(float(c)) for c in cells) + "\n")
        width = 0.8 / len(series)
        plots = []
        for s, (legend, _, lows, _) in enumerate(series):
            x = f"($1-0.4+{width * (s + 0.5)})"
            if lows:
                using = f"{x}:{3 * s + 2}:{3 * s + 3}:{3 * s + 4}:({width}) with boxerrorbars"
            else:
                using = f"{x}:{3 * s + 2}:({width}) with boxes"
            plots.append(f"{_quoted(data)} using {using} title {_quoted(legend)}")
        tics = ", ".join(f"{_quoted(label)} {i}" for i, label in enumerate(labels))
        script = "\n".join([
            f"set terminal {terminal} noenhanced", f"set output {_quoted(path)}",
            f"set title {_quoted(title)}", f"set ylabel {_quoted(ylabel)}",
            "set style fill solid 0.6 border -1", "set key top left", "set grid ytics",
            f"set xtics ({tics}) rotate by -20", "set xrange [-0.6:%g]" % (len(labels) - 0.4),
            "set bmargin 11", "plot " + ", ".join(plots), ""])
        done = subprocess.run([gnuplot], input=script, text=True, capture_output=True, timeout=60)
        if done.returncode != 0 or not os.path.exists(path):
            raise SweepError(f"gnuplot could not draw {path}: {done.stderr.strip()}")
    return path
