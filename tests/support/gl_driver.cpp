/*
 * Turns off the search for leaks, here by a flag and in started programs by ASAN_OPTIONS.
 */
#include "support/gl_driver.h"

#include <cstdlib>
#include <string>

#include "support/environment.h"

namespace {

bool forgiven = false;

}  // namespace

void sweetspot::ForgiveGlDriverLeaks() { forgiven = true; }

sweetspot::Subscription sweetspot::ForgiveGlDriverLeaksOfPrograms() {
  const char* options = std::getenv("ASAN_OPTIONS");
  // Options already there stay in front: "verbosity=1" becomes "verbosity=1:detect_leaks=0".
  return ChangeEnvironment(
      {{"ASAN_OPTIONS", (options ? std::string(options) + ":" : "") + "detect_leaks=0"}});
}

// LeakSanitizer asks this as the process ends.
extern "C" int __lsan_is_turned_off() { return forgiven; }
