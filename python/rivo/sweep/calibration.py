"""Weighted least squares with bounds, the Jacobian's columns evaluated side by side.

The model is a function of parameter vectors: `evaluate(list of vectors) -> list of predicted
observation arrays`, free to run them in parallel. Parameters are fitted on the unit interval of
their ranges (log ranges in log), so one finite-difference step suits them all.
"""
from dataclasses import dataclass

import numpy as np

STEP = 1e-4  # finite-difference step on the unit interval


@dataclass
class Fit:
    values: np.ndarray
    standard_errors: np.ndarray
    correlation: np.ndarray
    predicted: np.ndarray
    residuals: np.ndarray  # observed - predicted
    weighted_rms: float
    evaluations: int
    message: str
    success: bool


class Evaluator:
    """Counts evaluations and keeps the last one, which the Jacobian reuses as its base point."""

    def __init__(self, evaluate, params):
        self.evaluate, self.params = evaluate, params
        self.count = 0
        self.last = (None, None)

    def theta(self, u):
        return np.array([p.scale(min(max(ui, 0.0), 1.0)) for p, ui in zip(self.params, u)])

    def many(self, us):
        self.count += len(us)
        return [np.asarray(y, dtype=float) for y in self.evaluate([self.theta(u) for u in us])]

    def one(self, u):
        if self.last[0] is None or not np.array_equal(self.last[0], u):
            self.last = (np.array(u), self.many([u])[0])
        return self.last[1]


def fit(evaluate, params, observed, sigma=None, start=None):
    observed = np.asarray(observed, dtype=float)
    weights = 1.0 / (np.ones_like(observed) if sigma is None else np.asarray(sigma, dtype=float))
    model = Evaluator(evaluate, params)

    def residual(u):
        return (model.one(u) - observed) * weights

    def jacobian(u):
        base = residual(u)
        steps = [STEP if u[i] + STEP <= 1.0 else -STEP for i in range(len(u))]
        shifted = []
        for i, h in enumerate(steps):
            v = np.array(u, dtype=float)
            v[i] += h
            shifted.append(v)
        runs = model.many(shifted)
        return np.column_stack([((y - observed) * weights - base) / h for y, h in zip(runs, steps)])

    u0 = np.full(len(params), 0.5) if start is None else np.array(
        [float(p.unscale(s)) for p, s in zip(params, start)])
    from scipy.optimize import least_squares  # SciPy's import takes seconds; only fits pay for it

    solution = least_squares(residual, u0, jac=jacobian, bounds=(0.0, 1.0), x_scale="jac")
    return _summarise(model, params, solution, observed, weights, jacobian)


def _summarise(model, params, solution, observed, weights, jacobian):
    u = solution.x
    theta = model.theta(u)
    predicted = model.one(u)
    r = (predicted - observed) * weights
    dof = max(len(observed) - len(params), 1)
    jac = jacobian(u)
    scale = np.array([_dtheta_du(p, t) for p, t in zip(params, theta)])
    try:
        cov_u = np.linalg.inv(jac.T @ jac) * float(r @ r) / dof
        cov = cov_u * np.outer(scale, scale)
        se = np.sqrt(np.diag(cov))
        correlation = cov / np.outer(se, se)
    except np.linalg.LinAlgError:
        se = np.full(len(params), np.inf)
        correlation = np.full((len(params), len(params)), np.nan)
    rms = float(np.sqrt(np.mean(r ** 2)))
    return Fit(theta, se, correlation, predicted, observed - predicted, rms, model.count,
               solution.message, bool(solution.success))


def _dtheta_du(param, theta):
    if param.log:
        return theta * np.log(10.0) * (np.log10(param.high) - np.log10(param.low))
    return param.high - param.low
