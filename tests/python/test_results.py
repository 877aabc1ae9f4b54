"""The results against independent truth: solution counts and solutions
known beforehand, grids checked against the rules by the tests' own code,
and what one command says checked by another."""
import pytest

from conftest import data_rows, data_text, digits_of, follows_rules

COUNTED = [row[0].split(":") for row in data_rows("9x9-solution-counts.txt")]


def test_solve_tells_unique_multiple_and_none_as_the_counts_say(quillion):
    puzzles = [row[0] for row in COUNTED]
    for (puzzle, count, *solution), found in zip(COUNTED, quillion.solve(puzzles)):
        expected = {"0": "unsolvable", "1": "unique"}.get(count, "multiple")
        assert found.status == expected, puzzle
        if solution:
            assert found.grid == solution[0]
        if found.status == "multiple":
            assert follows_rules(found.cells, 3, 3)
            assert all(g in (0, c) for g, c in zip(digits_of(puzzle), found.cells))


@pytest.mark.parametrize("rule", ["x", "p", "w", "nc"])
def test_variant_solutions_are_the_known_ones(quillion, rule):
    rows = [row for row in data_rows("variant-puzzles-9x9.txt") if row[0] == rule]
    found = quillion.solve([row[1] for row in rows], rules=[rule])
    for row, solution in zip(rows, found):
        assert solution.status == ("unique" if row[2] == "1" else "multiple")
        if row[2] == "1":
            assert solution.grid == row[3]
        assert follows_rules(solution.cells, 3, 3, (rule,))


def test_rating_is_its_hardest_step_and_score_their_sum(quillion):
    puzzles = [row[1] for row in data_rows("9x9-se-bands-sample.txt")[::10]]
    for rating in quillion.rate(puzzles):
        assert rating.verdict == "rated"
        values = [round(step.value * 10) for step in rating.steps]
        assert rating.score == sum(values)
        if not rating.by_search:
            hardest = max(values)
            assert round(rating.rating * 10) == hardest
            assert rating.deciding == rating.steps[values.index(hardest)].technique
        assert rating.line.startswith(f"{rating.rating:.1f}{'+' if rating.by_search else ''}\t{rating.level}\t")


def test_rating_has_the_patterns_game_triple(quillion):
    # SE 1.2.1.3 gives this puzzle of diabolical.txt 7.2/7.1/6.6: its first step is a chain.
    rating = quillion.rate("...8..7......7..194.7..265.1....9....24.3.97....6....1.539..1.484..6......2..5...")
    assert rating.triple == "7.2/7.1/6.6"


def test_rating_of_puzzles_that_are_not_rated(quillion):
    none, several = (next(row[0] for row in COUNTED if row[1] == count) for count in ("0", "3"))
    verdicts = [r.verdict for r in quillion.rate([none, several])]
    assert verdicts == ["unsolvable", "multiple"]


def test_hint_is_the_first_step_of_the_rating_and_knows_solved_and_wrong_grids(quillion):
    puzzle, _, solution = next(row for row in COUNTED if row[1] == "1")
    wrong = solution[:-2] + solution[-1] + solution[-2]
    step = quillion.hint(puzzle).step
    assert step == quillion.rate(puzzle).steps[0]
    assert step.changed and step.line
    assert [h.outcome for h in quillion.hint([solution, wrong])] == ["solved", "no solution"]


def test_reduce_keeps_a_unique_puzzle_within_the_givens(quillion):
    grid = COUNTED[0][2]
    for method in ("sat", "basic"):
        reduced = quillion.reduce(grid, method=method, seed=4)
        kept = digits_of(reduced.puzzle)
        assert reduced.givens == sum(1 for d in kept if d) < 81
        assert all(d in (0, g) for d, g in zip(kept, digits_of(grid)))
        assert quillion.solve(reduced.puzzle).grid == grid
    # A puzzle without a solution comes back as it was, with the reason as a note.
    none = next(row[0] for row in COUNTED if row[1] == "0")
    kept = quillion.reduce(none, seed=4)
    assert kept.puzzle == none and "no solution" in kept.note


