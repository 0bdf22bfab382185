/*
 * Draws small scenes and widget trees on a screen of 64 by 96 pixels and checks the colours that
 * come back. The fixture supplies the camera, a blue background and the light, so blue at a pixel
 * means that nothing was drawn there. A screenshot shows the scene as it stands at that moment, so
 * tests may change something and look again without a step in between; steps are needed only to
 * move clips on. The picture tests also compare whole screenshots byte by byte, to show that what
 * was drawn earlier leaves no trace.
 */
#include <gmock/gmock.h>

#include "platform/device/image_codec.h"
#include "platform/render/screenshot.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/drawing/texture.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "platform/widgets/font.h"
#include "platform/widgets/label.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/ui_root.h"
#include "support/device_test.h"
#include "support/gl_driver.h"

namespace sweetspot {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Alpha is left out of the comparison, and 0.02 allows about 5 of the 255 steps of a channel.
MATCHER_P(Shows, color, "") { return glm::distance(Vec3(arg), Vec3(color)) < 0.02f; }

class Rendering : public DeviceTest {
 protected:
  Rendering() {
    ForgiveGlDriverLeaks();
    device.SetScreen({64, 96});
    SceneObject::Create().Add<Camera>().lens.background = kBlue;
    // The sun shines along the view, straight onto a Square that has not been turned, which
    // therefore shows 0.25 + 0.5 = 0.75 of its colour.
    Scene::Current().lighting = {
        .ambient = Color(0.25f), .sun = Color(0.5f), .sunDirection = kForward};
  }

  // A square of side 2 that faces -z.
  static SceneObject& Square(const Vec3& position, const Color& color,
                             const MaterialStyle& style = {}) {
    SceneObject& object = SceneObject::Create();
    object.SetLocalPosition(position);
    MeshView& view = object.Add<MeshView>();
    // The order of the indices decides which side is drawn and the normals decide how it is lit,
    // so both must face -z. Change one without the other and the square vanishes or loses the sun.
    view.OwnMesh().Set({.positions = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}},
                        .normals = std::vector(4, -kForward),
                        .colors = std::vector(4, PackColor(color)),
                        .indices = {0, 1, 2, 0, 2, 3}});
    view.OwnMaterial().style = style;
    return object;
  }

  static Color PixelAt(int x, int y) {
    const Bitmap picture = Screenshot::Take();
    // Rows run from the top of the screen down, four bytes to a pixel. The point must lie on the
    // screen, since the index is not checked.
    const std::uint8_t* pixel = &picture.pixels[4 * (y * picture.width + x)];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
  }
};

TEST_F(Rendering, TurningSquareLosesTheSunAndThenShowsItsBack) {
  const ClipTrack turn{"", TrackKind::Rotation, {{0, Vec4(0)}, {3, Vec4(0, 180, 0, 0)}}};
  const auto clips = std::make_shared<ClipSet>(ClipSet{.clips = {{"turn", 3, false, {turn}}}});
  Square({0, 1.5f, 5}, kRed).Add<ClipPlayer>(clips).Play("turn");
  EXPECT_THAT(PixelAt(32, 24), Shows(kRed * 0.75f));
  // The mirror image of the point above, which would be red if the picture came out upside down.
  EXPECT_THAT(PixelAt(32, 72), Shows(kBlue));
  Step(60);
  // After 60 steps, one second of the three, the square has turned by 60 degrees. The cosine is
  // 0.5, so it shows 0.25 + 0.5 * 0.5 = 0.5 of its red.
  EXPECT_THAT(PixelAt(32, 24), Shows(kRed * 0.5f));
  Step(120);
  // At 180 degrees the back faces the camera and is not drawn.
  EXPECT_THAT(PixelAt(32, 24), Shows(kBlue));
}

