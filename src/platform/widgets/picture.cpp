/*
 * Looks up a picture by its URL and paints it stretched and optionally mirrored.
 */
#include "platform/widgets/picture.h"

#include <stdexcept>

#include "platform/widgets/painter.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {

void Picture::SetUrl(std::string url) {
  if (url == url_) return;
  std::optional<Cutout> cutout = url.empty() ? Cutout{} : WidgetFactory::Inst().FindCutout(url);
  // Throws before anything is assigned, so the former picture and URL stay.
  if (!cutout) throw std::invalid_argument("There is no picture " + url);
  cutout_ = std::move(*cutout);
  url_ = std::move(url);
}

void Picture::Paint(const Painter& painter) const {
  // Mirrors about the middle: at width 100, x = 10 lands at 90.
  const Placement flipped = Placement::Turned(0, flip_).About(Size() / 2.0f);
  painter.Within(flipped).DrawCutout(cutout_, {{0, 0}, Size()});
}

}  // namespace sweetspot
