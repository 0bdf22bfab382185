#pragma once

#include "platform/core/bitmap.h"

namespace sweetspot::Screenshot {

// The screen of a headless run as it stands. It needs no display, and throws when there is no
// OpenGL either.
Bitmap Take();

}  // namespace sweetspot::Screenshot
