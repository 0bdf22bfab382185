#pragma once

#include <string>

#include "platform/widgets/cutout.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// A picture of a package, stretched to the widget's size.
class Picture : public Widget {
 public:
  const std::string& Url() const { return url_; }
  // Throws when no package has such a picture. An empty URL shows nothing.
  void SetUrl(std::string url);
  Vec2 NaturalSize() const { return cutout_.size; }
  void SetFlip(bool x, bool y) { flip_ = {x ? -1 : 1, y ? -1 : 1}; }

 protected:
  void Paint(const Painter& painter) const override;

 private:
  std::string url_;
  Cutout cutout_;
  Vec2 flip_{1};
};

}  // namespace sweetspot
