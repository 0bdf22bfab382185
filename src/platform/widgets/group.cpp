/*
 * Lines up a group's visible members on each Advance, once a row gap is set.
 */
#include "platform/widgets/group.h"

#include <vector>

#include "platform/widgets/container.h"

namespace sweetspot {

void Group::Advance() {
  if (!rowGap_ || !Parent()) return;
  std::vector<Widget*> members;
  // Starts one gap short, since n members have n - 1 gaps: widths 10 and 20 with gap 5 give 35.
  float width = -*rowGap_;
  for (Widget* sibling : Parent()->Children()) {
    if (sibling->OwningGroup() != this || !sibling->IsVisible()) continue;
    members.push_back(sibling);
    width += sibling->Size().x + *rowGap_;
  }

  float left = Position().x - width / 2;
  for (Widget* member : members) {
    member->SetTopLeft({left, member->TopLeft().y});
    left += member->Size().x + *rowGap_;
  }
}

}  // namespace sweetspot
