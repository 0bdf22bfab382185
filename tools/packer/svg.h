#pragma once

#include "packer/content_folder.h"
#include "platform/core/bitmap.h"

namespace sweetspot {

// Draws the picture at `scale` pixels a unit of its width and height (or else of its view box),
// rounded to whole pixels. Clear pixels next to painted ones take their colour, so that filtering
// leaves no dark fringe. Several threads may draw at once.
Bitmap RasterizeSvg(const ContentFile& svg, float scale = 1);

}  // namespace sweetspot
