"""The module's results are quillion-cli's: for the same puzzles, options
and seed, every command's results carry the lines that quillion-cli
COMMAND --batch prints, over every shape and rule the fixtures cover."""
import pytest

from conftest import cli_lines, data_rows, data_text, run_cli


def broken(grid):
    """A full grid with its first two different digits swapped."""
    j = next(i for i in range(1, len(grid)) if grid[i] != grid[0])
    return grid[j] + grid[1:j] + grid[0] + grid[j + 1:]


def classic():
    rows = data_rows("9x9-solution-counts.txt")[:16]
    puzzles = [row[0].split(":")[0] for row in rows]
    solutions = [row[0].split(":")[2] for row in rows if row[0].count(":") == 2]
    return {"box": None, "rules": (), "puzzles": puzzles + solutions[:3] + [broken(solutions[0])]}


def variant(rule):
    rows = [row for row in data_rows("variant-puzzles-9x9.txt") if row[0] == rule]
    solutions = [row[3] for row in rows if len(row) > 3 and row[3]]
    return {"box": "3x3", "rules": (rule,), "puzzles": [row[1] for row in rows] + solutions + [broken(solutions[0])]}


def made(box, reduction, count):
    """Puzzles of quillion-cli's own making: random grids, reduced."""
    grids = cli_lines(["random-grid", "--box", box, "--batch", "--count", str(count), "--seed", "7"])
    reduced = cli_lines([reduction, "--box", box, "--batch", "--seed", "7"], grids)
    return {"box": box, "rules": (), "puzzles": [line.split("\t")[1] for line in reduced] + grids[:1]}


SHAPES = {
    "9x9": classic,
    "x": lambda: variant("x"),
    "p": lambda: variant("p"),
    "w": lambda: variant("w"),
    "nc": lambda: variant("nc"),
    "1x1": lambda: {"box": "1x1", "rules": (), "puzzles": [".", "1"]},
    "2x2": lambda: made("2x2", "reduce-sat", 4),
    "2x3": lambda: made("2x3", "reduce-sat", 6),
    "3x4": lambda: made("3x4", "reduce-basic", 3),
    # Minimal 16x16 puzzles rate for seconds each; these keep what the techniques need.
    "4x4": lambda: made("4x4", "reduce-basic", 2),
}


@pytest.fixture(scope="module", params=list(SHAPES))
def shape(request):
    return SHAPES[request.param]()


def shape_arguments(shape):
    arguments = ["--box", shape["box"]] if shape["box"] else []
    return arguments + ["--" + rule for rule in shape["rules"]]


# command, the module's call, its lines from the results, the options of both.
COMMANDS = [
    ("solve", lambda q, p, **o: [s.line for s in q.solve(p, **o)], []),
    ("solve", lambda q, p, **o: [s.line for s in q.solve(p, sat=False, methods=["naked-singles", "box-line"], **o)],
     ["--no-sat", "--methods", "naked-singles,box-line"]),
    ("check", lambda q, p, **o: ["valid" if v else "invalid" for v in q.check(p, **o)], []),
    ("rate", lambda q, p, **o: [r.line for r in q.rate(p, **o)], []),
    ("hint", lambda q, p, **o: [h.line for h in q.hint(p, **o)], []),
    ("shuffle", lambda q, p, **o: q.shuffle(p, seed=5, **o), ["--seed", "5"]),
    ("reduce-sat", lambda q, p, **o: [r.line for r in q.reduce(p, seed=5, symmetry="2fold", **o)],
     ["--seed", "5", "--symmetry", "2fold"]),
    ("reduce-basic", lambda q, p, **o: [r.line for r in q.reduce(p, method="basic", seed=9, **o)], ["--seed", "9"]),
]


@pytest.mark.parametrize("command, call, options", COMMANDS, ids=[" ".join([c[0], *c[2]]) for c in COMMANDS])
def test_lines_are_the_batch_lines(quillion, shape, command, call, options):
    expected = cli_lines([command, "--batch", *shape_arguments(shape), *options], shape["puzzles"])
    got = call(quillion, shape["puzzles"], box=shape["box"], rules=shape["rules"], jobs=2)
    assert got == expected


