"""Helpers of the module's tests: the fixtures of tests/data, quillion-cli
of the same build, and a check of a grid against the rules that shares no
code with the module."""
import os
import subprocess
from pathlib import Path

import pytest

DATA = Path(os.environ.get("QUILLION_TEST_DATA_DIR", Path(__file__).resolve().parents[1] / "data"))
CLI = os.environ.get("QUILLION_CLI", str(Path(__file__).resolve().parents[2] / "build/cli/quillion-cli"))


def data_text(name):
    return (DATA / name).read_text()


def data_rows(name):
    """The rows of a fixture file, split at tabs, comment lines left out."""
    return [line.split("\t") for line in data_text(name).splitlines() if line and not line.startswith("#")]


def run_cli(arguments, text=None, check=True):
    """quillion-cli's run with text on its standard input."""
    done = subprocess.run([CLI, *arguments], input=text, capture_output=True, text=True, timeout=240)
    if check and done.returncode != 0:
        raise AssertionError(f"quillion-cli {' '.join(arguments)}: status {done.returncode}\n{done.stderr}")
    return done


def cli_lines(arguments, puzzles=None):
    """The lines of quillion-cli ARGUMENTS over the puzzles, one a line."""
    text = None if puzzles is None else "".join(p + "\n" for p in puzzles)
    return run_cli(arguments, text).stdout.splitlines()


def digits_of(line):
    tokens = line.split(" ") if " " in line else list(line)
    return [0 if t in ".0" else int(t) for t in tokens]


def follows_rules(grid, rows, cols, rules=()):
    """Whether a full grid (a list of digits, row by row) keeps every house
    of the classic rules and the named variants (x: both diagonals; nc: no
    orthogonal neighbours differing by 1, nor 1 beside N)."""
    n = rows * cols
    if sorted(set(grid)) != list(range(1, n + 1)) or len(grid) != n * n:
        return False
    at = lambda r, c: grid[r * n + c]
    houses = [[(r, c) for c in range(n)] for r in range(n)] + [[(r, c) for r in range(n)] for c in range(n)]
    houses += [[(br + r, bc + c) for r in range(rows) for c in range(cols)]
               for br in range(0, n, rows) for bc in range(0, n, cols)]
    if "x" in rules:
        houses += [[(i, i) for i in range(n)], [(i, n - 1 - i) for i in range(n)]]
    if any(len({at(r, c) for r, c in house}) != n for house in houses):
        return False
    if "nc" in rules:
        for r in range(n):
            for c in range(n):
                for r2, c2 in ((r + 1, c), (r, c + 1)):
                    if r2 < n and c2 < n and abs(at(r, c) - at(r2, c2)) in (1, n - 1):
                        return False
    return True


@pytest.fixture(scope="session")
def quillion():
    import quillion as module
    return module
