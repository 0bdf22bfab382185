#pragma once

#include <string>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/math.h"

namespace sweetspot {

// What a track sets on its object, and how it reads a key's value.
enum class TrackKind {
  Position,  // x, y, z: local
  Rotation,  // x, y, z: local Euler degrees, so 0 to 360 is a whole turn
  Scale,     // x, y, z: local
  Active,    // x: not 0; it holds until the next key
  Tint,      // the colour of the object's own drawables
  Alpha,     // x: the alpha of that colour
};

struct ClipKey {
  float time = 0;
  Vec4 value{0};
  // How the value gets here from the key before.
  Ease ease = Ease::Linear;
};

struct ClipTrack {
  // Child names from the player's object ("body/arm"); empty for that object itself.
  std::string path;
  TrackKind kind = TrackKind::Position;
  // At least one, in order of time. The first and the last value hold before and after them.
  std::vector<ClipKey> keys;
};

struct Clip {
  std::string name;
  // In seconds.
  float length = 0;
  bool loops = false;
  std::vector<ClipTrack> tracks;
};

// The clips of one player.
struct ClipSet {
  std::vector<Clip> clips;
  // May be empty.
  std::string defaultClip;
  // Whether the default clip starts whenever the player begins to run.
  bool autoPlay = false;
};

}  // namespace sweetspot
