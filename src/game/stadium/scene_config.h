#pragma once

#include <optional>
#include <vector>

#include "platform/scene/atmosphere.h"
#include "platform/scene/component.h"

namespace sweetspot {

class MeshView;
struct ComponentSetup;

// Carries a stadium's fog and baked light, and gives them to the scene when the stadium starts.
// Template properties, each optional, with objects named by their paths from the root:
//   "mFogInfo"          {fog, fogMode (1 linear, 2 exponential, 3 squared), fogColor,
//                        fogStartDistance, fogEndDistance, fogDensity}
//   "mLightMapInfo"     {mLightMapMode, mLightMapColorList: [texture],
//                        mRendererList: [{mRenderer, mLightMapIndex, mLightMapOffsetScale}]}
//   "mStaticBatchList"  [object], each merged into as few meshes as can be
class SceneConfig final : public Component {
 public:
  struct RendererInfo {
    Handle<MeshView> mRenderer;
    int mLightMapIndex = -1;
    Vec4 mLightMapOffsetScale{1, 1, 0, 0};
  };

  struct LightMapInfo {
    Lightmaps lightmaps;
    std::vector<RendererInfo> mRendererList;
  };

  SceneConfig() = default;
  explicit SceneConfig(const ComponentSetup& setup);

  // Records the scene's fog and lightmaps as they are now.
  void SaveSceneInfo();
  void SetSceneInfo();

  Fog mFogInfo;
  std::optional<LightMapInfo> mLightMapInfo;
  std::vector<Handle<SceneObject>> mStaticBatchList;

 private:
  void OnStart() override { SetSceneInfo(); }
};

}  // namespace sweetspot
