#include <stdexcept>

#include "entry.h"
#include "game/player/save_format.h"

// A save is refused in the way that the game expects, or it survives being saved again.
void sweetspot::Fuzz(ByteView input) {
  Bytes saved;
  try {
    saved = SaveFormat::Encode(SaveFormat::Decode(input));
  } catch (const std::runtime_error&) {
    return;
  }
  Require(SaveFormat::Encode(SaveFormat::Decode(saved)) == saved);
}
