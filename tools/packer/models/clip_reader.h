#pragma once

#include "packer/models/paint_box.h"
#include "packer/models/skeleton.h"
#include "platform/scene/motion/clip.h"

namespace sweetspot {

// The "clips" of the node at the top of the skeleton. Its "limbs" are baked into them, and bent
// into place in the skeleton.
ClipSet ReadClips(const Source& node, Skeleton& skeleton, const PaintBox& paints);

}  // namespace sweetspot
