#pragma once
#include <functional>
#include <string>

namespace velmor::test {

// Makes a FIFO at `path`; false when it cannot be made.
bool MakeFifo(const std::string& path);

// Runs `work` and waits for it a few seconds. A reader that opens a FIFO without a writer
// blocks for ever: when `work` has not returned by then, the FIFO is opened for writing and
// closed, which lets such an open go on, and false is returned, so that a test fails
// instead of hanging.
bool FinishesWithoutBlocking(const std::string& fifo, const std::function<void()>& work);

}  // namespace velmor::test
