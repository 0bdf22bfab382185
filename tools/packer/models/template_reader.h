#pragma once

#include "packer/models/paint_box.h"
#include "platform/scene/assets/template_data.h"

namespace sweetspot {

// The template whose root node is `root`, which is called `name` unless it says otherwise.
TemplateData ReadTemplate(const Source& root, const std::string& name, const PaintBox& paints);

}  // namespace sweetspot
