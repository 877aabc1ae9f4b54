"""Long calls let other Python threads run, calls from several threads at
once give what they give alone, and Ctrl+C ends a call within a fraction
of a second with KeyboardInterrupt, leaving the module usable."""
import os
import queue
import signal
import subprocess
import sys
import threading
import time

from conftest import data_rows

HARD = [row[0] for row in data_rows("9x9-top1465-sample.txt")[:40]]

# Interrupted in the middle of making 16x16 puzzles (some seconds each),
# then a call that must work as before.
SCRIPT = """
import sys, time, quillion
print("started", flush=True)
try:
    quillion.generate(50, box="4x4", level="hard", seed=1, jobs=2)
    print("finished", flush=True)
except KeyboardInterrupt:
    print("interrupted", time.monotonic(), flush=True)
print(quillion.solve(sys.argv[1]).status, flush=True)
"""


def test_ctrl_c_ends_a_call_with_keyboard_interrupt():
    child = subprocess.Popen([sys.executable, "-c", SCRIPT, HARD[0]], stdout=subprocess.PIPE, text=True,
                             env=dict(os.environ))
    lines = queue.Queue()
    threading.Thread(target=lambda: [lines.put(line.strip()) for line in child.stdout], daemon=True).start()

    def read_line(seconds):
        try:
            return lines.get(timeout=seconds)
        except queue.Empty:
            return ""

    try:
        assert read_line(30) == "started"
        time.sleep(1.0)
        sent = time.monotonic()
        child.send_signal(signal.SIGINT)
        word, _, at = read_line(10).partition(" ")
        assert word == "interrupted"
        assert float(at) - sent < 1.0
        assert read_line(30) == "unique"
        assert child.wait(timeout=30) == 0
    finally:
        child.kill()
        child.wait()


def test_a_long_call_lets_other_threads_run(quillion):
    done = threading.Event()
    results = []
    worker = threading.Thread(target=lambda: (results.extend(quillion.rate(HARD, jobs=1)), done.set()))
    worker.start()
    spins = 0
    end = time.monotonic() + 0.3
    while time.monotonic() < end:
        spins += 1
    running_meanwhile = not done.is_set()
    worker.join()
    assert running_meanwhile and spins > 1000
    assert len(results) == len(HARD)


def test_calls_from_threads_at_once_give_what_they_give_alone(quillion):
    calls = [lambda: [r.line for r in quillion.rate(HARD[:12], jobs=2)],
             lambda: [g.line for g in quillion.generate(6, level="hard", seed=2, jobs=2)],
             lambda: quillion.shuffle(HARD, seed=3, jobs=2)]
    alone = [call() for call in calls]
    together = [None] * len(calls)

    def run(k):
        together[k] = calls[k]()

    threads = [threading.Thread(target=run, args=(k,)) for k in range(len(calls))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert together == alone
