#include "platform/device/image_codec.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace sweetspot {
namespace {

Bitmap Noise(int width, int height) {
  Random random(1);
  Bitmap noise{width, height, Bytes(width * height * 4)};
  for (std::uint8_t& byte : noise.pixels) byte = random.Int(0, 256);
  return noise;
}

TEST(ImageCodec, PngKeepsEveryPixelAndItsAlpha) {
  for (const Bitmap& picture : {Noise(1, 1), Noise(1, 900), Noise(67, 31)}) {
    const auto decoded = DecodeImage(EncodePng(picture));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, picture.width);
    EXPECT_EQ(decoded->pixels, picture.pixels);
  }
}

TEST(ImageCodec, JpegComesOutOpaque) {
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(blue, nullptr, SDL_MapRGB(blue->format, 0, 0, 200));
  Bytes jpeg(4096);
  IMG_SaveJPG_RW(blue, SDL_RWFromMem(jpeg.data(), jpeg.size()), SDL_TRUE, 95);
  SDL_FreeSurface(blue);

  const auto decoded = DecodeImage(jpeg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->height, 5);
  EXPECT_NEAR(decoded->pixels[2], 200, 4);
  EXPECT_EQ(decoded->pixels[3], 255);
}

TEST(ImageCodec, GifShowsItsFirstFrame) {
  const Bytes redThenGreen{'G',  'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,           //
                           255,  0,   0,   0,   255, 0,                                     //
                           0x2c, 0,   0,   0,   0,   1,   0, 1, 0, 0, 2,    2, 0x44, 1, 0,  //
                           0x2c, 0,   0,   0,   0,   1,   0, 1, 0, 0, 2,    2, 0x4c, 1, 0,  //
                           0x3b};
  const auto decoded = DecodeImage(redThenGreen);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, (Bytes{255, 0, 0, 255}));
}

TEST(ImageCodec, JunkIsNoImage) {
  Bytes cut = EncodePng(Noise(16, 16));
  cut.resize(cut.size() / 2);
  for (const Bytes& junk : {Bytes(), ToBytes("<html>404</html>"), ToBytes("GIF89a"), cut}) {
    EXPECT_FALSE(DecodeImage(junk));
  }
}

}  // namespace
}  // namespace sweetspot