TEST_F(Rendering, NearerThingsCoverFartherOnesThroughGlassAndFog) {
  // The things are created from near to far, so drawing them simply in that order would put the
  // white square on top. The glass has to be blended over the red one behind it.
  Square({0, 0, 4}, Color(0, 1, 0, 0.5f), {.lit = false, .blend = Blend::Alpha, .fog = false});
  Square({0, 0, 50}, kRed, {.lit = false}).SetLocalScale(Vec3(3));
  Square({0, 0, 60}, Color(1), {.lit = false}).SetLocalScale(Vec3(9));
  EXPECT_THAT(PixelAt(32, 48), Shows(Color(0.5f, 0.5f, 0, 1)));

  Scene::Current().fog = {.enabled = true, .color = kBlue, .start = 0, .end = 100};
  // The red square at distance 50 of 100 is half fogged to (0.5, 0, 0.5). The glass takes no fog,
  // and its half of green over that gives (0.25, 0.5, 0.25).
  EXPECT_THAT(PixelAt(32, 48), Shows(Color(0.25f, 0.5f, 0.25f, 1)));
}

TEST_F(Rendering, ModelInTheUiLiesBetweenTheWidgetsAndIsClippedWithThem) {
  const auto add = [](Container& parent, Vec2 position, Vec2 size, const Color& color) -> Shape& {
    Shape& shape = Widget::Make<Shape>();
    shape.SetPosition(position);
    shape.SetSize(size);
    shape.SetFillColor(color);
    parent.AddChild(shape);
    return shape;
  };
  Container& window = Widget::Make<Container>();
  window.SetSize({64, 60});
  window.SetClips(true);
  add(UiRoot::Inst(), {0, 0}, {64, 96}, Color(1));
  UiRoot::Inst().AddChild(window);
  SceneObject& model = Square({0, 0, 5}, kRed, {.lit = false});
  // The side of 2 becomes 48, more than the 20 of the shape that carries the model, so the model
  // sticks out of it. The shape's own fill is transparent.
  model.SetLocalScale(Vec3(24));
  add(window, {22, 38}, {20, 20}, Color(0)).SetModel(model);
  add(UiRoot::Inst(), {0, 0}, {20, 96}, kGreen);

  // This point lies above the shape, which begins at y 38, so the model is not cut to its shape.
  // The next is covered by the green strip, added after the window, and the last lies below the
  // window's edge at y 60, where the white backdrop shows.
  EXPECT_THAT(PixelAt(32, 30), Shows(kRed));
  EXPECT_THAT(PixelAt(14, 30), Shows(kGreen));
  EXPECT_THAT(PixelAt(32, 66), Shows(Color(1)));
}

// A picture four pixels wide that fills the screen's height: red above row 80, green below, so
// that its last rows go up in a band of their own.
class TallPicture : public PictureLoader {
 public:
  static Bitmap Picture() {
    Bitmap picture{4, 96, {}};
    for (int row = 0; row < picture.height; ++row) {
      const std::uint8_t red = row < 80 ? 255 : 0;
      for (int column = 0; column < picture.width; ++column) {
        picture.pixels.insert(picture.pixels.end(), {red, std::uint8_t(255 - red), 0, 255});
      }
    }
    return picture;
  }

  // From Picture() as a PNG, unless it is given another.
  static TallPicture& Show(Bytes png = {}) {
    const Bitmap picture = Picture();
    if (png.empty()) png = EncodePng(picture);
    auto& self = Widget::Make<TallPicture>();
    // The size given is that of Picture() even when other bytes are passed in, so a damaged image
    // still claims 4 by 96.
    self.ShowTexture(std::make_shared<const Texture>(
        TextureData{.width = picture.width, .height = picture.height, .image = std::move(png)}));
    self.SetSize({64, 96});
    UiRoot::Inst().AddChild(self);
    return self;
  }
};

