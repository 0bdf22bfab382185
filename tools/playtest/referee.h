#pragma once

#include <mutex>
#include <string>

#include "playtest/driver.h"

namespace sweetspot {

// Watches a run. After the step in which something happens that never should, it throws from the
// driver: a logged error, negative gold, too much energy, a save that does not load again.
class Referee {
 public:
  explicit Referee(Driver& driver);

  // Also reads the save file, which it otherwise does every few seconds.
  void Check();

 private:
  void AfterStep();

  std::mutex mutex_;
  std::string loggedError_;
  Subscription log_;
  Subscription steps_;
};

}  // namespace sweetspot
