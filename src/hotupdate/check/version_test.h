#pragma once

#include <cstdint>
#include <memory>

#include "hotupdate/check/vo_upgrade.h"
#include "platform/scene/component.h"

namespace sweetspot {

class Container;
class Label;

// A screen for trying the version check by hand.
class VersionTest final : public Component {
 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  std::shared_ptr<VOUpgrade> checkStatus_ = std::make_shared<VOUpgrade>();
  std::int64_t frame_ = 0;
  Handle<Container> screen_;
  Handle<Label> statusLabel_;
  Handle<Label> frameLabel_;
};

}  // namespace sweetspot
