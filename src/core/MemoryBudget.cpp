/*
 * Makes a thread wait until the bytes it is about to use fit beside what other items hold. A
 * MemoryLease puts itself in a thread-local pointer, where ReserveMemory finds it and passes the
 * request to the budget. The lease's destructor returns the whole sum and wakes the waiting
 * threads.
 */
#include "core/MemoryBudget.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/JobControl.h"

namespace velmor {

namespace {

thread_local MemoryLease* currentLease = nullptr;

// How often a waiting worker looks whether its job was cancelled.
constexpr auto kCancelPoll = std::chrono::milliseconds(50);

}  // namespace

MemoryBudget& MemoryBudget::Shared() {
  static MemoryBudget budget(kWorkersMemory, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  return budget;
}

uint64_t MemoryBudget::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

bool MemoryBudget::Reserve(uint64_t bytes, uint64_t held, const JobControl* job) {
  std::unique_lock lock(mutex_);
  const bool holder = held > 0;
  if (holder) --runningHolders_;  // while it waits it gives nothing back
  bool granted = true;
  // With a limit of 100 and 80 held, a request for 30 waits as long as another holder runs; with
  // none running it is granted and 110 are held.
  while ((held_ + bytes > limit_ || (!holder && runningHolders_ >= running_)) && runningHolders_ > 0) {
    if (job && job->Cancelled()) {
      granted = false;
      break;
    }
    // The timeout also catches what nobody signals: a cancel, or a holder that began to wait and
    // so lowered runningHolders_.
    roomMade_.wait_for(lock, kCancelPoll);
  }
  if (granted) held_ += bytes;
  // A refused holder is counted again too, because it keeps its earlier bytes until Release.
  if (holder || (granted && bytes > 0)) ++runningHolders_;
  return granted;
}

void MemoryBudget::Release(uint64_t held) {
  if (held == 0) return;
  {
    std::lock_guard lock(mutex_);
    held_ -= held;
    --runningHolders_;
  }
  roomMade_.notify_all();
}

MemoryLease::MemoryLease(MemoryBudget& budget, const JobControl* job)
    : budget_(budget), job_(job), outer_(currentLease) {
  if (!outer_) currentLease = this;
}

MemoryLease::~MemoryLease() {
  if (outer_) return;
  budget_.Release(held_);
  currentLease = nullptr;
}

bool MemoryLease::Reserve(uint64_t bytes) {
  if (!budget_.Reserve(bytes, held_, job_)) return false;
  held_ += bytes;
  return true;
}

bool ReserveMemory(uint64_t bytes) {
  MemoryLease* lease = currentLease;
  return !lease || bytes == 0 || lease->Reserve(bytes);
}

}  // namespace velmor
