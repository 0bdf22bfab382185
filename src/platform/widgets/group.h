#pragma once

#include <optional>

#include "platform/widgets/widget.h"

namespace sweetspot {

// Lends its visibility, alpha and offset to the widgets that name it with SetGroup. They are its
// siblings, not its children.
class Group : public Widget {
 public:
  // Keeps the members side by side in child order, `gap` apart and centred on the group's x.
  void SetRow(float gap) { rowGap_ = gap; }

 protected:
  void Advance() override;

 private:
  std::optional<float> rowGap_;
};

}  // namespace sweetspot
