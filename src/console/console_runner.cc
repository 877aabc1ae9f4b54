#include "console/console_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "console/command_line.h"

namespace quillion {

namespace {

using Clock = std::chrono::steady_clock;

// After the program has exited, how long output of programs it left behind is
// still read before they are killed, and how long after that at most.
constexpr std::chrono::milliseconds kLeftoverGrace{1000};
constexpr int kPollMillis = 50;

// A file descriptor closed on destruction.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// A pipe whose two ends lie above the standard descriptors and are closed on exec.
bool MakePipe(Fd& readEnd, Fd& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    if (ends[i] <= 2) {
      const int moved = ::fcntl(ends[i], F_DUPFD_CLOEXEC, 3);
      ::close(ends[i]);
      ends[i] = moved;
    }
  }
  readEnd.Reset(ends[0]);
  writeEnd.Reset(ends[1]);
  return readEnd.IsOpen() && writeEnd.IsOpen();
}

// The program's path: argv0 itself when it names a path, else the first
// executable file of that name on PATH. Looked up before the child is made,
// since the child may only make system calls.
std::optional<std::string> ProgramPath(const std::string& argv0) {
  if (argv0.find('/') != std::string::npos) return argv0;
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + argv0;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// What the child needs between its start and exec, and where it leaves the
// errno of a failed step. The child shares this program's memory until exec.
struct ChildStart {
  const char* path;
  char* const* argv;
  int outFd;
  int errFd;
  pid_t parent;
  volatile int error;
};

// In the child, before exec: no handler of this program may run in it (it
// shares the memory), so every caught signal goes back to its default action
// before signals are unblocked; then its own process group, killed when this
// program dies, standard input from /dev/null, the pipes as standard output
// and error. Only system calls, as in a child of vfork.
int ExecChild(void* arg) {
  ChildStart& start = *static_cast<ChildStart*>(arg);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction old {};
    if (sig == SIGKILL || sig == SIGSTOP || ::sigaction(sig, nullptr, &old) != 0) continue;
    if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) ::sigaction(sig, &byDefault, nullptr);
  }
  // These at their default action even when ignored here (this program
  // ignores SIGXFSZ to report a file-size limit as an error).
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD, SIGXFSZ}) ::sigaction(sig, &byDefault, nullptr);
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != start.parent) ::_exit(127);  // this program is already gone
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (devNull < 0 || ::dup2(devNull, 0) < 0 || ::dup2(start.outFd, 1) < 0 || ::dup2(start.errFd, 2) < 0) {
    start.error = errno;
    ::_exit(127);
  }
  ::execv(start.path, start.argv);
  start.error = errno;
  ::_exit(127);
}

// Starts the program; returns its pid, or 0 with error set. The child is
// made as posix_spawn makes it (sharing the memory, this thread waiting
// until it has called exec), which is several times cheaper than fork for a
// program of some size; posix_spawn itself cannot tie the child's life to
// this program's.
pid_t Spawn(const std::vector<std::string>& argv, int outFd, int errFd, int& error) {
  const std::optional<std::string> path = ProgramPath(argv[0]);
  if (!path) {
    error = ENOENT;
    return 0;
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ChildStart start{path->c_str(), args.data(), outFd, errFd, ::getpid(), 0};
  constexpr std::size_t kStackSize = 64 << 10;
  std::unique_ptr<std::max_align_t[]> stack(new std::max_align_t[kStackSize / sizeof(std::max_align_t)]);
  // All signals blocked until the child has put its handlers back to their defaults.
  sigset_t all, previous;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &previous);
  const pid_t pid =
      ::clone(ExecChild, reinterpret_cast<char*>(stack.get()) + kStackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
  const int cloneError = errno;
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (pid < 0) {
    error = cloneError;
    return 0;
  }
  if (start.error != 0) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    error = start.error;
    return 0;
  }
  return pid;
}

// Reads once from a ready pipe, keeping at most limit bytes in into; closes
// the pipe at its end. Returns whether bytes beyond the limit came.
bool Drain(Fd& fd, std::string& into, std::size_t limit) {
  char chunk[65536];
  const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
  if (n > 0) {
    const std::size_t room = limit - std::min(limit, into.size());
    into.append(chunk, std::min(room, static_cast<std::size_t>(n)));
    return static_cast<std::size_t>(n) > room;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN))
    fd.Close();  // end of the stream; a failed read counts as the end too
  return false;
}

bool HasExited(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

}  // namespace

void RunningProgram::Terminate() {
  terminateRequested_.store(true);
  SignalGroup(SIGTERM);
}

void RunningProgram::Publish(pid_t pid) {
  std::lock_guard lock(signalMutex_);
  pid_.store(pid);
}

void RunningProgram::Withdraw() {
  std::lock_guard lock(signalMutex_);
  pid_.store(0);
}

