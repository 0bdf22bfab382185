/*
 * Plays sounds by their table id and judges the outcome by the ids that come back and by whether
 * their sources still play. The fixture writes a one-row music table and packs a clip of 0.2
 * seconds, so a sound that does not loop is over well before a test has finished stepping. Ids
 * stay usable for questions after the sound itself has ended.
 */
#include "game/audio_helper.h"

#include "framework/audio/audio_manager.h"
#include "platform/scene/sound/sound_source.h"
#include "platform/stream/subject.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using enum AudioType;

class SoundFacade : public OwnPackageTest {
 protected:
  SoundFacade() {
    Write(AssetFile("Setting/music.k"), "id\tmusic\nint\tstring\n39\tburn\n");
    Pack("Music/burn.mp3", SoundData{.length = 0.2, .encoded = ToBytes("burn")});
  }

  static int Play(AudioType type, bool isLoop = false) {
    return AudioHelper::PlayByCfg(AudioIndex::CAR_BURNING, type, isLoop);
  }
  static bool IsPlaying(int id) {
    const AudioData* audio = AudioManager::Inst().FindAudioData(id);
    return audio && audio->Source().IsPlaying();
  }
};

TEST_F(SoundFacade, MusicAlwaysLoopsAndTheBurningNeverStacks) {
  const int music = Play(eBgm);
  const int burning = Play(eFight, true);
  // Asking again for the looping sound returns the running one's id, while the UI sound below gets
  // a new id each time.
  EXPECT_EQ(Play(eFight, true), burning);
  const int effect = Play(eUI);
  EXPECT_NE(Play(eUI), effect);
  // Sixty steps far outlast the short clip. The music still plays although it was started without
  // isLoop.
  Step(60);
  EXPECT_TRUE(IsPlaying(music) && IsPlaying(burning) && !IsPlaying(effect));

  AudioHelper::StopByType(eFight);
  EXPECT_TRUE(IsPlaying(music) && !IsPlaying(burning));
}

TEST_F(SoundFacade, StreamPlaysWithEachValueAndAnUnknownIdPlaysNothing) {
  EXPECT_EQ(AudioHelper::PlayByCfg(22), -1);
  const Subject<int> taps;
  const auto sounding = taps.Pipe(AudioHelper::DoAudio(AudioIndex::CAR_BURNING)).Subscribe();
  taps.Next(1);
  Step(3);
  EXPECT_TRUE(IsPlaying(0));
  // One value gives the id 0 and no id 1, so subscribing alone starts nothing, and the refused
  // call above used up no id.
  EXPECT_FALSE(IsPlaying(1));
}

}  // namespace
}  // namespace sweetspot