TEST_F(Rendering, PictureShowsEveryBandOfItsRowsOrNothingWhenDamaged) {
  TallPicture& shown = TallPicture::Show();
  EXPECT_THAT(PixelAt(31, 10), Shows(kRed));
  EXPECT_THAT(PixelAt(31, 90), Shows(kGreen));
  shown.Dispose();

  Bytes cut = EncodePng(TallPicture::Picture());
  // The last 12 bytes of a PNG are its end chunk, so this also takes 8 bytes from the chunk before
  // it.
  cut.resize(cut.size() - 20);
  TallPicture& damaged = TallPicture::Show(cut);
  EXPECT_THAT(PixelAt(31, 90), Shows(kBlue));
  EXPECT_EQ(errors.Take("is damaged"), 1);
  damaged.Dispose();

  TallPicture::Show(Bytes{1, 2, 3});
  EXPECT_THAT(PixelAt(31, 10), Shows(kBlue));
  EXPECT_GE(errors.Take("cannot be decoded"), 1);
}

// Part of a picture, stretched over the widget.
class Strip : public Widget {
 public:
  // Top and bottom are fractions of the texture's height; the full width is shown.
  static Strip& Show(std::shared_ptr<const Texture> texture, float top, float bottom, Vec2 size) {
    return Show(std::move(texture), Rect{{0, top}, {1, bottom}}, size);
  }
  // The second corner of uv is the far corner, not a size.
  static Strip& Show(std::shared_ptr<const Texture> texture, const Rect& uv, Vec2 size) {
    auto& self = Widget::Make<Strip>();
    self.cutout_ = {.texture = std::move(texture), .uv = uv, .size = size};
    self.SetSize(size);
    UiRoot::Inst().AddChild(self);
    return self;
  }

 protected:
  void Paint(const Painter& painter) const override {
    painter.DrawCutout(cutout_, {{0, 0}, Size()});
  }

 private:
  Cutout cutout_;
};

TEST_F(Rendering, PictureRowsGoUpAsTheyAreDrawnAndLookAsIfAllWereThere) {
  // Four bands of 64 rows: red, green, white, yellow.
  const Color bands[] = {kRed, kGreen, Color(1), Color(1, 1, 0, 1)};
  Bitmap picture{4, 256, {}};
  for (int row = 0; row < picture.height; ++row) {
    const glm::u8vec4 color(bands[row / 64] * 255.0f);
    for (int column = 0; column < picture.width; ++column) {
      picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, color.a});
    }
  }
  const auto texture = std::make_shared<const Texture>(
      TextureData{.width = picture.width, .height = picture.height, .image = EncodePng(picture)});
  const Vec2 screen(64, 96);

  // Magnified across the edge of red and green, so that the filter mixes rows.
  Strip& edge = Strip::Show(texture, 0.2f, 0.3f, screen);
  const Bitmap fromSomeRows = Screenshot::Take();
  EXPECT_THAT(PixelAt(32, 2), Shows(kRed));
  EXPECT_THAT(PixelAt(32, 93), Shows(kGreen));
  const Color mixed = PixelAt(32, 48);
  EXPECT_GT(std::min(mixed.r, mixed.g), 0.2f);
  // Red and green must add up to 1 with no blue. A row that was not yet there when the filter read
  // it would spoil the sum.
  EXPECT_THAT(mixed, Shows(Color(mixed.r, 1 - mixed.r, 0, 1)));

  // Rows far below come into use, and then all of them for a frame.
  edge.Dispose();
  Strip& yellow = Strip::Show(texture, 0.8f, 0.9f, screen);
  EXPECT_THAT(PixelAt(32, 48), Shows(bands[3]));
  // Needs all the rows but covers a single pixel, so the yellow strip still fills the point that
  // is checked.
  Strip& whole = Strip::Show(texture, 0, 1, {1, 1});
  EXPECT_THAT(PixelAt(32, 48), Shows(bands[3]));
  yellow.Dispose();
  whole.Dispose();

  Strip::Show(texture, 0.2f, 0.3f, screen);
  // The same strip must match exactly, now that other rows have been in use as well.
  EXPECT_EQ(Screenshot::Take().pixels, fromSomeRows.pixels);
}

