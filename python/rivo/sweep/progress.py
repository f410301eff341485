"""A one-line progress bar on a terminal; silent otherwise."""
import sys
import time


class Progress:
    def __init__(self, total, already_done=0, stream=None, width=30):
        self.stream = stream if stream is not None else sys.stderr
        self.live = hasattr(self.stream, "isatty") and self.stream.isatty()
        self.total, self.base = total, already_done
        self.done = self.failed = 0
        self.width = width
        self.start = time.monotonic()

    def update(self, done, failed):
        self.done += done
        self.failed += failed
        if self.live:
            self.stream.write("\r" + self.line())
            self.stream.flush()

    def line(self):
        finished = self.base + self.done
        elapsed = max(time.monotonic() - self.start, 1e-9)
        rate = self.done / elapsed
        remaining = self.total - finished
        left = f"{remaining / rate:.0f} s left" if rate > 0 else "-- s left"
        filled = int(self.width * finished / max(self.total, 1))
        return (f"[{'#' * filled}{'.' * (self.width - filled)}] {finished}/{self.total} done, "
                f"{self.failed} failed, {remaining} remaining, {rate:.1f} runs/s, {left}  ")

    def close(self):
        if self.live:
            self.stream.write("\n")
            self.stream.flush()
