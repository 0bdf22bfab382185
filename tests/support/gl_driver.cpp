#include "support/gl_driver.h"

namespace {

bool forgiven = false;

}  // namespace

void sweetspot::ForgiveGlDriverLeaks() { forgiven = true; }

// LeakSanitizer asks this as the process ends.
extern "C" int __lsan_is_turned_off() { return forgiven; }