void RunningProgram::SignalGroup(int sig) {
  std::lock_guard lock(signalMutex_);
  const pid_t pid = pid_.load();
  if (pid > 0) ::kill(-pid, sig);
}

// Watches one started program until it has ended and both pipes are drained.
class ProgramWatch {
 public:
  ProgramWatch(RunningProgram& program, pid_t pid, Fd& out, Fd& err, OutputLimits limits, ConsoleResult& result)
      : program_(program), pid_(pid), out_(out), err_(err), limits_(limits), result_(result) {
    pidFd_.Reset(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  }

  void Run() {
    program_.Publish(pid_);
    while (!(exited_ && !out_.IsOpen() && !err_.IsOpen())) {
      if (!Escalate()) break;
      WaitForActivity();
      if (!exited_ && HasExited(pid_)) {
        exited_ = true;
        exitSeen_ = Clock::now();
        pidFd_.Close();
      }
    }
    out_.Close();
    err_.Close();
    program_.Withdraw();
    Reap();
  }

 private:
  // Blocks until a pipe has data or ends, the program exits, or the poll interval passes.
  void WaitForActivity() {
    pollfd fds[3];
    int count = 0;
    Fd* sources[2] = {nullptr, nullptr};
    for (Fd* fd : {&out_, &err_}) {
      if (!fd->IsOpen()) continue;
      sources[count] = fd;
      fds[count++] = {fd->Get(), POLLIN, 0};
    }
    const int pipes = count;
    if (!exited_ && pidFd_.IsOpen()) fds[count++] = {pidFd_.Get(), POLLIN, 0};
    // Without a process descriptor the exit is only seen by asking, so ask often.
    const int timeout = (pipes == 0 && !pidFd_.IsOpen()) ? 5 : kPollMillis;
    if (::poll(fds, static_cast<nfds_t>(count), timeout) <= 0) return;
    for (int i = 0; i < pipes; ++i) {
      if (fds[i].revents == 0) continue;
      if (sources[i] == &err_) {
        Drain(err_, result_.err, limits_.err);
      } else if (Drain(out_, result_.out, limits_.out)) {
        // No answer is that long: stop the program instead of reading on.
        result_.outputCut = true;
        program_.SignalGroup(SIGKILL);
        out_.Close();
      }
    }
  }

  // Terminate requests and programs left behind. False: stop waiting for the pipes.
  bool Escalate() {
    const Clock::time_point now = Clock::now();
    if (program_.TerminateRequested() && !exited_) {
      if (!terminateSeen_) {
        terminateSeen_ = now;
        program_.SignalGroup(SIGTERM);  // the request may have come before the pid was published
      } else if (!killed_ && now - *terminateSeen_ >= kTerminateGrace) {
        program_.SignalGroup(SIGKILL);
        killed_ = true;
      }
    }
    if (exited_ && (out_.IsOpen() || err_.IsOpen())) {
      // The program has ended, but something it started still holds a pipe.
      if (!leftoversKilled_ && now - exitSeen_ >= kLeftoverGrace) {
        program_.SignalGroup(SIGKILL);
        leftoversKilled_ = true;
      } else if (leftoversKilled_ && now - exitSeen_ >= 2 * kLeftoverGrace) {
        return false;  // a process outside the group keeps the pipe open: give up on it
      }
    }
    return true;
  }

  void Reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result_.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
    result_.terminated = program_.TerminateRequested();
  }

  RunningProgram& program_;
  const pid_t pid_;
  Fd& out_;
  Fd& err_;
  const OutputLimits limits_;
  ConsoleResult& result_;
  Fd pidFd_;
  bool exited_ = false;
  bool killed_ = false;
  bool leftoversKilled_ = false;
  Clock::time_point exitSeen_;
  std::optional<Clock::time_point> terminateSeen_;
};

ConsoleResult RunConsoleProgram(const std::vector<std::string>& argv, RunningProgram& program, OutputLimits limits) {
  ConsoleResult result;
  if (argv.empty()) {
    result.startError = "empty command";
    return result;
  }
  Fd outRead, outWrite, errRead, errWrite;
  if (!MakePipe(outRead, outWrite) || !MakePipe(errRead, errWrite)) {
    result.startError = std::strerror(errno);
    return result;
  }
  int error = 0;
  const pid_t pid = Spawn(argv, outWrite.Get(), errWrite.Get(), error);
  outWrite.Close();  // only the program holds the write ends now: its exit ends the streams
  errWrite.Close();
  if (pid == 0) {
    result.startError = std::strerror(error);
    return result;
  }
  result.started = true;
  ProgramWatch(program, pid, outRead, errRead, limits, result).Run();
  return result;
}

ConsoleResult RunConsoleProgram(std::string_view commandLine, RunningProgram& program) {
  return RunConsoleProgram(SplitCommandLine(commandLine), program);
}

}  // namespace quillion
