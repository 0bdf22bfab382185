#pragma once

#include <memory>
#include <string>

#include "platform/widgets/cutout.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// Shows the picture behind a URL, fitted into the widget's size and centred.
class PictureLoader : public Widget {
 public:
  const std::string& Url() const { return url_; }
  // Drops what it shows and loads the new URL, unless that is empty or the same as before.
  void SetUrl(std::string url);
  // Null while it shows nothing.
  const Texture* ShownTexture() const { return cutout_.texture.get(); }
  Vec2 NaturalSize() const { return cutout_.size; }
  bool HasFailed() const { return failed_; }

 protected:
  // Asked for a Url() that does not begin with "ui://". It answers with ShowTexture or
  // ReportFailure, at once, later or never. This one always fails.
  virtual void LoadExternal() { ReportFailure(); }
  void ShowTexture(std::shared_ptr<const Texture> texture);
  void ReportFailure();

  void Paint(const Painter& painter) const override;

 private:
  std::string url_;
  Cutout cutout_;
  bool failed_ = false;
};

}  // namespace sweetspot
