#pragma once
// Waits for a condition that another thread or process makes true, looking
// again every millisecond; false if it is still not true after the limit,
// which only a hang reaches.
#include <chrono>
#include <thread>

namespace test_support {

template <class Condition>
bool wait_for(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test_support
