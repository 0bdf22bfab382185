/*
 * Encodes templates, pictures, sounds and manifests into bundles in memory, reads them back and
 * checks what survives cutting, flipped bytes and impossible numbers. A bundle is a zip archive of
 * encoded assets with an entry for its own name. The faults come out in two ways:
 * Bundle::FromMemory logs an error and returns null, while the codec, the archive reader and
 * CheckBundle throw. Assets that are loaded may point into the bundle's bytes, so several tests
 * follow who keeps those bytes alive.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include <gmock/gmock.h>
#include <zip.h>

#include "platform/device/image_codec.h"

#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/bundle_check.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/assets/zip_archive.h"
#include "platform/scene/drawing/texture.h"
#include "platform/scene/scene.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ThrowsMessage;

using Assets = RuntimeTest;

// A root with a camera and three poles that share one triangle, the last pole inactive. Parents
// are given as indices into the nodes. The material wood is only named here and has to come from
// the bundle.
TemplateData Fence() {
  const MeshData triangle{.positions = {Vec3(0), kUp, kRight},
                          .colors = std::vector(3, PackColor(Color(1, 0, 0, 1))),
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
  // The scale set on the loaded template shows up in the copy made from the second Load, so both
  // calls must give the same template.
  bundle->Load<Template>("fence")->SetLocalScale(Vec3(0.7f));
  SceneObject& fence = bundle->Load<Template>("fence")->Instantiate(kUp);
  bundle.reset();
  EXPECT_EQ(fence.LocalScale(), Vec3(0.7f));
  EXPECT_EQ(Camera::Main()->lens.fieldOfView, 45);

  CombineStatic(fence);
  const MeshView& batch = fence.Get<MeshView>();
  EXPECT_EQ(batch.SharedMaterial()->FloatOr("grain", 0), 3);
  // Two active poles of three indices each; the hidden one would make it 9.
  EXPECT_EQ(batch.SharedMesh()->Data().indices.size(), 6u);
  EXPECT_EQ(batch.SharedMesh()->Data().colors[5], PackColor(Color(1, 0, 0, 1)));
  // The batch lies in the fence's own space, where the poles stand at z 1. Had the fence's scale
  // crept in, this would be 0.7.
  EXPECT_NEAR(batch.SharedMesh()->LocalBounds().min.z, 1, 1e-5);
}

TEST_F(Assets, DamagedBytesAreRefusedOrHarmless) {
  const Bytes asset = EncodeAsset(Fence());
  for (std::size_t length = 0; length < asset.size(); ++length) {
    EXPECT_THROW(DecodeAsset(ByteView(asset).first(length)), std::runtime_error) << length;
  }

  const Bytes whole = FenceBundle();
  // Writing the same assets twice gives the same bytes.
  EXPECT_EQ(whole, FenceBundle());
  int refused = 0;
  for (std::size_t i = 0; i < whole.size(); i += 3) {
    Bytes damaged = whole;
    damaged[i] ^= 0x55;
    const auto bundle = Bundle::FromMemory(damaged);
    refused += !bundle;
    // A bundle that passes despite the flipped byte must still give a fence that can be copied.
    if (bundle) bundle->Load<Template>("fence")->Instantiate();
  }
  EXPECT_GT(refused, 0);
  // Each refusal logs exactly one error.
  EXPECT_EQ(errors.Take("Cannot read a bundle"), refused);
}

bool LiesWithin(ByteView part, ByteView whole) {
  // Unlike the built-in operator, std::less_equal also orders pointers into unrelated blocks of
  // memory, which is just what comes up when a part does not lie within.
  const std::less_equal<const std::uint8_t*> notAfter;
  return notAfter(whole.data(), part.data()) &&
         notAfter(part.data() + part.size(), whole.data() + whole.size());
}

Bytes Noise(std::size_t size) {
  // The fixed seed gives the same bytes at each call, so a test can call again for the expected
  // value. Such bytes hardly shrink when deflated.
  std::mt19937 random(3);
  Bytes noise(size);
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
  return noise;
}

TEST(ZipArchive, AnEntryThatDeflatingHardlyShrinksIsReadWhereItLiesOrNotAtAll) {
  const ZipArchive::Entries entries = {{"noise", Noise(1000)},
                                       {"words", ToBytes(std::string(1000, 'w'))}};
  const SharedBytes archive(ZipArchive::Write(entries));
  // The words shrink to almost nothing and the noise stays near 1000 bytes. Stored as they are,
  // the two would take more than 2000.
  EXPECT_LT(archive.size(), 1500u);
  const ZipArchive::SharedEntries read = ZipArchive::ReadInPlace(archive);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at("noise"), SharedBytes(entries.at("noise")));
  // The noise is stored undeflated, so the entry can point into the archive, while the words must
  // be inflated into memory of their own.
  EXPECT_TRUE(LiesWithin(read.at("noise"), archive));
  EXPECT_EQ(read.at("words"), SharedBytes(entries.at("words")));
  EXPECT_FALSE(LiesWithin(read.at("words"), archive));

  // A damaged byte anywhere is refused or changes nothing that is read.
  std::size_t refused = 0;
  for (std::size_t i = 0; i < archive.size(); ++i) {
    Bytes damaged(archive.begin(), archive.end());
    damaged[i] ^= 0x55;
    try {
      EXPECT_EQ(ZipArchive::ReadInPlace(SharedBytes(std::move(damaged))), read) << i;
    } catch (const std::runtime_error&) {
      ++refused;
    }
  }
  // Each of the 1000 noise bytes is covered by its entry's checksum, and some bytes of the zip
  // structure must be refused as well.
  EXPECT_GT(refused, 1000u);
}

// The archive as a tool that records more of each entry writes it: with a field of its own in each
// entry's header, which the archive's directory does not repeat.
Bytes WithFieldsInHeaders(const Bytes& archive) {
  // The source only borrows the archive's bytes, which must stay alive until it has been written
  // anew.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
  // Opening the archive hands the source over and closing it drops that reference. This second one
  // keeps the source readable afterwards, until zip_source_free below.
  zip_source_keep(source);
  zip_t* opened = zip_open_from_source(source, 0, nullptr);
  const std::uint8_t field[] = {1, 2, 3, 4, 5, 6, 7};
  for (zip_int64_t i = 0; i < zip_get_num_entries(opened, 0); ++i) {
    // ZIP_FL_LOCAL puts the field in the entry's header only and not in the directory.
    zip_file_extra_field_set(opened, i, 0xcafe, ZIP_EXTRA_FIELD_NEW, field, sizeof field,
                             ZIP_FL_LOCAL);
  }
  // Closing writes the changed archive back into the source, so its size can be asked for only
  // after this.
  EXPECT_EQ(zip_close(opened), 0);
  zip_stat_t written;
  zip_source_stat(source, &written);
  Bytes bytes(written.size);
  zip_source_open(source);
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  zip_source_free(source);
  return bytes;
}

TEST(ZipArchive, FieldsOfOtherToolsInTheHeadersAreSteppedOver) {
  const ZipArchive::Entries entries = {{"noise", Noise(1000)}};
  const SharedBytes archive(WithFieldsInHeaders(ZipArchive::Write(entries)));
  // The field's id and its length of 7, low byte first, show that the field really got in. With
  // them it takes 11 bytes, so a reader that trusted the directory for the header's length would
  // start the data 11 bytes too early.
  ASSERT_NE(std::ranges::search(archive, Bytes{0xfe, 0xca, 7, 0}).begin(), archive.end());
  const ZipArchive::SharedEntries read = ZipArchive::ReadInPlace(archive);
  EXPECT_EQ(read.at("noise"), SharedBytes(entries.at("noise")));
  EXPECT_TRUE(LiesWithin(read.at("noise"), archive));
}

TEST_F(Assets, APictureAndASoundKeepTheirBundlesFileRatherThanACopy) {
  const Bitmap photo{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  BundleWriter writer("yard");
  writer.Add("photo.png", TextureData{2, 1, false, EncodePng(photo)});
  writer.Add("song.mp3", SoundData{.length = 1, .encoded = Noise(4000)});
  auto file = std::make_shared<const Bytes>(writer.Finish());
  // Watches the file without keeping it. After the move below, the bundle and what is loaded from
  // it hold the only references.
  const std::weak_ptr<const Bytes> held = file;
  const ByteView whole = *file;
  auto bundle = Bundle::FromMemory(SharedBytes(std::move(file)));
  auto picture = bundle->Load<Texture>("photo.png");
  auto sound = bundle->Load<SoundClip>("song.mp3");
  bundle.reset();

  EXPECT_TRUE(LiesWithin(sound->Encoded(), whole));
  EXPECT_TRUE(std::ranges::equal(sound->Encoded(), Noise(4000)));
  sound.reset();
  // The sound and the bundle are gone, so the picture alone keeps the file, and it can still
  // decode its pixels from there.
  ASSERT_FALSE(held.expired());
  EXPECT_EQ(picture->Pixels().pixels, photo.pixels);
  picture.reset();
  EXPECT_TRUE(held.expired());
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
  // Besides the two that are not finite, 1e38 is finite but huge, and -2e6 is twice the bound on
  // the negative side.
  const float numbers[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), 1e38f, -2e6f};
  for (const Place& place : places) {
    for (const float number : numbers) {
      SCOPED_TRACE(number);
      const std::string fault = fmt::format("holds the number {}", number);
      TemplateData fence = Fence();
      place(fence, number);
      EXPECT_THAT([&] { EncodeAsset(fence); }, ThrowsMessage<std::runtime_error>(fault));
      // The decoder has to check for itself, since stored bytes need not come from this encoder.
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
  // Changes a copy of the 2x1 image; a width other than 2 makes the texture's claim disagree with
  // the image.
  const auto picture = [&](const std::function<void(Bytes&)>& change, int width = 2) {
    Bytes image = png;
    change(image);
    return YardWith({width, 1, false, std::move(image)});
  };
  const auto asIs = [](Bytes&) {};
  struct Case {
    Bytes bundle;
    std::string name;
    std::string asset;
    std::string fault;  // none for a bundle that loads whole
  };
  // The cut of 5 bytes only reaches into the 12 bytes of the end chunk, yet the picture is
  // refused. Byte 43 comes after the signature of 8 bytes, the header chunk of 25 and the next
  // chunk's length and type of 8, so flipping it breaks that chunk's checksum.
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
      // Only a manifest is handed back; a bundle that passes with another asset gives nullopt.
      EXPECT_EQ(CheckBundle(test.bundle, test.name, test.asset), std::nullopt);
    } else {
      EXPECT_THAT([&] { CheckBundle(test.bundle, test.name, test.asset); },
                  testing::ThrowsMessage<std::runtime_error>(test.fault));
    }
  }
  Bytes cut = picture(asIs);
  // A zip archive has its directory at the end, so half of it has none.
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
