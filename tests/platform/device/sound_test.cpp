/*
 * Tests sounds at three levels: the decoded length, the silent speaker that only keeps a record,
 * and the mixer whose output is measured. Hum encodes a sine wave to MP3 in memory, so the tests
 * need no sound files. For the mixer, SDL is told through the environment to write its output to a
 * file, and Listen waits until enough has been played and returns the peaks. The environment must
 * be set before a MixerSpeaker is made, which the fixture's members see to.
 */
#include "platform/device/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include <lame/lame.h>

#include "platform/core/clock.h"
#include "platform/device/mixer_speaker.h"
#include "support/device_test.h"
#include "support/environment.h"
#include "support/mp3.h"

namespace sweetspot {
namespace {

constexpr int kRate = 44100;
constexpr int kAmplitude = 16000;

// A hum of 400 Hz: a whole number of waves in any multiple of 0.05 seconds.
std::shared_ptr<const Sound> Hum(double seconds, int rate = kRate) {
  std::vector<short> samples(std::lround(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = kAmplitude * std::sin(2 * std::numbers::pi * 400 * i / rate);
  }
  lame_t lame = lame_init();
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, rate);
  lame_set_brate(lame, 96);
  lame_init_params(lame);
  // Must hold all of the MP3, since the size of 0 passed to the encoder below switches off its
  // check of the buffer.
  Bytes mp3(samples.size() * 2 + 16000);
  int size = lame_encode_buffer(lame, samples.data(), nullptr, samples.size(), mp3.data(), 0);
  size += lame_encode_flush(lame, mp3.data() + size, 0);
  // Writes the tag frame over the place that LAME kept for it at the front. It records the
  // encoder's delay and padding, from which the exact length can be told, and it is only final
  // after the flush.
  lame_get_lametag_frame(lame, mp3.data(), size);
  lame_close(lame);
  mp3.resize(size);
  return SoundFromMp3("hum", std::move(mp3));
}

TEST(Sounds, KnowTheirLengthToTheSample) {
  EXPECT_DOUBLE_EQ(Hum(0.25)->length, 0.25);
  EXPECT_DOUBLE_EQ(Hum(1.5, 22050)->length, 1.5);
  EXPECT_FALSE(SoundFromMp3("empty", {}));
  // Starts like an ID3 tag but holds no audio, so the first bytes alone must not be believed.
  EXPECT_FALSE(SoundFromMp3("junk", ToBytes("ID3 is how this text begins")));
}

using SilentPhone = DeviceTest;

TEST_F(SilentPhone, TellsWhatWouldBeHeard) {
  SilentSpeaker& speaker = device.Speaker();
  const auto once = speaker.Play(Hum(0.5), {});
  auto loop = speaker.Play(Hum(0.5), {.loop = true});
  // Half a second is 30 steps: after 29 both sounds still play, and the next step ends the one
  // that does not loop.
  Step(29);
  EXPECT_EQ(speaker.NowPlaying().size(), 2);

  Step();
  loop->SetVolume(0.5f);
  speaker.SetVolume(0.5f);
  ASSERT_EQ(speaker.NowPlaying().size(), 1);
  // The volumes of voice and speaker multiply: 0.5 times 0.5 is 0.25.
  EXPECT_EQ(speaker.NowPlaying()[0].volume, 0.25f);

  // Letting go of the voice stops its sound.
  loop.reset();
  EXPECT_TRUE(speaker.NowPlaying().empty());
  // Counts starts, so sounds that have ended are still included.
  EXPECT_EQ(speaker.TimesPlayed("hum"), 2);
}

// SDL's disk driver stands where the sound card would.
class SoundCard : public RuntimeTest {
 protected:
  // The peak of each hundredth of a second that the card plays from now on, after a moment to
  // settle.
  std::vector<int> Listen(int hundredths) {
    // A hundredth of a second is 441 samples on each of two channels, so 882 shorts or 1764 bytes.
    constexpr std::size_t kBlock = kRate / 100 * 2;
    constexpr std::size_t kBlockBytes = kBlock * sizeof(short);
    // Rounds down to a whole block, which keeps the channels aligned, then skips ten. At 10,000
    // bytes played, 5 blocks are complete and listening starts at block 15, byte 26,460.
    const std::size_t start = (file_size(file_) / kBlockBytes + 10) * kBlockBytes;
    while (file_size(file_) < start + hundredths * kBlockBytes) std::this_thread::sleep_for(5ms);

    std::ifstream played(file_, std::ios::binary);
    played.seekg(start);
    std::vector<int> peaks;
    for (std::array<short, kBlock> block; hundredths-- > 0;) {
      played.read(reinterpret_cast<char*>(block.data()), kBlockBytes);
      // Four waves of the hum fall into each block, so the largest sample is close to the true
      // crest.
      peaks.push_back(std::ranges::max(block));
    }
    return peaks;
  }

 private:
  // The order of these members matters: the file's path is made from the folder, and the
  // environment from the path.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "played.raw";
  const Subscription driver_ =
      ChangeEnvironment({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file_.string()}});
};

TEST_F(SoundCard, PlaysALoopWithoutAGapAtTheVolumeSet) {
  MixerSpeaker speaker;
  auto voice = speaker.Play(Hum(0.1), {.loop = true});
  // A quarter of a second takes in at least two ends of the 0.1-second loop, so a gap there would
  // pull down the smallest peak.
  EXPECT_GT(std::ranges::min(Listen(25)), kAmplitude * 0.8);

  voice->SetVolume(0.5f);
  speaker.SetVolume(0.5f);
  // Two halvings leave a quarter of 16000, so about 4000, give or take 800.
  EXPECT_NEAR(std::ranges::max(Listen(5)), kAmplitude / 4, kAmplitude / 20);

  speaker.SetPaused(true);
  EXPECT_EQ(std::ranges::max(Listen(2)), 0);
  speaker.SetPaused(false);
  EXPECT_GT(std::ranges::max(Listen(2)), 0);
  voice.reset();
  EXPECT_EQ(std::ranges::max(Listen(2)), 0);
}

TEST_F(SoundCard, AnEndedVoiceDoesNotStopALaterOne) {
  MixerSpeaker speaker;
  auto ended = speaker.Play(Hum(0.05), {});
  // The hum lasts half as long as the tenth of a second that Listen skips, so it is over by now.
  EXPECT_EQ(std::ranges::max(Listen(2)), 0);
  const auto later = speaker.Play(Hum(0.1), {.loop = true});
  // The mixer may have reused the ended sound's place for the later one, so the old voice must not
  // stop whatever plays there now.
  ended.reset();
  EXPECT_GT(std::ranges::max(Listen(2)), 0);
}

TEST_F(SoundCard, WithoutOneThereIsSilenceAndNoError) {
  const Subscription none = ChangeEnvironment({{"SDL_AUDIODRIVER", "none"}});
  // The speaker is a temporary that is gone after this line, so the volume below is set on a voice
  // that has outlived it.
  const auto voice = MixerSpeaker().Play(Hum(0.05), {});
  ASSERT_TRUE(voice);
  voice->SetVolume(0.5f);
}

}  // namespace
}  // namespace sweetspot
