// quillion-sat: the default external SAT solver of the workbench, a thin
// program over the CaDiCaL library.
//
//   quillion-sat FILE
//
// Reads the DIMACS CNF formula in FILE and answers on standard output in the
// conventions of the SAT competitions:
//
//   s SATISFIABLE                          exit code 10
//   v 1 -2 3 ... -729 0                    the whole model on one line
//   c Total wall clock time (in seconds) : 0.012
//
//   s UNSATISFIABLE                        exit code 20
//
// Every variable from 1 to the count of the problem line is in the model. A
// variable that occurs in no clause, or only negated, comes out negative: that
// keeps the assignment a model, and the reader of the answer takes every
// positive literal for a digit. Errors (a missing or malformed file) go to
// standard error with exit code 1. SIGTERM ends the program at once.
//
// Only the variables that occur are handed to CaDiCaL, renumbered densely, so
// that a formula of few clauses over many declared variables stays small.
// Every run is a fresh process, so the program is kept quick to start: no
// large buffer is touched before it is needed, and it is linked statically.
//
// Counts in the problem line that no formula of the workbench can have are
// refused before anything is allocated for them, and so is a clause beyond
// the declared count.

#include <fcntl.h>
#include <unistd.h>

#include <cadical.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The workbench's formulas: one variable per cell and digit of a grid of at
// most 441 x 441 cells, and at most 40 million clauses, to which each "Find
// different solution" adds one blocking clause.
constexpr long long kMaxVariables = 441LL * 441 * 441;
constexpr long long kMaxClauses = 50'000'000;

// Reads a file in large chunks, one character at a time.
class Scanner {
 public:
  explicit Scanner(int fd) : fd_(fd), buffer_(new char[kSize]) {}

  // The next character, or -1 at the end (or -2 on a read error).
  int Next() {
    if (pos_ == size_ && !Refill()) return error_ ? -2 : -1;
    const int ch = static_cast<unsigned char>(buffer_[pos_++]);
    if (ch == '\n') ++line_;
    return ch;
  }
  int Peek() {
    if (pos_ == size_ && !Refill()) return error_ ? -2 : -1;
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  long Line() const { return line_; }
  int ErrorNumber() const { return error_; }

 private:
  bool Refill() {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_.get(), kSize);
      if (n > 0) {
        pos_ = 0;
        size_ = static_cast<std::size_t>(n);
        return true;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      return false;
    }
  }

  // Left uninitialised: a small formula touches few of its pages.
  static constexpr std::size_t kSize = 1 << 20;
  int fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0, size_ = 0;
  long line_ = 1;
  int error_ = 0;
};

// A buffered writer on standard output.
class Output {
 public:
  Output() : buffer_(new char[kSize]) {}
  ~Output() { Flush(); }
  void Put(char ch) {
    if (size_ == kSize) Flush();
    buffer_[size_++] = ch;
  }
  void Put(const char* text) {
    while (*text != '\0') Put(*text++);
  }
  void PutInt(long long value) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", value);
    if (size_ + static_cast<std::size_t>(n) > kSize) Flush();
    std::memcpy(buffer_.get() + size_, digits, static_cast<std::size_t>(n));
    size_ += static_cast<std::size_t>(n);
  }
  void Flush() {
    std::fwrite(buffer_.get(), 1, size_, stdout);
    std::fflush(stdout);
    size_ = 0;
  }

 private:
  static constexpr std::size_t kSize = 1 << 20;
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;
};

struct Formula {
  long long declaredVars = 0;
  long long declaredClauses = 0;
  // Per declared variable: its dense number for CaDiCaL (0 when it occurs in no
  // clause), and whether it occurs positively.
  std::vector<int> dense;
  std::vector<bool> positive;
};

class Reader {
 public:
  Reader(const char* path, Scanner& in, CaDiCaL::Solver& solver) : path_(path), in_(in), solver_(solver) {}

  // Reads the whole formula into the solver; on failure writes why to err.
  bool Read(Formula& f, std::string& err) {
    SkipCommentsAndBlanks();
    if (!ReadHeader(f, err)) return false;
    long long clauses = 0;
    bool inClause = false;
    for (;;) {
      SkipBlanks();
      const int ch = in_.Peek();
      if (ch == -1) break;
      if (ch == -2) return Fail(err, std::strerror(in_.ErrorNumber()));
      if (ch == 'c' && !inClause) {
        SkipLine();
        continue;
      }
      long long lit = 0;
      if (!ReadNumber(lit)) return Fail(err, "expected a literal");
      if (lit == 0) {
        if (++clauses > f.declaredClauses) {
          return Fail(err, "more than the " + std::to_string(f.declaredClauses) + " clauses declared");
        }
        solver_.add(0);
        inClause = false;
        continue;
      }
      const long long var = lit < 0 ? -lit : lit;
      if (var > f.declaredVars) return Fail(err, "literal " + std::to_string(lit) + " beyond the declared variables");
      int& dense = f.dense[static_cast<std::size_t>(var)];
      if (dense == 0) dense = ++denseCount_;
      if (lit > 0) f.positive[static_cast<std::size_t>(var)] = true;
      solver_.add(lit < 0 ? -dense : dense);
      inClause = true;
    }
    if (inClause) return Fail(err, "the last clause has no closing 0");
    if (clauses != f.declaredClauses) {
      return Fail(err, std::to_string(f.declaredClauses) + " clauses declared, " + std::to_string(clauses) + " found");
    }
    return true;
  }

