"""Quillion for Python: generalised Sudoku with boxes from 1x1 to 21x21.

The functions are quillion-cli's commands and give what its batch mode
gives: for the same puzzles, options and seed, solve, rate, generate, ...
return the results of the lines that ``quillion-cli COMMAND --batch`` prints
for a file of those puzzles, one a line (each result keeps that line as
``line``).

A puzzle is a text, read as quillion-cli reads its input: any puzzle text or
format Quillion reads (one-line form, a grid of rows, .sdk, .ss, HoDoKu,
f-puzzles JSON or link, ...). A function given one text returns one result;
given a list of texts it returns a list, worked on ``jobs`` threads (every
core by default) in input order. A text that is no puzzle raises ValueError
with the reader's reason (for a list: "puzzle K: ...", counting from 0).

Options are keyword arguments named after quillion-cli's options:
``box="4x4"`` (or ``(4, 4)``), ``rules=("x", "nc")`` (the rule flags without
their dashes: every rule quillion-cli takes), ``methods``, ``max_hidden``,
``sat=False``, ``symmetry``, ``seed``, ``jobs``. Options are checked by
quillion-cli's own parser; a bad one raises ValueError with its message.

Long calls release the GIL and end on Ctrl+C with KeyboardInterrupt.
"""

import warnings
from dataclasses import dataclass, field

from . import _core

__all__ = [
    "FORMATS",
    "Generated",
    "Hint",
    "Puzzle",
    "Rating",
    "Reduced",
    "Solution",
    "Step",
    "cells",
    "check",
    "convert",
    "default_grid",
    "few_clues",
    "generate",
    "hint",
    "random_grid",
    "rate",
    "read",
    "reduce",
    "shuffle",
    "solve",
]

#: The names convert's ``to`` takes, as quillion-cli convert --to does.
FORMATS = tuple(spec["name"] for spec in _core.formats())


def cells(line):
    """The digits of a grid or puzzle in one-line form, 0 for an empty cell."""
    tokens = line.split(" ") if " " in line else list(line)
    return [0 if token == "." else int(token) for token in tokens]


@dataclass(frozen=True)
class Puzzle:
    """A puzzle as a text holds it (read)."""

    box: tuple  # (rows, columns) of a box
    rules: tuple  # the rule flags in force: "x", "p", "w", "nc", ...
    grid: tuple  # row by row, 0 for an empty cell; every digit shown
    givens: tuple  # the givens among them (a digit only in grid was placed)
    candidates: tuple  # per cell a bit mask (bit d-1: digit d), when the text keeps candidates; else ()
    notes: dict = field(compare=False)  # "title", "author", ... as the format keeps them
    line: str = ""  # the grid in one-line form

    @property
    def size(self):
        """The digits of the grid, box rows times box columns."""
        return self.box[0] * self.box[1]


@dataclass(frozen=True)
class Solution:
    """What solve found: status is "unique" (solved and proven unique),
    "multiple" (grid is one of several solutions), "unsolvable", or
    "unsolved" (sat=False and the techniques left cells)."""

    status: str
    grid: str  # one-line form
    line: str  # quillion-cli solve --batch's line

    @property
    def cells(self):
        return cells(self.grid)


@dataclass(frozen=True)
class Step:
    """One step of the rated solve, or a hint."""

    value: float  # on the rating scale: 1.2 hidden single in a box, ... 4.2 XY-Wing, ...
    technique: str
    line: str  # the step's log line
    changed: tuple  # the cells (r*N + c) that lost candidates or got their digit
    causes: tuple  # the cells whose candidates caused it


@dataclass(frozen=True)
class Rating:
    """What rate found: verdict "rated", or "unsolvable", "multiple" or
    "unsettled" (the solutions not counted within the time budget), which
    are not rated (rating, level, deciding, triple None)."""

    verdict: str
    rating: float  # the hardest step's value
    by_search: bool  # the search measure was needed: quillion-cli marks the rating with "+"
    level: str  # Easy, Medium, Hard, Expert, Extreme
    score: int  # the sum of the steps' values, in tenths
    deciding: str  # the technique of the hardest step, or "search"
    triple: str  # ER/EP/ED as quillion-cli rate --triple gives it: "7.2/1.2/1.2"
    steps: tuple  # every Step of the rated solve
    puzzle: str  # the givens in one-line form
    line: str  # quillion-cli rate --batch's line


@dataclass(frozen=True)
class Hint:
    """The step the rater would take next: outcome "step" (step set), or
    "solved", "no solution", "lost candidates", "stuck", "out of time" (step None); line as
    quillion-cli hint prints it."""

    outcome: str
    step: Step
    line: str


