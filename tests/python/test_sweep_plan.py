"""How a sweep is cut into chunks: about a second of work each, as many on every worker."""
import math

import pytest

from rivo.sweep.execute import planned_chunk_size


@pytest.mark.parametrize("n, run_seconds, workers, size", [
    (1000, 0.0018, 2, 500),
    (1000, 0.0018, 1, 500),
    (1000, 0.0014, 1, 1000),
    (10000, 0.0018, 2, 556),
    (1001, 0.01, 4, 84),
    (3, 0.002, 4, 1),
    (50, 3.0, 2, 1),
    (1000, 0.0, 2, 500),
], ids=["short sweep: one chunk per worker", "one worker: two chunks of about a second",
        "one worker: one chunk of about a second", "long sweep: nine chunks per worker",
        "uneven count: three chunks per worker", "fewer samples than workers",
        "slow runs: one sample per chunk", "runs too fast to time: one chunk per worker"])
def test_chunks_hold_about_a_second_of_work_and_every_worker_gets_as_many(
        n, run_seconds, workers, size):
    assert planned_chunk_size(n, run_seconds, workers) == size
    if n >= workers:
        assert math.ceil(n / size) % workers == 0
