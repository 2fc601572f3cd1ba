/*
 * Checks how threads share a limited amount of memory. A MemoryLease ties the thread that makes it
 * to a budget; ReserveMemory takes no budget itself, so the lease has to exist first on the same
 * thread. An amount that does not fit waits until other leases end or the job is cancelled, and
 * the end of a lease gives back all it held.
 */
#include "core/MemoryBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "core/JobControl.h"
#include "core/OrderedWorkers.h"

namespace velmor {
namespace {

constexpr uint64_t kLimit = 100;

TEST(MemoryBudget, AReservationThatDoesNotFitWaitsUntilAnotherItemGivesBack) {
  MemoryBudget budget(kLimit, 8);
  std::atomic<bool> granted{false};
  // Optional, so that the lease can be ended by hand while the second thread waits: 80 + 50 is
  // over 100, and 50 fits only after the reset.
  std::optional<MemoryLease> first;
  first.emplace(budget, nullptr);
  ASSERT_TRUE(ReserveMemory(80));
  std::thread second([&] {
    const MemoryLease lease(budget, nullptr);
    granted = ReserveMemory(50);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(granted) << "granted beside the first item's memory";
  first.reset();
  second.join();
  EXPECT_TRUE(granted);
  EXPECT_EQ(budget.Held(), 0u);
}

TEST(MemoryBudget, AnItemLargerThanTheBudgetGoesAlone) {
  MemoryBudget budget(kLimit, 8);
  const MemoryLease lease(budget, nullptr);
  // 300 is over the limit, but nothing else is held, so waiting could never help.
  EXPECT_TRUE(ReserveMemory(3 * kLimit));
  EXPECT_TRUE(ReserveMemory(kLimit));  // more for the same item: nobody else can give back
  EXPECT_EQ(budget.Held(), 4 * kLimit);
}

TEST(MemoryBudget, WithoutALeaseNothingIsCountedOrWaitedFor) {
  EXPECT_TRUE(ReserveMemory(uint64_t{1} << 62));
  EXPECT_EQ(MemoryBudget::Shared().Held(), 0u);
}

TEST(MemoryBudget, HoldersThatAllWaitDoNotBlockEachOther) {
  MemoryBudget budget(kLimit, 8);
  std::atomic<int> arrived{0}, done{0};
  const auto item = [&](uint64_t first) {
    const MemoryLease lease(budget, nullptr);
    ReserveMemory(first);
    // Both threads must hold their first part, 60 + 30 = 90, before either asks for more. Without
    // this meeting point one could finish early and the mutual wait would not arise.
    ++arrived;
    while (arrived < 2) std::this_thread::yield();
    ReserveMemory(50);  // fits beside neither: each waits for the other
    ++done;
  };
  std::thread a(item, 60), b(item, 30);
  a.join();
  b.join();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(budget.Held(), 0u);
}

TEST(MemoryBudget, AWaitEndsWhenTheJobIsCancelled) {
  MemoryBudget budget(kLimit, 8);
  const MemoryLease holder(budget, nullptr);
  ASSERT_TRUE(ReserveMemory(kLimit));
  JobControl job;
  // -1 stands for a thread that never got an answer, so that it is not mistaken for a refusal.
  std::atomic<int> answer{-1};
  std::thread waiting([&] {
    const MemoryLease lease(budget, &job);
    answer = ReserveMemory(1) ? 1 : 0;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  job.Cancel();
  waiting.join();
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(budget.Held(), kLimit);
}

TEST(MemoryBudget, NoMoreItemsRunThanTheBudgetAllows) {
  MemoryBudget budget(kLimit, 2);
  std::atomic<int> holding{0}, most{0};
  std::vector<std::thread> items;
  for (int i = 0; i < 6; ++i) {
    items.emplace_back([&] {
      const MemoryLease lease(budget, nullptr);
      // Six items need only 12 of the 100, so it is the limit of 2 items that holds them back
      // here.
      ReserveMemory(1);
      const int now = ++holding;
      int seen = most;
      // Raises `most` to `now`. A failed exchange loads the current value into `seen`, so the loop
      // ends once another thread has stored one at least as large.
      while (now > seen && !most.compare_exchange_weak(seen, now)) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ReserveMemory(1);  // more for a running item does not count as another item
      --holding;
    });
  }
  for (std::thread& item : items) item.join();
  EXPECT_EQ(most, 2);
}

TEST(MemoryBudget, WorkersOfABatchTakeTurnsForMemoryThatFitsOnlyOnce) {
  std::atomic<int> holding{0}, most{0};
  RunOrdered(
      8, 8,
      [&](int, int) {
        // Two such amounts exceed kWorkersMemory by 2. No lease is made here: the workers of
        // RunOrdered have to bring one on the shared budget, or several items would run side by
        // side.
        ASSERT_TRUE(ReserveMemory(kWorkersMemory / 2 + 1));
        const int now = ++holding;
        int seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --holding;
      },
      [](int) {});
  EXPECT_EQ(most, 1);
  EXPECT_EQ(MemoryBudget::Shared().Held(), 0u);
}

}  // namespace
}  // namespace velmor
