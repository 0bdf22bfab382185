/*
 * Plays short packed clips through the audio manager and asks the sound sources which clip is
 * playing and how loud it is. A play call returns an id, from which the fixture looks up the
 * source. A clip that is not loaded yet arrives some steps later, so stops, mutes and new requests
 * are tested before the arrival as well as after it.
 */
#include "framework/audio/audio_manager.h"

#include "framework/bus/msg_center.h"
#include "framework/resources/res_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sound/sound_source.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using enum AudioType;

class Audio : public OwnPackageTest {
 protected:
  Audio() {
    for (const std::string name : {"Click", "Lobby", "Car"}) {
      // The encoded bytes are the clip's own name, which lets Playing tell the clips apart.
      Pack("Music/" + name + ".mp3", SoundData{.length = 0.2, .encoded = ToBytes(name)});
    }
  }

  SoundSource& Source(int id) { return audio.FindAudioData(id)->Source(); }
  // What plays on that source, or nothing.
  std::string Playing(int id) {
    return Source(id).IsPlaying() ? std::string(AsText(Source(id).CurrentClip()->Encoded())) : "";
  }
  int Click() { return audio.PlayAudio2D(eButtonClick, "Click", false); }
  int Music(const std::string& name) { return audio.PlayAudioOnly(eBgm, name, true); }

  AudioManager& audio = AudioManager::Inst();
};

TEST_F(Audio, EffectsOverlapAndASourceIsReusedAfterTheRefresh) {
  const int first = Click();
  const int second = Click();
  EXPECT_NE(first, second);
  EXPECT_EQ(Source(first).Object().Name(), "[eButtonClick_Click_0]");
  EXPECT_EQ(audio.FindAudioData(first)->State(), AudioSourceState::eReady);
  Step(3);
  EXPECT_EQ(Playing(first) + Playing(second), "ClickClick");

  Step(20);
  EXPECT_EQ(Playing(first), "");
  // The clips have ended, but their sources are not free until a refresh, so this click gets a
  // new, higher id.
  EXPECT_GT(Click(), second);
  Step(10);
  EXPECT_EQ(Click(), first);
  EXPECT_EQ(Playing(first), "Click");
}

TEST_F(Audio, TrackAskedForLastIsTheOneThatPlays) {
  const int id = Music("Lobby");
  Step(60);
  EXPECT_EQ(Playing(id), "Lobby");

  // Both tracks share the channel's one source. Car is still loading when Lobby is asked for
  // again, so its late arrival must not replace Lobby.
  EXPECT_EQ(Music("Car"), id);
  Music("Lobby");
  Step(3);
  EXPECT_EQ(Playing(id), "Lobby");
  Music("Car");
  EXPECT_EQ(Playing(id), "Car");
}

TEST_F(Audio, ClipThatArrivesAfterTheStopStaysSilent) {
  const int id = Music("Lobby");
  audio.StopAudio(eBgm);
  Step(3);
  EXPECT_EQ(Playing(id), "");
  Music("Lobby");
  EXPECT_EQ(Playing(id), "Lobby");

  audio.StopAndDisposeAudio(eBgm);
  EXPECT_EQ(Playing(id), "");
  EXPECT_FALSE(ResManager::Inst().GetRes("lobby", ResLoadType::Audio));
}

TEST_F(Audio, DelayedStartComesInTimeUnlessItsChannelIsStopped) {
  const int kept = audio.PlayAudio2D(eUI, "Click", true, 0.5f);
  const int cancelled = audio.PlayAudio2D(eFight, "Click", true, 0.5f);
  // Twenty-five steps stop short of the 0.5 delay, and the twelve after the stop pass it.
  Step(25);
  audio.StopAudio(eFight);
  audio.PlayAudio2D(eFight, "Car", false);
  EXPECT_EQ(Playing(kept), "");
  Step(12);
  EXPECT_EQ(Playing(kept), "Click");
  EXPECT_EQ(Playing(cancelled), "");
}

TEST_F(Audio, MuteAndPauseSilenceEverything) {
  // Muting comes before the music is asked for, so it has to apply to sounds started later too.
  MsgCenter::N(TypeMsgIds::AUDIO_MUTE_ALL, true);
  const int id = Music("Lobby");
  Step(3);
  EXPECT_EQ(Source(id).HeardVolume(), 0);
  MsgCenter::N(TypeMsgIds::AUDIO_MUTE_ALL, false);
  EXPECT_EQ(Source(id).HeardVolume(), 1);

  MsgCenter::N(TypeMsgIds::GAME_PAUSE, true);
  EXPECT_EQ(Source(id).HeardVolume(), 0);
  MsgCenter::N(TypeMsgIds::GAME_PAUSE, false);
  EXPECT_EQ(Source(id).HeardVolume(), 1);
}

TEST_F(Audio, SpatialSoundFollowsItsObjectAndOutlivesIt) {
  SceneObject& car = SceneObject::Create();
  audio.SetAudioVolume(eFight, 0.5f);
  const int id = audio.PlayAudio3D(eFight, "Car", car, 10, true);
  car.SetPosition({5, 0, 0});
  Step(35);
  car.Destroy();
  Step(35);
  // The channel's 0.5 times the half left at distance 5 of 10 gives 0.25, still heard at the last
  // position after the car is gone.
  EXPECT_FLOAT_EQ(Source(id).HeardVolume(), 0.25f);
}

TEST_F(Audio, EmptyNameAndMissingClipPlayNothing) {
  EXPECT_EQ(audio.PlayAudio2D(eUI, "", false), AudioManager::kNothingPlayed);
  // A missing clip still yields an id, unlike an empty name; the failed load is logged under the
  // lower-case file name.
  const int id = audio.PlayAudio2D(eUI, "Nothing", false);
  Step(3);
  EXPECT_EQ(Playing(id), "");
  EXPECT_GT(errors.Take("nothing.mp3"), 0);
}

}  // namespace
}  // namespace sweetspot
