#pragma once
#include <functional>

namespace velmor {

// One worker per hardware thread, at least one: what a batch uses unless told otherwise.
int DefaultWorkerCount();

// Runs a batch of `count` items on `workers` threads (no more than there are items; fewer
// than one means DefaultWorkerCount). `work(index, worker)` does item `index` on worker
// `worker`, 0 to workers - 1, so that each worker can keep objects of its own; items are
// taken in ascending order. `report(index)` follows for every item in ascending order, one at
// a time, as soon as the item and all items before it are done, so that progress and
// messages come as from a single pass whichever item finishes first. With one worker all runs
// on the calling thread. Returns when every item is done and reported.
void RunOrdered(int count, int workers, const std::function<void(int index, int worker)>& work,
                const std::function<void(int index)>& report);

}  // namespace velmor
