#pragma once
#include <functional>

namespace velmor {

class JobControl;

// One worker per hardware thread, at least one: what a batch uses unless told otherwise.
int DefaultWorkerCount();

// Runs a batch of `count` items on `workers` threads (no more than there are items; fewer
// than one means DefaultWorkerCount). `work(index, worker)` does item `index` on worker
// `worker`, 0 to workers - 1, so that each worker can keep objects of its own; items are
// taken in ascending order. `report(index)` follows for every item in ascending order, one at
// a time, as soon as the item and all items before it are done, so that progress and
// messages come as from a single pass whichever item finishes first. With one worker all runs
// on the calling thread. Returns when every item is done and reported.
// Each item runs under a MemoryLease of the shared budget, so that the memory of all workers
// together is bounded: a worker waits for room before it reads or makes a picture, and gives
// up the wait when `job` (may be null) is cancelled. RunOrdered is not called from an item.
void RunOrdered(int count, int workers, const std::function<void(int index, int worker)>& work,
                const std::function<void(int index)>& report, const JobControl* job = nullptr);

}  // namespace velmor