 private:
  bool Fail(std::string& err, const std::string& why) {
    err = std::string(path_) + ":" + std::to_string(in_.Line()) + ": " + why;
    return false;
  }

  void SkipBlanks() {
    for (int ch = in_.Peek(); ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; ch = in_.Peek()) in_.Next();
  }
  void SkipLine() {
    for (int ch = in_.Next(); ch >= 0 && ch != '\n'; ch = in_.Next()) {
    }
  }
  void SkipCommentsAndBlanks() {
    for (;;) {
      SkipBlanks();
      if (in_.Peek() != 'c') return;
      SkipLine();
    }
  }

  bool ReadNumber(long long& value) {
    bool negative = false;
    if (in_.Peek() == '-') {
      negative = true;
      in_.Next();
    }
    int ch = in_.Peek();
    if (ch < '0' || ch > '9') return false;
    value = 0;
    while (ch >= '0' && ch <= '9') {
      value = value * 10 + (ch - '0');
      if (value > INT32_MAX) return false;
      in_.Next();
      ch = in_.Peek();
    }
    if (ch >= 0 && ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') return false;
    if (negative) value = -value;
    return true;
  }

  bool Expect(const char* word) {
    for (const char* p = word; *p != '\0'; ++p) {
      if (in_.Next() != *p) return false;
    }
    return true;
  }

  bool ReadHeader(Formula& f, std::string& err) {
    if (!Expect("p") || !SkipSpaces() || !Expect("cnf") || !SkipSpaces() || !ReadNumber(f.declaredVars) ||
        !SkipSpaces() || !ReadNumber(f.declaredClauses) || f.declaredVars < 0 || f.declaredClauses < 0) {
      return Fail(err, "expected the problem line \"p cnf <variables> <clauses>\"");
    }
    if (f.declaredVars > kMaxVariables || f.declaredClauses > kMaxClauses) {
      return Fail(err, "the problem line declares " + std::to_string(f.declaredVars) + " variables and " +
                           std::to_string(f.declaredClauses) + " clauses; no formula of the workbench has more than " +
                           std::to_string(kMaxVariables) + " variables or " + std::to_string(kMaxClauses) + " clauses");
    }
    f.dense.assign(static_cast<std::size_t>(f.declaredVars) + 1, 0);
    f.positive.assign(static_cast<std::size_t>(f.declaredVars) + 1, false);
    return true;
  }

  bool SkipSpaces() {
    if (in_.Peek() != ' ' && in_.Peek() != '\t') return false;
    while (in_.Peek() == ' ' || in_.Peek() == '\t') in_.Next();
    return true;
  }

  const char* path_;
  Scanner& in_;
  CaDiCaL::Solver& solver_;
  int denseCount_ = 0;
};

void WriteModel(const Formula& f, CaDiCaL::Solver& solver, Output& out) {
  out.Put("s SATISFIABLE\nv");
  for (long long var = 1; var <= f.declaredVars; ++var) {
    const int dense = f.dense[static_cast<std::size_t>(var)];
    const bool value = dense != 0 && f.positive[static_cast<std::size_t>(var)] && solver.val(dense) > 0;
    out.Put(' ');
    out.PutInt(value ? var : -var);
  }
  out.Put(" 0\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGTERM, SIG_DFL);  // even when started with it ignored
  const auto start = std::chrono::steady_clock::now();
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillion-sat FILE (a formula in DIMACS CNF)\n");
    return 1;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "quillion-sat: cannot open %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }

  CaDiCaL::Solver solver;
  solver.set("quiet", 1);  // standard output carries the answer only
  // CaDiCaL's options for satisfiable formulas, and no chronological
  // backtracking: on hard 25x25 puzzles together they shorten both the search
  // for the solution and the proof that no other one exists by a third or more.
  solver.configure("sat");
  solver.set("chrono", 0);
  solver.set("profile", 0);  // no clock readings around every phase
  Formula formula;
  std::string err;
  {
    Scanner in(fd);
    Reader reader(argv[1], in, solver);
    const bool ok = reader.Read(formula, err);
    ::close(fd);
    if (!ok) {
      std::fprintf(stderr, "quillion-sat: %s\n", err.c_str());
      return 1;
    }
  }

  const int result = solver.solve();
  Output out;
  out.Put("c quillion-sat over CaDiCaL ");
  out.Put(CaDiCaL::Solver::version());
  out.Put("\n");
  if (result == 10) {
    WriteModel(formula, solver, out);
  } else if (result == 20) {
    out.Put("s UNSATISFIABLE\n");
  } else {
    out.Put("s UNKNOWN\n");
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char timing[96];
  std::snprintf(timing, sizeof timing, "c Total wall clock time (in seconds) : %.3f\n", seconds);
  out.Put(timing);
  out.Flush();
  return result == 10 || result == 20 ? result : 0;
}
