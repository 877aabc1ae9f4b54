"""Bad input raises ValueError with the message quillion-cli gives for the
same input, and never takes the interpreter down."""
import pytest

from conftest import data_rows, data_text, run_cli

GOOD = data_rows("9x9-17-clue-sample.txt")[0][0]

# The module's call, quillion-cli's arguments and input for the same fault.
REJECTED_TEXTS = [
    (lambda q: q.solve("12345"), ["solve", "--batch"], "12345\n"),
    (lambda q: q.rate("\x00\xff\xfe garbage"), ["rate", "--batch"], "\x00\xff\xfe garbage\n"),
    (lambda q: q.hint("x" * 81), ["hint", "--batch"], "x" * 81 + "\n"),
    (lambda q: q.check(GOOD, box="4x4"), ["check", "--batch", "--box", "4x4"], GOOD + "\n"),
    (lambda q: q.shuffle("17" * 300, box="2x2"), ["shuffle", "--batch", "--box", "2x2"], "17" * 300 + "\n"),
]


@pytest.mark.parametrize("call, arguments, text", REJECTED_TEXTS)
def test_a_text_that_is_no_puzzle_raises_the_readers_reason(quillion, call, arguments, text):
    done = run_cli(arguments, text, check=False)
    assert done.stdout.startswith("rejected")
    reason = done.stderr.strip().removeprefix("quillion-cli: line 1 rejected: ")
    with pytest.raises(ValueError) as raised:
        call(quillion)
    assert str(raised.value) == reason


def test_a_rejected_text_of_a_list_is_named_by_its_place(quillion):
    with pytest.raises(ValueError, match=r"^puzzle 2: Wrong format for this boxsize: 3 cells"):
        quillion.solve([GOOD, GOOD, "123", GOOD])
    with pytest.raises(ValueError, match=r"^puzzle 0: "):
        quillion.rate(["123"])
    with pytest.raises(ValueError, match=r"^puzzle 1: "):
        quillion.read([GOOD, "123"])
    with pytest.raises(ValueError, match=r"^puzzle 0: "):
        quillion.convert(["123"], "sdm")


# The module's call and quillion-cli's arguments with the same bad option.
BAD_OPTIONS = [
    (lambda q: q.solve(GOOD, box="22x2"), ["solve", "--box", "22x2"]),
    (lambda q: q.solve(GOOD, box="2x3", rules="x"), ["solve", "--box", "2x3", "--x"]),
    (lambda q: q.solve(GOOD, rules=["knight-move"]), ["solve", "--knight-move"]),
    (lambda q: q.solve(GOOD, methods=["x-wing", "fish"]), ["solve", "--methods", "x-wing,fish"]),
    (lambda q: q.solve(GOOD, max_fish="many"), ["solve", "--max-fish", "many"]),
    (lambda q: q.generate(level="hardest"), ["generate", "--level", "hardest"]),
    (lambda q: q.generate(rating=(5, 4)), ["generate", "--rating", "5-4"]),
    (lambda q: q.generate(), ["generate"]),
    (lambda q: q.generate(level="easy", rating="1-2"), ["generate", "--level", "easy", "--rating", "1-2"]),
    (lambda q: q.generate(0, level="easy"), ["generate", "--level", "easy", "--count", "0"]),
    (lambda q: q.reduce(GOOD, symmetry="spiral"), ["reduce-sat", "--symmetry", "spiral"]),
    (lambda q: q.shuffle(GOOD, seed=-1), ["shuffle", "--seed", "-1"]),
    (lambda q: q.rate([GOOD], jobs=0), ["rate", "--batch", "--jobs", "0"]),
    (lambda q: q.convert(GOOD, "pdf"), ["convert", "--to", "pdf"]),
    (lambda q: q.convert([GOOD], "sdk"), ["convert", "--batch", "--to", "sdk"]),
]


@pytest.mark.parametrize("call, arguments", BAD_OPTIONS, ids=[" ".join(a) for _, a in BAD_OPTIONS])
def test_a_bad_option_raises_the_command_lines_message(quillion, call, arguments):
    done = run_cli(arguments, GOOD + "\n", check=False)
    assert done.returncode == 2
    with pytest.raises(ValueError) as raised:
        call(quillion)
    assert str(raised.value) == done.stderr.strip().removeprefix("quillion-cli: ")


def test_a_format_that_cannot_hold_the_puzzle_refuses_it(quillion):
    with pytest.raises(ValueError, match="cannot hold"):
        quillion.convert(data_text("formats/letters-16x16.txt"), "sdk", box="4x4")
    with pytest.raises(ValueError, match="holds 3 puzzles"):
        quillion.convert(data_text("formats/collection.sdm"), "sdk")
    with pytest.raises(ValueError, match="states box size 3x2"):
        quillion.read(data_text("formats/tall-boxes.fpuzzles.json"), box="3x3")


@pytest.mark.parametrize("puzzles", [[GOOD, 81], [None], b"1234"])
def test_a_puzzle_that_is_no_text_raises_type_error(quillion, puzzles):
    with pytest.raises(TypeError):
        quillion.solve(puzzles)


def test_reduce_takes_sat_or_basic(quillion):
    with pytest.raises(ValueError, match="method"):
        quillion.reduce(GOOD, method="fast")


@pytest.mark.parametrize("box, rules, level", [("2x2", (), "extreme"), ("2x2", ("nc",), "easy")])
def test_a_generation_that_cannot_succeed_raises_runtime_error_with_the_reason(quillion, box, rules, level):
    arguments = ["generate", "--box", box, *("--" + rule for rule in rules), "--level", level, "--seed", "1"]
    done = run_cli(arguments, check=False)
    assert done.returncode == 1 and done.stdout == ""
    with pytest.raises(RuntimeError) as raised:
        quillion.generate(box=box, rules=rules, level=level, seed=1)
    assert str(raised.value) == done.stderr.strip().removeprefix("quillion-cli: ")
