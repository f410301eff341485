"""The dask cluster a sweep or calibration runs on: a local one of worker processes started
here, or the user's own behind a scheduler address."""
import contextlib
import logging
import os
import signal
import threading

from .params import SweepError

# Sweep workers run one task after another with no dashboard to feed: the statistical profiler
# (a stack sample of the running task every 10 ms) and the 20 ms event-loop health check would
# only cost CPU, a few per cent of every run and of every idle second.
LOCAL_CONFIG = {"distributed.worker.profile.enabled": False,
                "distributed.admin.tick.interval": "500ms"}


# For its dashboard dask keeps the source of the code that submits work, found by looking up the
# file of every loaded module: a tenth of a second at a process's first submission, for a record
# no sweep reads. A pattern that ignores every module leaves it out.
UNRECORDED_SUBMISSION = {"distributed.diagnostics.computations.ignore-modules": [".*"]}


def unrecorded_submission():
    """Context in which work is submitted without dask looking up the submitting code."""
    import dask
    return dask.config.set(UNRECORDED_SUBMISSION)


def local_cluster(workers=None, **options):
    """A LocalCluster of `workers` processes (default one per core) of one thread each."""
    import dask
    from distributed import LocalCluster
    # dashboard ":0": the scheduler's web server takes a free port, instead of warning on the
    # terminal when another cluster already has the usual one
    with dask.config.set(LOCAL_CONFIG), _workers_ignore_ctrl_c():
        return LocalCluster(n_workers=workers or os.cpu_count() or 1, threads_per_worker=1,
                            processes=True, dashboard_address=":0", silence_logs=logging.ERROR,
                            **options)


def connect(scheduler, workers):
    """(client, the local cluster to close after it or None) for a scheduler address or none."""
    from distributed import Client
    logging.getLogger("distributed").setLevel(logging.ERROR)
    if scheduler:
        try:
            return Client(scheduler, timeout="20s"), None
        except (OSError, TimeoutError) as e:
            raise SweepError(f"cannot reach the dask scheduler at {scheduler}: {e}") from None
    cluster = local_cluster(workers)
    return Client(cluster), cluster


@contextlib.contextmanager
def _workers_ignore_ctrl_c():
    """Worker processes inherit an ignored SIGINT: Ctrl-C is the client's to handle, and the
    workers end with the cluster instead of each printing its traceback."""
    if threading.current_thread() is not threading.main_thread():
        yield
        return
    previous = signal.signal(signal.SIGINT, signal.SIG_IGN)
    try:
        yield
    finally:
        signal.signal(signal.SIGINT, previous)
