/*
 * Threads draw item numbers from a shared counter and work on them side by side, and one thread at
 * a time passes finished items to the report in order. The calling thread is worker 0 and joins
 * the others before it returns.
 */
#include "core/OrderedWorkers.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/MemoryBudget.h"

namespace velmor {

int DefaultWorkerCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void RunOrdered(int count, int workers, const std::function<void(int index, int worker)>& work,
                const std::function<void(int index)>& report, const JobControl* job) {
  if (count <= 0) return;
  workers = std::min(workers < 1 ? DefaultWorkerCount() : workers, count);
  std::atomic<int> next{0};
  std::mutex mutex;
  std::vector<bool> done(count, false);  // guarded by mutex, as are the two below
  int reported = 0;
  bool reporting = false;
  const auto run = [&](int worker) {
    for (int index; (index = next.fetch_add(1)) < count;) {
      {
        // The lease ends before the report, so a slow report holds no memory back from other
        // items.
        const MemoryLease lease(MemoryBudget::Shared(), job);
        work(index, worker);
      }
      std::unique_lock lock(mutex);
      done[index] = true;
      // One worker at a time reports; the others leave the items they finish to it.
      if (reporting) continue;
      reporting = true;
      // If item 1 is done before item 0, nothing is reported yet; the worker that finishes 0 then
      // reports 0 and 1.
      while (reported < count && done[reported]) {
        const int item = reported++;
        // Others can mark items done during the report; the condition is tested again under the
        // lock, so none is missed.
        lock.unlock();
        report(item);
        lock.lock();
      }
      reporting = false;
    }
  };
  std::vector<std::thread> threads;
  for (int worker = 1; worker < workers; ++worker) threads.emplace_back(run, worker);
  run(0);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace velmor
