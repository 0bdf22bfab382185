/*
 * Works out how long an MP3 lasts without decoding it. SoundFromMp3 skips a leading ID3 tag, then
 * goes from frame to frame by the size that FrameAt reads from each header, adding up samples
 * until no whole frame follows. The silence declared in the first frame is taken off, and the
 * first frame's rate serves for the whole sound.
 */
#include "support/mp3.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sweetspot {
namespace {

// One frame of MPEG audio, layer III.
struct Frame {
  std::size_t size;
  int samples;
  int sampleRate;
};

std::optional<Frame> FrameAt(ByteView bytes) {
  static constexpr std::array kKilobitsMpeg1{0,   32,  40,  48,  56,  64,  80,  96,
                                             112, 128, 160, 192, 224, 256, 320, 0};
  static constexpr std::array kKilobitsMpeg2{0,  8,  16, 24,  32,  40,  48,  56,
                                             64, 80, 96, 112, 128, 144, 160, 0};
  static constexpr std::array kSampleRates{44100, 48000, 32000, 0};
  // By the version bits: MPEG 2.5, reserved, MPEG 2, MPEG 1.
  static constexpr std::array kRateDivisors{4, 0, 2, 1};

  // The mask checks the last three sync bits and the layer bits for layer III, and leaves the
  // version and checksum bits open.
  if (bytes.size() < 4 || bytes[0] != 0xff || (bytes[1] & 0xe6) != 0xe2) return std::nullopt;
  const int divisor = kRateDivisors[bytes[1] >> 3 & 3];
  const int kilobits = (divisor == 1 ? kKilobitsMpeg1 : kKilobitsMpeg2)[bytes[2] >> 4];
  const int fullRate = kSampleRates[bytes[2] >> 2 & 3];
  if (divisor == 0 || kilobits == 0 || fullRate == 0) return std::nullopt;

  const int samples = divisor == 1 ? 1152 : 576;
  const int sampleRate = fullRate / divisor;
  // At 128 kbit/s and 44100 Hz, 144 * 128 * 1000 / 44100 gives 417 bytes, or 418 with the padding
  // bit.
  const std::size_t size = samples / 8 * kilobits * 1000 / sampleRate + (bytes[2] >> 1 & 1);
  if (size > bytes.size()) return std::nullopt;
  return Frame{size, samples, sampleRate};
}

ByteView WithoutId3Tag(ByteView bytes) {
  constexpr std::size_t kHeaderSize = 10;
  if (bytes.size() < kHeaderSize || !AsText(bytes).starts_with("ID3")) return bytes;
  std::size_t size = 0;
  // Each byte holds seven bits: 0, 0, 2, 1 make 2 * 128 + 1 = 257.
  for (const std::uint8_t digit : bytes.subspan(6, 4)) size = size << 7 | (digit & 0x7f);
  return bytes.subspan(std::min(kHeaderSize + size, bytes.size()));
}

// The samples that are no part of the sound, when the first frame is the encoder's tag: that frame
// itself, and the delay and padding that it declares.
int DeclaredSilence(ByteView bytes, const Frame& first) {
  constexpr std::size_t kLatestTagEnd = 40;
  constexpr std::size_t kDelayOffset = 141;
  const std::string_view start = AsText(bytes).substr(0, kLatestTagEnd);
  // npos is the largest value, so min picks whichever name was found.
  const std::size_t tag = std::min(start.find("Xing"), start.find("Info"));
  if (tag == start.npos) return 0;
  if (tag + kDelayOffset + 3 > first.size) return first.samples;
  const ByteView field = bytes.subspan(tag + kDelayOffset, 3);
  // Two 12-bit numbers share three bytes: 0x24, 0x04, 0x80 give a delay of 576 and a padding of
  // 1152.
  const int delay = field[0] << 4 | field[1] >> 4;
  const int padding = (field[1] & 0xf) << 8 | field[2];
  return first.samples + delay + padding;
}

}  // namespace

std::shared_ptr<const Sound> SoundFromMp3(std::string name, Bytes mp3) {
  ByteView rest = WithoutId3Tag(mp3);
  const auto first = FrameAt(rest);
  if (!first) return nullptr;

  double samples = -DeclaredSilence(rest, *first);
  while (const auto frame = FrameAt(rest)) {
    samples += frame->samples;
    rest = rest.subspan(frame->size);
  }
  // Nothing is left when the tag's frame is the only one.
  if (samples <= 0) return nullptr;
  return std::make_shared<Sound>(
      Sound{std::move(name), std::move(mp3), samples / first->sampleRate});
}

}  // namespace sweetspot
