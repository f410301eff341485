"""Calibration of a project's values against field observations."""
import csv
from dataclasses import dataclass

import numpy as np

from . import calibration
from .cluster import connect
from .execute import check_columns
from .outputs import at_place
from .params import SweepError, parse_column
from .runner import apply_values, load_project

MEDIA = ("water", "bed")


@dataclass
class Observations:
    times: np.ndarray       # days
    places: list            # distance in m (float) or usage location name (str)
    constituents: list
    media: list
    values: np.ndarray      # mg/L
    sigma: np.ndarray | None


def read_observations(path):
    """CSV with time (days), distance (m) or location, constituent, medium, value (mg/L), sigma."""
    try:
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
    except OSError as e:
        raise SweepError(f"cannot read {path}: {e.strerror}") from None
    if not rows:
        raise SweepError(f"{path}: no observations")
    names = set(rows[0])
    needed = {"time", "constituent", "medium", "value"}
    if not needed <= names or not ({"distance", "location"} & names):
        raise SweepError(f"{path}: needs the columns time, distance or location, constituent, "
                         f"medium, value (has {', '.join(rows[0])})")
    times, places, constituents, media, values, sigma = [], [], [], [], [], []
    for line, row in enumerate(rows, start=2):
        try:
            times.append(float(row["time"]))
            values.append(float(row["value"]))
            sigma.append(float(row["sigma"]) if row.get("sigma") else 1.0)
            place = (row.get("distance") or "").strip()
            places.append(float(place) if place else row["location"].strip())
        except (ValueError, AttributeError):
            raise SweepError(f"{path}, line {line}: time, value, sigma and distance "
                             "must be numbers") from None
        medium = row["medium"].strip().lower()
        if medium not in MEDIA:
            raise SweepError(f"{path}, line {line}: medium '{row['medium']}' is not water or bed")
        if sigma[-1] <= 0:
            raise SweepError(f"{path}, line {line}: sigma must be above 0")
        media.append(medium)
        constituents.append(row["constituent"].strip())
    return Observations(np.array(times), places, constituents, media, np.array(values),
                        np.array(sigma) if "sigma" in names else None)


def observed_in(results, obs):
    """The model's value at every observation: linear in time and distance."""
    times = np.asarray(results.times, dtype=float)
    out = []
    for t, place, c, medium in zip(obs.times, obs.places, obs.constituents, obs.media):
        if c not in results.constituents:
            raise SweepError(f"observations: no constituent '{c}' (the project has "
                             f"{', '.join(results.constituents)})")
        if isinstance(place, str) and place not in results.locations:
            raise SweepError(f"observations: no usage location '{place}' (the project has "
                             f"{', '.join(results.locations)})")
        series = results.water(c) if medium == "water" else results.bed(c)
        out.append(float(np.interp(t, times, at_place(results, series, place))))
    return np.array(out)


def predict(project_text, columns, values, obs):
    """One model evaluation for the fit, in whatever process it lands on."""
    import rivo
    project = load_project(project_text).copy()
    apply_values(project, columns, values)
    try:
        project.validate()
        results = project.run(balance=False)
    except rivo.RivoError as e:
        detail = "; ".join(getattr(e, "messages", None) or [str(e)])
        shown = ", ".join(f"{c.label}={v:g}" for c, v in zip(columns, values))
        raise SweepError(f"the run at {shown} failed: {detail}") from None
    return observed_in(results, obs)


def calibrate(project_path, observations_path, params, scheduler=None, workers=None):
    """(fit, observations, calibrated project) for the given parameter ranges."""
    import rivo
    with open(project_path, "rb") as f:
        project_text = f.read()
    obs = read_observations(observations_path)
    columns = [parse_column(p.label) for p in params]
    base = rivo.Project.load(project_path)
    check_columns(base, columns)
    observed_in(base.copy().run(), obs)  # names in the observations checked before the fit
    client, cluster = connect(scheduler, workers)
    try:
        def evaluate(thetas):
            futures = client.map(predict, [project_text] * len(thetas), [columns] * len(thetas),
                                 [list(t) for t in thetas], [obs] * len(thetas), pure=False)
            return client.gather(futures)
        result = calibration.fit(evaluate, params, obs.values, obs.sigma)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    calibrated = base.copy()
    apply_values(calibrated, columns, result.values)
    return result, obs, calibrated