def test_one_puzzle_alone_is_a_batch_of_one(quillion):
    puzzle = data_rows("9x9-top1465-sample.txt")[3][0]
    assert quillion.rate(puzzle).line == cli_lines(["rate", "--batch"], [puzzle])[0]
    assert quillion.shuffle(puzzle, seed=11) == cli_lines(["shuffle", "--batch", "--seed", "11"], [puzzle])[0]


GENERATIONS = [
    (None, (), {"level": "hard"}, ["--level", "hard"]),
    ("3x3", ("x",), {"rating": (2.0, 3.0)}, ["--rating", "2-3"]),
    ("2x3", (), {"level": "easy"}, ["--level", "easy"]),
]


@pytest.mark.parametrize("box, rules, band, band_arguments", GENERATIONS)
def test_generate_gives_the_lines_of_the_seed_whatever_the_jobs(quillion, box, rules, band, band_arguments):
    shape = {"box": box, "rules": rules}
    expected = cli_lines(["generate", *shape_arguments(shape), *band_arguments, "--count", "4", "--seed", "3",
                          "--jobs", "2"])
    made = quillion.generate(4, box=box, rules=rules, seed=3, jobs=1, **band)
    assert [g.line for g in made] == expected


# command, the module's function, shape, count; a shape with few grids
# (2x2: 288) has lines repeat, which random-grid makes again.
GRIDS = [
    ("random-grid", "random_grid", "2x2", (), 60),
    ("random-grid", "random_grid", "3x3", ("x",), 4),
    ("random-grid", "random_grid", "4x4", (), 2),
    ("default-grid", "default_grid", "2x3", (), 2),
    ("few-clues", "few_clues", "3x3", (), 2),
]


@pytest.mark.parametrize("command, function, box, rules, count", GRIDS)
def test_grids_are_the_batch_lines(quillion, command, function, box, rules, count):
    seed = ["--seed", "6"] if command == "random-grid" else []
    expected = cli_lines([command, "--batch", "--box", box, *("--" + r for r in rules), "--count", str(count), *seed])
    options = {"seed": 6} if seed else {}
    assert getattr(quillion, function)(count, box=box, rules=rules, jobs=2, **options) == expected


# format, fixture, options.
CONVERSIONS = [(name, "formats/sudocue.sdk", []) for name in
               ("sdk", "sdm", "ss", "sukaku", "candidates", "hodoku", "opensudoku", "1gsudoku", "fpuzzles",
                "fpuzzles-link")]
CONVERSIONS += [("letters", "formats/letters-16x16.txt", ["--box", "4x4"]),
                ("fpuzzles", "formats/tall-boxes.fpuzzles.json", []),
                ("candidates", "formats/candidates.ss", []),
                ("opensudoku", "formats/collection.sdm", [])]


@pytest.mark.parametrize("to, fixture, options", CONVERSIONS, ids=[f"{c[0]}-{c[1]}" for c in CONVERSIONS])
def test_convert_gives_the_document_of_convert(quillion, to, fixture, options, recwarn):
    text = data_text(fixture)
    box = options[1] if options else None
    assert quillion.convert(text, to, box=box) == run_cli(["convert", "--to", to, *options], text).stdout


@pytest.mark.parametrize("to, count", [("sdm", 5), ("opensudoku", 5), ("hodoku", 5), ("sdm", 0), ("hodoku", 0)])
def test_convert_of_a_list_is_convert_batch(quillion, to, count):
    puzzles = [row[0] for row in data_rows("9x9-17-clue-sample.txt")[:count]]
    expected = "".join(line + "\n" for line in cli_lines(["convert", "--batch", "--to", to], puzzles))
    assert quillion.convert(puzzles, to) == expected


@pytest.mark.parametrize("fixture", ["formats/collection.opensudoku", "formats/folders.opensudoku",
                                     "formats/collection.1gsudoku", "formats/hodoku-library.txt"])
def test_read_gives_every_puzzle_of_a_document_as_print_batch(quillion, fixture):
    text = data_text(fixture)
    assert [p.line for p in quillion.read(text)] == run_cli(["print", "--batch"], text).stdout.splitlines()