def test_generated_puzzles_are_unique_distinct_and_rate_as_made(quillion):
    made = quillion.generate(5, level="medium", seed=21)
    assert len({g.puzzle for g in made}) == 5
    assert all(s.status == "unique" for s in quillion.solve([g.puzzle for g in made]))
    for generated, rating in zip(made, quillion.rate([g.puzzle for g in made])):
        assert generated.level == rating.level == "Medium"
        assert (generated.rating, generated.score, generated.deciding) == (rating.rating, rating.score,
                                                                            rating.deciding)


def test_a_seed_repeats_and_another_differs(quillion):
    puzzle = COUNTED[0][0]
    assert quillion.shuffle(puzzle, seed=8) == quillion.shuffle(puzzle, seed=8) != quillion.shuffle(puzzle, seed=9)
    assert quillion.solve(quillion.shuffle(puzzle, seed=8)).status == "unique"


# fixture, box, rules, givens, candidates kept, a note
READS = [
    ("formats/sudocue.sdk", (3, 3), (), 18, False, ("author", "Quillion tests")),
    ("formats/diagonals.fpuzzles.json", (3, 3), ("x",), None, True, ("title", "Diagonals")),
    ("formats/tall-boxes.fpuzzles.json", (3, 2), ("p",), None, False, ("title", "Tall boxes")),
    ("formats/windows.fpuzzles-link.txt", (3, 3), ("w",), None, False, None),
    ("formats/candidates.ss", (3, 3), (), None, True, None),
    ("formats/letters-16x16.txt", (4, 4), (), None, False, None),
]


@pytest.mark.parametrize("fixture, box, rules, givens, candidates, note", READS, ids=[r[0] for r in READS])
def test_read_states_the_shape_rules_and_notes(quillion, fixture, box, rules, givens, candidates, note):
    options = {"box": "4x4"} if box == (4, 4) else {}
    (puzzle,) = quillion.read(data_text(fixture), **options)
    assert (puzzle.box, puzzle.rules) == (box, rules)
    assert len(puzzle.grid) == len(puzzle.givens) == puzzle.size ** 2
    assert all(g in (0, d) for g, d in zip(puzzle.givens, puzzle.grid))
    if givens is not None:
        assert sum(1 for g in puzzle.givens if g) == givens
    assert bool(puzzle.candidates) == candidates
    if note:
        assert puzzle.notes[note[0]] == note[1]
    assert digits_of(puzzle.line) == list(puzzle.grid)


@pytest.mark.parametrize("to", ["sdk", "sdm", "ss", "sukaku", "candidates", "hodoku", "opensudoku", "1gsudoku",
                                "fpuzzles", "fpuzzles-link"])
def test_every_format_reads_back_as_the_puzzle(quillion, to):
    assert set(quillion.FORMATS) >= {to, "letters"}
    (puzzle,) = quillion.read(data_text("formats/sudocue.sdk"))
    (back,) = quillion.read(quillion.convert(puzzle.line, to))
    assert (back.box, back.rules, back.givens) == (puzzle.box, puzzle.rules, puzzle.givens)


def test_letters_hold_a_grid_of_16_and_a_variant_travels_in_fpuzzles(quillion):
    (big,) = quillion.read(data_text("formats/letters-16x16.txt"), box="4x4")
    (back,) = quillion.read(quillion.convert(big.line, "letters", box="4x4"), box="4x4")
    assert back.grid == big.grid
    (x,) = quillion.read(quillion.convert(COUNTED[0][0], "fpuzzles", rules="x"))
    assert x.rules == ("x",)


def test_a_collection_reads_whole_and_converts_into_one_document(quillion):
    puzzles = quillion.read(data_text("formats/collection.sdm"))
    assert len(puzzles) == 3
    document = quillion.convert(data_text("formats/collection.sdm"), "opensudoku")
    assert [p.line for p in quillion.read(document)] == [p.line for p in puzzles]


def test_convert_names_what_the_format_leaves_out(quillion):
    with pytest.warns(UserWarning, match="cannot hold the candidates of 3 cells"):
        document = quillion.convert(data_text("formats/candidates.ss"), "sdk")
    assert quillion.read(document)[0].candidates == ()
