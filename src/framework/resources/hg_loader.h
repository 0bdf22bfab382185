#pragma once

#include <memory>
#include <string>

#include "platform/scene/routine.h"
#include "platform/widgets/picture_loader.h"

namespace sweetspot {

// The game's picture loader. It shows cached textures, and pictures from the web, a GIF by its
// first frame. A request that fails gives no answer; an answer that is no picture is a failure.
class HGLoader final : public PictureLoader {
 private:
  void LoadExternal() override;
  void ShowOrFail(std::shared_ptr<const Texture> texture);
  static Routine Fetch(Handle<HGLoader> loader, std::string url);
};

}  // namespace sweetspot