@dataclass(frozen=True)
class Reduced:
    """A reduced puzzle: its givens and the puzzle in one-line form; note
    says why nothing was removed, when nothing was."""

    givens: int
    puzzle: str
    note: str
    line: str


@dataclass(frozen=True)
class Generated:
    """A puzzle that generate made, with its rating as rate gives it."""

    rating: float
    by_search: bool
    level: str
    score: int
    deciding: str
    puzzle: str
    line: str  # quillion-cli generate's line


def _box_text(box):
    if isinstance(box, str):
        return box
    if isinstance(box, int):
        return f"{box}x{box}"
    rows, cols = box
    return f"{rows}x{cols}"


def _names(value):
    """A name, a comma list of names, or an iterable of them, as a list."""
    if value is None:
        return []
    if isinstance(value, str):
        return [name for name in value.split(",") if name]
    return list(value)


def _arguments(command, batch, box, rules, **options):
    """quillion-cli's arguments for the command: None and False leave an
    option out, True gives its flag, anything else its value."""
    arguments = [command]
    if batch:
        arguments.append("--batch")
    if box is not None:
        arguments += ["--box", _box_text(box)]
    arguments += ["--" + rule for rule in _names(rules)]
    for name, value in options.items():
        if value is None or value is False:
            continue
        flag = "--" + name.replace("_", "-")
        if value is True:
            arguments.append(flag)
        else:
            arguments += [flag, str(value)]
    return arguments


def _texts(puzzles):
    """The puzzle texts, and whether one was given alone."""
    if isinstance(puzzles, str):
        return [puzzles], True
    texts = list(puzzles)
    for text in texts:
        if not isinstance(text, str):
            raise TypeError(f"a puzzle is a text, not {type(text).__name__}")
    return texts, False


def _run(arguments, texts, progress=False, alone=False):
    """The item dicts of the command, or the exception its items end with."""
    outcome = _core.run(arguments, texts, progress)
    items = outcome["items"]
    if outcome["rejected"] >= 0:
        index = outcome["rejected"]
        reason = items[index]["error"]
        raise ValueError(reason if alone else f"puzzle {index}: {reason}")
    for item in items:
        if item["refused"]:
            raise ValueError(item["error"])
        if item["failed"]:
            raise RuntimeError(item["error"])
    if outcome["stopped"]:
        raise KeyboardInterrupt
    return items


def _each(command, puzzles, make, progress=False, **options):
    """Runs a command that reads puzzles: one result, or a list of them."""
    texts, alone = _texts(puzzles)
    results = [make(item) for item in _run(_arguments(command, True, **options), texts, progress, alone)]
    return results[0] if alone else results


def _step(step):
    return Step(
        step["value"] / 10,
        step["technique"],
        step["line"],
        tuple(step["changed"]),
        tuple(step["causes"]),
    )


def _method_list(methods):
    """--methods of the technique names (None: the default switches)."""
    if methods is None:
        return None
    return ",".join(_names(methods)) or "none"


def read(text, *, box=None, rules=()):
    """Every puzzle the text holds (one, or each of a collection) as a
    Puzzle; of a list of texts, every puzzle of each in turn."""
    texts, alone = _texts(text)
    records = _core.read(_arguments("print", True, box, rules), texts, not alone)
    return [
        Puzzle(
            (record["box_rows"], record["box_cols"]),
            tuple(record["rules"]),
            tuple(record["grid"]),
            tuple(record["givens"]),
            tuple(record["candidates"]),
            dict(record["notes"]),
            record["line"],
        )
        for record in records
    ]


def solve(puzzles, *, box=None, rules=(), methods=None, max_hidden=None, max_naked=None, max_fish=None, sat=True,
          jobs=None, progress=False):
    """Solves and tells whether the solution is unique (a Solution)."""

    def make(item):
        status, grid = item["line"].split("\t", 1)
        return Solution(status, grid, item["line"])

    return _each("solve", puzzles, make, progress, box=box, rules=rules, methods=_method_list(methods),
                 max_hidden=max_hidden, max_naked=max_naked, max_fish=max_fish, no_sat=not sat, jobs=jobs)


def check(puzzles, *, box=None, rules=(), jobs=None, progress=False):
    """Check Solution: True for a valid grid."""
    return _each("check", puzzles, lambda item: item["line"] == "valid", progress, box=box, rules=rules, jobs=jobs)


def rate(puzzles, *, box=None, rules=(), jobs=None, progress=False):
    """Rates each puzzle (a Rating with the steps of the rated solve)."""

    def make(item):
        line = item["line"]
        fields = line.split("\t")
        rating = item["rating"]
        if rating["verdict"] != "rated":
            return Rating(rating["verdict"], None, False, None, None, None, None, (), "\t".join(fields[1:]), line)
        return Rating(
            "rated",
            rating["rating"] / 10,
            rating["by_search"],
            rating["level"],
            rating["score"],
            rating["deciding"],
            rating["triple"],
            tuple(_step(step) for step in rating["steps"]),
            "\t".join(fields[4:]),
            line,
        )

    return _each("rate", puzzles, make, progress, box=box, rules=rules, jobs=jobs)


