#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "platform/device/image_codec.h"

#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/bundle_check.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/assets/zip_archive.h"
#include "platform/scene/scene.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ThrowsMessage;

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

// The fence stored with `number` where `place` puts it, as no encoder would store it.
Bytes FenceWith(const std::function<void(TemplateData& fence, float number)>& place, float number) {
  constexpr float kMark = 4321.5f;
  TemplateData fence = Fence();
  place(fence, kMark);
  Bytes stored = EncodeAsset(fence);
  const auto mark = std::bit_cast<std::array<std::uint8_t, 4>>(kMark);
  std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(number),
                    std::ranges::search(stored, mark).begin());
  return stored;
}

TEST(AssetCodec, NumbersThatPutAModelOutOfSightAreRefusedBothWays) {
  using Place = std::function<void(TemplateData&, float)>;
  const Place places[] = {
      [](TemplateData& fence, float number) { fence.nodes[1].position.y = number; },
      [](TemplateData& fence, float number) { fence.meshes[0].positions[2].z = number; },
      [](TemplateData& fence, float number) { fence.nodes[0].camera->farDistance = number; },
  };
  const float numbers[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), 1e38f, -2e6f};
  for (const Place& place : places) {
    for (const float number : numbers) {
      SCOPED_TRACE(number);
      const std::string fault = fmt::format("holds the number {}", number);
      TemplateData fence = Fence();
      place(fence, number);
      EXPECT_THAT([&] { EncodeAsset(fence); }, ThrowsMessage<std::runtime_error>(fault));
      EXPECT_THAT([&] { DecodeAsset(FenceWith(place, number)); },
                  ThrowsMessage<std::runtime_error>(fault));
    }
    // The bound itself is a number like any other.
    EXPECT_NO_THROW(DecodeAsset(FenceWith(place, -1e6f)));
  }
}

// A bundle "yard" of the fence and a picture of it.
Bytes YardWith(const TextureData& picture) {
  BundleWriter writer("yard");
  writer.Add("fence", Fence());
  writer.Add("photo.png", picture);
  return writer.Finish();
}

TEST(BundleCheck, NamesWhatALoadWouldMissOrRefuse) {
  const Bytes png = EncodePng({2, 1, Bytes(8, 255)});
  const auto picture = [&](const std::function<void(Bytes&)>& change, int width = 2) {
    TextureData data{width, 1, false, png};
    change(data.image);
    return YardWith(data);
  };
  const auto asIs = [](Bytes&) {};
  struct Case {
    Bytes bundle;
    std::string name;
    std::string asset;
    std::string fault;  // none for a bundle that loads whole
  };
  const Case cases[] = {
      {picture(asIs), "yard", "fence", ""},
      {picture(asIs), "field", "fence", "the bundle calls itself \"yard\""},
      {picture(asIs), "yard", "gate", "the bundle holds no gate"},
      {ZipArchive::Write({{"fence", EncodeAsset(Fence())}}), "yard", "fence",
       "the archive is no bundle"},
      {ZipArchive::Write({{".name", ToBytes("yard")}, {"fence", {1, 0}}}), "yard", "fence",
       "the asset fence is cut or malformed"},
      {ZipArchive::Write(
           {{".name", ToBytes("yard")},
            {"fence", FenceWith([](TemplateData& fence, float x) { fence.nodes[1].position.x = x; },
                                std::numeric_limits<float>::quiet_NaN())}}),
       "yard", "fence", "the asset fence holds the number nan"},
      {picture(asIs, 3), "yard", "fence", "the picture photo.png is 2x1, not 3x1"},
      {picture([](Bytes& image) { image.resize(image.size() - 5); }), "yard", "fence",
       "the picture photo.png is cut short"},
      {picture([](Bytes& image) { image[43] ^= 1; }), "yard", "fence",
       "the picture photo.png is damaged"},
      {picture([](Bytes& image) { image.push_back(0); }), "yard", "fence",
       "the picture photo.png goes on past its end"},
      {picture([](Bytes& image) { image[1] = 'J'; }), "yard", "fence",
       "the picture photo.png is no PNG"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    if (test.fault.empty()) {
      EXPECT_EQ(CheckBundle(test.bundle, test.name, test.asset), std::nullopt);
    } else {
      EXPECT_THAT([&] { CheckBundle(test.bundle, test.name, test.asset); },
                  testing::ThrowsMessage<std::runtime_error>(test.fault));
    }
  }
  Bytes cut = picture(asIs);
  cut.resize(cut.size() / 2);
  EXPECT_THAT([&] { CheckBundle(cut, "yard"); },
              testing::ThrowsMessage<std::runtime_error>("the archive is cut or corrupt"));
}

TEST(BundleCheck, GivesTheManifestThatItIsAskedFor) {
  const ManifestData manifest{.dependencies = {{"yard", {"shared"}}, {"shared", {}}}};
  BundleWriter writer("Android");
  writer.Add("AssetBundleManifest", manifest);
  const std::optional<ManifestData> read =
      CheckBundle(writer.Finish(), "Android", "AssetBundleManifest");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->dependencies, manifest.dependencies);
}

}  // namespace
}  // namespace sweetspot
