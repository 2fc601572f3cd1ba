#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velmor {

class JobControl;

// The memory that the items of batches hold together, so that more workers do not mean more
// memory without end: before an item reads a file or makes a picture it reserves the bytes,
// and waits while they do not fit beside what the others hold. A reservation that does not
// fit is granted all the same when no other item that holds memory is still running (each
// of them waits too), so that one always goes on: an item larger than the whole budget is
// made alone. An item's first reservation also waits while `running` items already hold
// memory: workers beyond what the processor runs at once would only slow the others down,
// and a cancel waits for every item under way.
class MemoryBudget {
 public:
  MemoryBudget(uint64_t limit, int running) : limit_(limit), running_(running) {}
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

  // The budget of every batch of the program: kWorkersMemory, one running item per hardware
  // thread.
  static MemoryBudget& Shared();

  uint64_t Held() const;

 private:
  friend class MemoryLease;

  // Grants `bytes` to a lease that holds `held` already; waits while they do not fit and
  // others may still give memory back. False when `job` was cancelled during the wait.
  bool Reserve(uint64_t bytes, uint64_t held, const JobControl* job);
  // Gives back everything a lease held.
  void Release(uint64_t held);

  const uint64_t limit_;
  const int running_;
  mutable std::mutex mutex_;
  std::condition_variable roomMade_;
  uint64_t held_ = 0;       // guarded by mutex_, as is the count below
  int runningHolders_ = 0;  // leases that hold memory and are not waiting
};

// What the pictures of all workers may hold together: enough for several large photographs
// at once, while a picture larger than that is still made, alone.
inline constexpr uint64_t kWorkersMemory = uint64_t{512} << 20;

// One item of a batch on this thread: ReserveMemory counts against `budget` while the lease
// lives, and everything is given back when it goes. A lease made while another lives on the
// same thread (work nested in an item) leaves the counting to the outer one.
class MemoryLease {
 public:
  MemoryLease(MemoryBudget& budget, const JobControl* job);
  ~MemoryLease();
  MemoryLease(const MemoryLease&) = delete;
  MemoryLease& operator=(const MemoryLease&) = delete;

 private:
  friend bool ReserveMemory(uint64_t bytes);
  bool Reserve(uint64_t bytes);

  MemoryBudget& budget_;
  const JobControl* job_;
  MemoryLease* outer_;
  uint64_t held_ = 0;
};

// Reserves `bytes` for the item running on this thread before they are allocated, waiting
// for room as MemoryBudget says. True at once when no item runs on this thread; false when
// the item's job was cancelled while it waited (the caller then gives up the allocation).
bool ReserveMemory(uint64_t bytes);

}  // namespace velmor
