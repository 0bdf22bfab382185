/*
 * Shows a package's picture or one loaded by a subclass, keeping its proportions.
 */
#include "platform/widgets/picture_loader.h"

#include "platform/scene/drawing/texture.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {

void PictureLoader::SetUrl(std::string url) {
  if (url == url_) return;
  // Stored before loading, so that LoadExternal can read it; setting a failed URL again does not
  // retry it.
  url_ = std::move(url);
  cutout_ = {};
  failed_ = false;
  if (url_.empty()) return;
  if (!url_.starts_with(WidgetPackage::kUrlScheme)) {
    LoadExternal();
    return;
  }

  std::optional<Cutout> cutout = WidgetFactory::Inst().FindCutout(url_);
  if (!cutout) {
    ReportFailure();
    return;
  }
  cutout_ = std::move(*cutout);
}

void PictureLoader::ShowTexture(std::shared_ptr<const Texture> texture) {
  if (!texture) {
    ReportFailure();
    return;
  }
  // Read before the texture is moved from below.
  const Vec2 size(texture->Width(), texture->Height());
  cutout_ = {.texture = std::move(texture), .size = size};
  failed_ = false;
}

void PictureLoader::ReportFailure() {
  cutout_ = {};
  failed_ = true;
}

void PictureLoader::Paint(const Painter& painter) const {
  // Nothing to show has size 0, which would divide by zero.
  if (cutout_.size.x <= 0 || cutout_.size.y <= 0) return;
  const Vec2 room = Size() / cutout_.size;
  // The tighter side decides: 200 x 100 in 100 x 100 becomes 100 x 50.
  const Vec2 fitted = cutout_.size * glm::min(room.x, room.y);
  painter.DrawCutout(cutout_, {(Size() - fitted) / 2.0f, (Size() + fitted) / 2.0f});
}

}  // namespace sweetspot
