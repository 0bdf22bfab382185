#include <gmock/gmock.h>

#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using Assets = RuntimeTest;

TemplateData Fence() {
  const MeshData triangle{.positions = {Vec3(0), kUp, kRight},
                          .colors = std::vector(3, Color(1, 0, 0, 1)),
                          .indices = {0, 1, 2}};
  NodeData pole{.name = "pole", .parent = 0, .position = kForward};
  pole.meshViews.push_back({.mesh = 0, .material = {"", "wood"}});
  NodeData hidden = pole;
  hidden.active = false;
  return {.nodes = {{.name = "fence", .camera = Lens{.fieldOfView = 45}}, pole, pole, hidden},
          .meshes = {triangle}};
}

Bytes FenceBundle() {
  BundleWriter writer("yard");
  writer.Add("fence", Fence());
  writer.Add("wood", MaterialData{.floats = {{"grain", 3}}});
  return writer.Finish();
}

TEST_F(Assets, CopiesOfATemplateOutliveItsBundleAndCanBeCombined) {
  auto bundle = Bundle::FromMemory(FenceBundle());
  bundle->Load<Template>("fence")->SetLocalScale(Vec3(0.7f));
  SceneObject& fence = bundle->Load<Template>("fence")->Instantiate(kUp);
  bundle.reset();
  EXPECT_EQ(fence.LocalScale(), Vec3(0.7f));
  EXPECT_EQ(Camera::Main()->lens.fieldOfView, 45);

  CombineStatic(fence);
  const MeshView& batch = fence.Get<MeshView>();
  EXPECT_EQ(batch.SharedMaterial()->FloatOr("grain", 0), 3);
  EXPECT_EQ(batch.SharedMesh()->Data().indices.size(), 6u);
  EXPECT_EQ(batch.SharedMesh()->Data().colors[5], Color(1, 0, 0, 1));
  EXPECT_NEAR(batch.SharedMesh()->LocalBounds().min.z, 1, 1e-5);
}

TEST_F(Assets, DamagedBytesAreRefusedOrHarmless) {
  const Bytes asset = EncodeAsset(Fence());
  for (std::size_t length = 0; length < asset.size(); ++length) {
    EXPECT_THROW(DecodeAsset(ByteView(asset).first(length)), std::runtime_error) << length;
  }

  const Bytes whole = FenceBundle();
  EXPECT_EQ(whole, FenceBundle());
  int refused = 0;
  for (std::size_t i = 0; i < whole.size(); i += 3) {
    Bytes damaged = whole;
    damaged[i] ^= 0x55;
    const auto bundle = Bundle::FromMemory(damaged);
    refused += !bundle;
    if (bundle) bundle->Load<Template>("fence")->Instantiate();
  }
  EXPECT_GT(refused, 0);
  EXPECT_EQ(errors.Take("Cannot read a bundle"), refused);
}

}  // namespace
}  // namespace sweetspot