TEST_F(Rendering, PicturePartsApartGoUpAsTheyAreDrawnAndLookAsIfAllWereThere) {
  // Four squares of 16 pixels in a row: red, green, white, yellow.
  const Color squares[] = {kRed, kGreen, Color(1), Color(1, 1, 0, 1)};
  Bitmap picture{64, 16, {}};
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const glm::u8vec4 color(squares[column / 16] * 255.0f);
      picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, color.a});
    }
  }
  const auto texture = std::make_shared<const Texture>(
      TextureData{.width = picture.width, .height = picture.height, .image = EncodePng(picture)});
  const Vec2 screen(64, 96);
  const Rect red{{0, 0}, {0.25f, 1}};

  // Magnified, so that the filter mixes the red square with the edge of the picture and with green.
  Strip& left = Strip::Show(texture, red, screen);
  const Bitmap fromOnePart = Screenshot::Take();
  // The filter reaches past the left edge here. If it wrapped round to the yellow square, an
  // eighth of green would come in.
  EXPECT_THAT(PixelAt(1, 48), Shows(kRed));
  // Pixel 63 falls at column 15.9, so the filter takes over a third from column 16, which is green
  // and lies outside the part asked for.
  const Color mixed = PixelAt(63, 48);
  EXPECT_GT(mixed.g, 0.2f);
  EXPECT_THAT(mixed, Shows(Color(1 - mixed.g, mixed.g, 0, 1)));

  // A part far off comes into use, beside the one that is there, and then the whole picture.
  left.Dispose();
  Strip& yellow = Strip::Show(texture, Rect{{0.8f, 0.2f}, {0.9f, 0.8f}}, screen);
  EXPECT_THAT(PixelAt(32, 48), Shows(squares[3]));
  Strip& whole = Strip::Show(texture, Rect{{0, 0}, {1, 1}}, {1, 1});
  EXPECT_THAT(PixelAt(32, 48), Shows(squares[3]));
  yellow.Dispose();
  whole.Dispose();

  Strip::Show(texture, red, screen);
  EXPECT_EQ(Screenshot::Take().pixels, fromOnePart.pixels);
}

TEST_F(Rendering, TextLooksTheSameAfterTheGlyphAtlasGrowsBeneathIt) {
  const auto addLabel = [](Vec2 position, Vec2 size) -> Label& {
    Label& label = Widget::Make<Label>();
    label.SetPosition(position);
    label.SetSize(size);
    label.SetTextColor(Color(1));
    UiRoot::Inst().AddChild(label);
    return label;
  };
  constexpr int kTextRows = 40;
  const auto textRows = [](const Bitmap& screen) {
    // The filler label starts at row 48, below the rows that are compared.
    return Bytes(screen.pixels.begin(), screen.pixels.begin() + 4 * screen.width * kTextRows);
  };
  Label& hit = addLabel({0, 0}, {64, kTextRows});
  hit.SetText("Hit");
  const Bytes before = textRows(Screenshot::Take());
  // The background has no red: it shows only where the white letters are.
  int lettered = 0;
  for (std::size_t red = 0; red < before.size(); red += 4) lettered += before[red] > 128;
  EXPECT_GT(lettered, 20);

  // Letters of many sizes take the atlas's glyphs down past several heights of OpenGL's copy.
  Label& filler = addLabel({0, 48}, {64, 48});
  for (float size = 30; size <= 90; size += 15) {
    filler.SetStyle({.fontSize = size, .shrink = false});
    filler.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::to_string(size));
    Screenshot::Take();
  }
  // Without this growth the comparison below would prove nothing.
  EXPECT_GT(Runtime::Get<Font>().Atlas().Rows(), 256);
  filler.Dispose();
  EXPECT_EQ(textRows(Screenshot::Take()), before);
}

}  // namespace
}  // namespace sweetspot