def hint(puzzles, *, box=None, rules=(), jobs=None, progress=False):
    """The step the rater would take next from each position (a Hint)."""

    def make(item):
        found = item["hint"]
        step = _step(found["step"]) if found["outcome"] == "step" else None
        return Hint(found["outcome"], step, item["line"])

    return _each("hint", puzzles, make, progress, box=box, rules=rules, jobs=jobs)


def reduce(puzzles, *, method="sat", box=None, rules=(), methods=None, max_hidden=None, max_naked=None,
           max_fish=None, symmetry=None, single_step=False, seed=None, jobs=None, progress=False):
    """Removes givens: method "sat" while the solution stays unique
    (reduce-sat), "basic" while the techniques still solve it
    (reduce-basic). A Reduced each."""
    if method not in ("sat", "basic"):
        raise ValueError(f"method must be 'sat' or 'basic', not {method!r}")

    def make(item):
        givens, puzzle = item["line"].split("\t", 1)
        return Reduced(int(givens), puzzle, item["error"], item["line"])

    options = dict(box=box, rules=rules, methods=_method_list(methods), max_hidden=max_hidden, max_naked=max_naked,
                   max_fish=max_fish, symmetry=symmetry, seed=seed, jobs=jobs)
    if method == "sat":
        options["single_step"] = single_step
    elif single_step:
        raise ValueError("single_step goes with method 'sat' only")
    return _each("reduce-" + method, puzzles, make, progress, **options)


def shuffle(puzzles, *, box=None, rules=(), seed=None, jobs=None, progress=False):
    """Shuffle Grid: the puzzle moved by the symmetries of its rules, in one-line form."""
    return _each("shuffle", puzzles, lambda item: item["line"], progress, box=box, rules=rules, seed=seed, jobs=jobs)


def generate(count=1, *, level=None, rating=None, box=None, rules=(), symmetry=None, seed=None, jobs=None,
             progress=False):
    """count minimal puzzles rated within a level ("easy" ... "extreme") or
    a band of ratings (rating=(3.8, 4.9) or "3.8-4.9"): a list of
    Generated. RuntimeError when the band is not reached in 2000 attempts."""
    if rating is not None and not isinstance(rating, str):
        low, high = rating
        rating = f"{low:g}-{high:g}"
    arguments = _arguments("generate", False, box, rules, level=level, rating=rating, symmetry=symmetry, seed=seed,
                           count=count, jobs=jobs)
    made = []
    for item in _run(arguments, [], progress):
        line = item["line"]
        found = item["rating"]
        made.append(
            Generated(
                found["rating"] / 10,
                found["by_search"],
                found["level"],
                found["score"],
                found["deciding"],
                line.split("\t", 2)[2],
                line,
            ))
    return made


def _grids(command, progress, **options):
    return [item["line"] for item in _run(_arguments(command, True, **options), [], progress)]


def random_grid(count=1, *, box=None, rules=(), seed=None, jobs=None, progress=False):
    """count distinct full grids (fewer when the shape has fewer), one-line
    form, from random-grid --batch's fast source: a function of the seed."""
    return _grids("random-grid", progress, box=box, rules=rules, seed=seed, count=count, jobs=jobs)


def default_grid(count=1, *, box=None, rules=(), methods=None, max_hidden=None, max_naked=None, max_fish=None,
                 jobs=None, progress=False):
    """count grids of Default Grid, one-line form."""
    return _grids("default-grid", progress, box=box, rules=rules, methods=_method_list(methods),
                  max_hidden=max_hidden, max_naked=max_naked, max_fish=max_fish, count=count, jobs=jobs)


def few_clues(count=1, *, box=None, rules=(), jobs=None, progress=False):
    """count puzzles of Few Clues Default Grid, one-line form."""
    return _grids("few-clues", progress, box=box, rules=rules, count=count, jobs=jobs)


def convert(puzzles, to, *, box=None, rules=()):
    """The puzzles in the format `to` (one of FORMATS): one text in its
    document (a collection whole, which only sdm, opensudoku and 1gsudoku
    hold); a list of texts in one collection document, or in a line format
    one line each. What the format leaves out (placed digits, candidates,
    notes) is named in a UserWarning."""
    texts, alone = _texts(puzzles)
    document, dropped = _core.convert(_arguments("convert", not alone, box, rules, to=to), texts, not alone)
    if dropped:
        warnings.warn(dropped, UserWarning, stacklevel=2)
    return document
