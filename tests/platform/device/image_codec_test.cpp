/*
 * Checks that pictures survive encoding and decoding, whole through DecodeImage or in bands
 * through ImageRows, and that the pixels come out as four bytes each, red, green, blue and alpha.
 * Noise makes the pictures for our own encoder, while SDL writes PNG and JPEG files in layouts
 * that EncodePng is not asked for here. Joined puts the bands back together, so that both ways of
 * reading can be compared with the same pixels. Damaged input gives an empty result rather than an
 * exception.
 */
#include "platform/device/image_codec.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace sweetspot {
namespace {

Bitmap Noise(int width, int height) {
  // The same seed each time, so equal sizes give equal pictures and a failure can be repeated.
  Random random(1);
  Bitmap noise{width, height, Bytes(width * height * 4)};
  // The upper end is excluded, so bytes run from 0 to 255; alpha is random too, which shows up any
  // loss of colour under transparent pixels.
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

// Two frames of one pixel.
Bytes RedThenGreenGif() {
  return {'G',  'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,           //
          255,  0,   0,   0,   255, 0,                                     //
          0x2c, 0,   0,   0,   0,   1,   0, 1, 0, 0, 2,    2, 0x44, 1, 0,  //
          0x2c, 0,   0,   0,   0,   1,   0, 1, 0, 0, 2,    2, 0x4c, 1, 0,  //
          0x3b};
}

// Takes over the surface and frees it, so the caller must not use it afterwards.
Bytes SavedBySdl(SDL_Surface* surface) {
  Bytes png(64 * 1024);
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  // The 0 leaves the stream open, because its position is needed next.
  IMG_SavePNG_RW(surface, stream, 0);
  // Where the stream stands after writing is the length of the PNG; it must be asked before the
  // stream is closed.
  png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return png;
}

// Every band that it hands over, joined.
Bitmap Joined(ImageRows rows, int rowsPerBand) {
  Bitmap joined{rows.Width(), 0, {}};
  while (rows.RowsLeft() > 0) {
    const std::optional<Bitmap> band = rows.Next(rowsPerBand);
    EXPECT_TRUE(band);
    // A failed band has no pixels to join, so the loop ends here with the failure already
    // recorded.
    if (!band) break;
    EXPECT_LE(band->height, rowsPerBand);
    joined.height += band->height;
    joined.pixels.insert(joined.pixels.end(), band->pixels.begin(), band->pixels.end());
  }
  return joined;
}

TEST(ImageCodec, BandsOfRowsMakeUpTheWholePicture) {
  const Bitmap noise = Noise(23, 31);
  const Bytes png = EncodePng(noise);
  const Bytes gif = RedThenGreenGif();
  // With 4 rows a band, the 31 rows come as seven bands of 4 and a last one of 3; 31 fits exactly,
  // and 1000 asks for more than there is.
  for (const int rowsPerBand : {1, 4, 31, 1000}) {
    EXPECT_EQ(Joined(*ImageRows::Open(png), rowsPerBand).pixels, noise.pixels) << rowsPerBand;
    EXPECT_EQ(Joined(ImageRows::Over(noise), rowsPerBand).pixels, noise.pixels) << rowsPerBand;
    // The second, green frame must not turn up as further rows.
    EXPECT_EQ(Joined(*ImageRows::Open(gif), rowsPerBand).pixels, (Bytes{255, 0, 0, 255}));
  }
}

TEST(ImageCodec, PngWithoutAlphaOrWithAPaletteComesOutAsColourAndAlpha) {
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 70, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  const SDL_Color colors[] = {{200, 100, 50, 255}, {1, 2, 3, 255}};
  SDL_SetPaletteColors(indexed->format->palette, colors, 0, 2);
  // SDL clears a new surface, so the first pixel keeps index 0 and this makes the second one index
  // 1.
  static_cast<std::uint8_t*>(indexed->pixels)[1] = 1;

  Bytes opaque;
  for (int i = 0; i < 3 * 70; ++i) opaque.insert(opaque.end(), {10, 20, 30, 255});
  // 70 rows in bands of 64 leave a last band of 6. The temporary bytes last until the end of the
  // whole expression, so Joined can still read from them.
  EXPECT_EQ(Joined(*ImageRows::Open(SavedBySdl(rgb)), 64).pixels, opaque);
  EXPECT_EQ(DecodeImage(SavedBySdl(indexed))->pixels, (Bytes{200, 100, 50, 255, 1, 2, 3, 255}));
}

TEST(ImageCodec, PngDamagedPartOfTheWayDownEndsItsRows) {
  Bytes cut = EncodePng(Noise(64, 64));
  // The header and the upper rows survive the cut, so opening succeeds and the full height of 64
  // is known.
  cut.resize(cut.size() * 3 / 4);
  std::optional<ImageRows> rows = ImageRows::Open(cut);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->Height(), 64);
  EXPECT_TRUE(rows->Next(8));
  // 56 rows are left, but the data stops before the last of them. The whole band is refused, and
  // the failure leaves no rows to ask for.
  EXPECT_FALSE(rows->Next(64));
  EXPECT_EQ(rows->RowsLeft(), 0);
}

TEST(ImageCodec, JpegComesOutOpaque) {
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(blue, nullptr, SDL_MapRGB(blue->format, 0, 0, 200));
  Bytes jpeg(4096);
  // SDL_TRUE closes the stream after saving. The buffer keeps its 4096 bytes, so the decoder also
  // has to put up with zeros behind the picture.
  IMG_SaveJPG_RW(blue, SDL_RWFromMem(jpeg.data(), jpeg.size()), SDL_TRUE, 95);
  SDL_FreeSurface(blue);

  const auto decoded = DecodeImage(jpeg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->height, 5);
  // JPEG loses a little, hence the tolerance on blue; alpha is filled in by the decoder and must
  // be exact.
  EXPECT_NEAR(decoded->pixels[2], 200, 4);
  EXPECT_EQ(decoded->pixels[3], 255);
}

TEST(ImageCodec, GifShowsItsFirstFrame) {
  const auto decoded = DecodeImage(RedThenGreenGif());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, (Bytes{255, 0, 0, 255}));
}

TEST(ImageCodec, JunkIsNoImage) {
  Bytes cut = EncodePng(Noise(16, 16));
  cut.resize(cut.size() / 2);
  // The last one is a PNG cut in half: decoding a whole picture gives nothing, even where its
  // upper rows could be read.
  for (const Bytes& junk : {Bytes(), ToBytes("<html>404</html>"), ToBytes("GIF89a"), cut}) {
    EXPECT_FALSE(DecodeImage(junk));
  }
}

}  // namespace
}  // namespace sweetspot
