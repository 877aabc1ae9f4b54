#include "call_stop.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace py = pybind11;

namespace quillion::python {

void RunStoppable(CallStop& stop, const std::function<void()>& work) {
  std::exception_ptr failure;
  std::optional<py::error_already_set> raised;
  {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    auto guarded = [&] {
      const BellTicker ticker(stop.Bell(), kBellTick);
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex);
        done = true;
      }
      ended.notify_all();
    };
    const py::gil_scoped_release released;
    std::thread worker;
    try {
      worker = std::thread(guarded);
    } catch (const std::system_error&) {
      guarded();  // no thread to be had: the work here, without a look at the signals
    }
    std::unique_lock lock(mutex);
    while (!ended.wait_for(lock, kBellTick, [&] { return done; })) {
      if (raised) continue;
      lock.unlock();
      {
        const py::gil_scoped_acquire acquired;
        if (PyErr_CheckSignals() != 0) {
          raised.emplace();  // takes the exception the handler raised
          stop.Request();
        }
      }
      lock.lock();
    }
    lock.unlock();
    if (worker.joinable()) worker.join();
  }
  if (raised) throw std::move(*raised);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quillion::python
