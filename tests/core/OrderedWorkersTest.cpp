#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/OrderedWorkers.h"

namespace velmor {
namespace {

TEST(OrderedWorkersTest, ReportsInItemOrderWhenItemsFinishOutOfOrder) {
  constexpr int kItems = 40;
  constexpr int kWorkers = 4;
  std::mutex mutex;
  std::condition_variable changed;
  int finished = 0;  // items other than 0 that are done
  std::vector<std::atomic<bool>> busy(kWorkers);
  std::vector<int> reports;
  std::atomic<bool> overlap{false};
  RunOrdered(
      kItems, kWorkers,
      [&](int index, int worker) {
        if (busy[worker].exchange(true)) overlap = true;  // a worker's own objects are never shared
        std::unique_lock lock(mutex);
        if (index == 0) {
          // The first item ends only after three later ones (or gives up after a while).
          changed.wait_for(lock, std::chrono::seconds(5), [&] { return finished >= 3; });
        } else {
          ++finished;
          changed.notify_all();
        }
        busy[worker] = false;
      },
      [&](int index) { reports.push_back(index); });
  EXPECT_FALSE(overlap);
  std::vector<int> expected;
  for (int i = 0; i < kItems; ++i) expected.push_back(i);
  EXPECT_EQ(reports, expected);
}

TEST(OrderedWorkersTest, WorkerCountsAndEmptyBatches) {
  const struct {
    int count, workers, largestWorker;
  } cases[] = {
      {3, 8, 2},  // no more workers than items
      {5, 1, 0},
      {0, 4, -1},
  };
  for (const auto& c : cases) {
    std::atomic<int> largest{-1};
    std::atomic<int> items{0};
    RunOrdered(
        c.count, c.workers,
        [&](int, int worker) {
          ++items;
          for (int seen = largest; worker > seen && !largest.compare_exchange_weak(seen, worker);) {
          }
          // Keep each item long enough for every worker to take one.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        },
        [](int) {});
    EXPECT_EQ(items, c.count);
    EXPECT_LE(largest, c.largestWorker) << c.count << " items, " << c.workers << " workers";
  }
  EXPECT_GE(DefaultWorkerCount(), 1);
}

}  // namespace
}  // namespace velmor
