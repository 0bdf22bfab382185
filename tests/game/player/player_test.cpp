/*
 * Follows the player's record from its first creation through loading, changing and saving, and
 * checks it by decoding the save file again. The fixture fills small tables, because starting
 * values and valid ids come from them. Creating the record loads the file or starts afresh and
 * writes the result at once. Later saves need PlayerManager, which StartAndSettle starts and then
 * gives time to come to rest. Several tests encode a changed record over the file first, so they
 * must do that before the record is first asked for.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "framework/bus/msg_center.h"
#include "game/alert_common.h"
#include "game/player/player_manager.h"
#include "game/player/proxy_player.h"
#include "game/player/save_format.h"
#include "game/type_panel.h"
#include "platform/core/engine_log.h"
#include "platform/io/files.h"
#include "platform/io/nrbf/nrbf_writer.h"
#include "settings/tables.h"
#include "support/own_package_test.h"

namespace sweetspot {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

std::string ForeignSave() {
  return Files::ReadText(SourceFolder() / "tests/fixtures/foreign-player.bin");
}

class Player : public OwnPackageTest {
 protected:
  Player() {
    Table<GlobalPlayerSettings>({1}, "100\t40\t1\t1\t1\t1\t1\t1\t1");
    // The 25 is added to the starting gold of 100 above, which gives the 125 seen in the tests.
    // The tabs leave the remaining cells empty.
    Table<GlobalRemoteSettings>({1}, "0\t0\t25" + std::string(8, '\t'));
    // The ids include those in the foreign save, such as level 17, so that it loads without
    // falling back.
    Table<SceneSettings>({1, 2, 17}, std::string(8, '\t'));
    Table<RoleSettings>({1, 2, 3}, "\t\t");
    Table<BatSettings>({1, 2}, "\t");
    Table<BallSettings>({1}, "\t\t");
    Table<MusicSettings>({}, "");
  }

  template <class Settings>
  static void Table(std::initializer_list<int> ids, const std::string& cells) {
    // The header names just the id, so the cells after it have to follow the order of the row's
    // fields.
    std::string text = "id\nint\n";
    for (const int id : ids) text += std::to_string(id) + "\t" + cells + "\n";
    Settings::Held().LoadFromString(text);
  }

  static VOPlayer& Record() { return ProxyPlayer::VOPlayer(); }
  VOPlayer Saved() const { return SaveFormat::Decode(Files::Read(file)); }

  void StartAndSettle() {
    PlayerManager::Inst().PreInit();
    // Two seconds of steps let a save still pending from the start go by before a test makes its
    // own change.
    Step(120);
  }

  const std::string file = dataFolder / "bin/LocalPlayerSave.bin";
};

TEST_F(Player, StartsFromTheTablesAndIsSavedAtOnce) {
  // Has to come before Record, which creates the player and writes the file.
  EXPECT_FALSE(ProxyPlayer::HasLocalPlayer());
  Record();
  const VOPlayer player = Saved();
  EXPECT_EQ(player.gold.Value(), 125);
  EXPECT_EQ(player.energy.Value(), 40);
  EXPECT_EQ(player.level.Value(), 1);
  EXPECT_EQ(player.tutorIndex.Value(), -1);
  EXPECT_THAT(player.batCfgIdS.Items(), ElementsAre(1));
  EXPECT_TRUE(player.isSound.Value() && player.isBattleTutor.Value() && !player.isCarTutor.Value());
}

TEST_F(Player, StartingGoldAndItsExtraStopAtTheTopOfTheRange) {
  // The row itself is raised to the top of the range, so adding the extra 25 would overflow unless
  // the sum is capped.
  static_cast<GlobalPlayerSetting&>(*GlobalPlayerSettings::GetInstance().Find(1)).PLAYER_INIT_GOLD =
      kMost;
  Record();
  EXPECT_EQ(Saved().gold.Value(), kMost);
}

TEST_F(Player, TakesOverTheSaveOfAnotherProgram) {
  Write(file, ForeignSave());
  Record();
  // The foreign file has been read and written again in the game's own form by now, so the values
  // have survived both ways. The order of the roles, 1, 3, 2, is kept and not sorted.
  const VOPlayer player = Saved();
  EXPECT_THAT((std::vector{player.gold.Value(), player.energy.Value(), player.level.Value(),
                           player.rank.Value(), player.roleCfgId.Value(), player.batCfgId.Value(),
                           player.ballCfgId.Value(), player.battleTimes.Value(),
                           player.tutorIndex.Value()}),
              ElementsAre(1250, 140, 17, 42, 3, 2, 1, 9, 4));
  EXPECT_THAT(player.roleCfgIdS.Items(), ElementsAre(1, 3, 2));
  EXPECT_THAT(player.batCfgIdS.Items(), ElementsAre(1, 2));
  EXPECT_THAT(player.ballCfgIdS.Items(), ElementsAre(1));
  EXPECT_TRUE(!player.isSound.Value() && player.isCarTutor.Value());
}

TEST(SaveFormat, ACutFileIsRefusedAndAFlippedByteIsReadOrRefused) {
  const Bytes foreign = ToBytes(ForeignSave());
  // Both the foreign file and the game's own encoding of it go through the same damage.
  for (Bytes save : {foreign, SaveFormat::Encode(SaveFormat::Decode(foreign))}) {
    int refused = 0;
    for (std::size_t at = 0; at < save.size(); ++at) {
      // The cuts begin with an empty file and end one byte short of the whole, and each of them
      // has to be refused.
      EXPECT_THROW(SaveFormat::Decode(ByteView(save).first(at)), std::runtime_error) << at;
      for (const std::uint8_t bits : {0x01, 0xFF}) {
        // The same XOR flips the bits and later restores them, so one byte at a time is wrong.
        save[at] ^= bits;
        try {
          SaveFormat::Decode(save);
        } catch (const std::runtime_error&) {
          ++refused;
        }
        save[at] ^= bits;
      }
    }
    EXPECT_GT(refused, 0);
  }
}

TEST_F(Player, AnUnreadableSaveIsKeptBesideEarlierOnes) {
  Nrbf::Writer withoutMembers;
  // This file is well formed but holds a single empty member, so it is refused for its content,
  // where the cut one is refused for its form.
  withoutMembers.Add(Nrbf::Instance{"VOPlayer", "Game", {{"gold", nullptr}}});
  const std::string incomplete(AsText(withoutMembers.Finish()));
  const std::string cut = ForeignSave().substr(0, 1500);
  for (const std::string& content : {cut, incomplete}) {
    Write(file, content);
    // Constructing the player loads the file. What cannot be read is moved aside, and the starting
    // values take its place.
    const ProxyPlayer start;
    EXPECT_EQ(Saved().gold.Value(), 125);
    EXPECT_EQ(errors.Take("save file"), 2);
  }
  EXPECT_EQ(Files::ReadText(file + ".bad"), cut);
  // The second bad file gets a number instead of replacing the first, so both can still be
  // examined.
  EXPECT_EQ(Files::ReadText(file + ".bad.2"), incomplete);
}

TEST_F(Player, OnlyTheIdsThatNoTableHoldsFallBack) {
  VOPlayer old = SaveFormat::Decode(AsBytes(ForeignSave()));
  for (auto* id : {&old.level, &old.sceneCfgId, &old.roleCfgId, &old.ballCfgId}) id->Set(500);
  Write(file, AsText(SaveFormat::Encode(old)));

  const VOPlayer& player = Record();
  EXPECT_EQ(errors.Take("500 does not exist"), 4);
  // The level falls back to 17, the highest in the table, and the three other ids to 1. The bat
  // and the gold were valid and stay.
  EXPECT_THAT(
      (std::vector{player.level.Value(), player.sceneCfgId.Value(), player.roleCfgId.Value(),
                   player.ballCfgId.Value(), player.batCfgId.Value(), player.gold.Value()}),
      ElementsAre(17, 1, 1, 1, 2, 1250));
}

TEST_F(Player, CountsStopAtTheEndsOfTheirRangeAndAreSavedSo) {
  VOPlayer old = SaveFormat::Decode(AsBytes(ForeignSave()));
  old.gold.Set(kMost - 10);
  old.battleTimes.Set(kMost);
  Write(file, AsText(SaveFormat::Encode(old)));
  StartAndSettle();
  Record().gold.Add(50);
  Record().battleTimes.Add(1);
  Record().rank.Add(kLeast);
  // One addition is not enough: 42 plus the lowest int is still 42 above the end, and the second
  // would go past it.
  Record().rank.Add(kLeast);
  Step(120);
  const VOPlayer saved = Saved();
  EXPECT_THAT((std::vector{saved.gold.Value(), saved.battleTimes.Value(), saved.rank.Value()}),
              ElementsAre(kMost, kMost, kLeast));

  const ProxyPlayer next;
  // The negative rank is saved as it stands and corrected on the next load, while the gold at the
  // top of its range is valid and stays.
  EXPECT_EQ(errors.Take("The saved rank -2147483648 is out of range; using 0"), 1);
  EXPECT_EQ(Saved().rank.Value(), 0);
  EXPECT_EQ(Saved().gold.Value(), kMost);
}

TEST_F(Player, CountsBelowZeroInTheSaveAreReadAsZeroAndTheEnergyWithinItsRange) {
  // The first two energies lie just outside the range from 0 to 300 and are moved to its ends. The
  // third is the limit itself and brings no error, which leaves the four for the counts.
  for (const auto& [energy, energyRead] : {std::pair{-1, 0}, {301, 300}, {300, 300}}) {
    VOPlayer old = SaveFormat::Decode(AsBytes(ForeignSave()));
    for (Counter* count : {&old.gold, &old.rank, &old.lottaryRestTimes, &old.battleTimes}) {
      count->Set(-5);
    }
    old.energy.Set(energy);
    Write(file, AsText(SaveFormat::Encode(old)));
    const ProxyPlayer start;
    const VOPlayer saved = Saved();
    EXPECT_THAT((std::vector{saved.gold.Value(), saved.rank.Value(), saved.lottaryRestTimes.Value(),
                             saved.battleTimes.Value(), saved.energy.Value(), saved.level.Value()}),
                ElementsAre(0, 0, 0, 0, energyRead, 17));
    EXPECT_EQ(errors.Take("is out of range"), energy == energyRead ? 4 : 5);
  }
}

TEST_F(Player, IsSavedTwoSecondsAfterTheLastWatchedChange) {
  StartAndSettle();
  Record().tutorIndex.Set(3);
  // After 200 steps the new tutorIndex is still unsaved, as the check further down shows: changing
  // it does not start the delay, though the next save includes it.
  Step(200);
  Record().gold.Set(1);
  Step(30);
  // The second change starts the two seconds again. Counted from the gold, the save would have
  // come 30 steps earlier, before the checks that still find the old file.
  Record().batCfgIdS.Add(2);
  Step(59);
  EXPECT_FALSE(PlayerManager::Inst().NeedSaving().Value());
  Step(60);
  EXPECT_TRUE(PlayerManager::Inst().NeedSaving().Value());
  EXPECT_EQ(Saved().tutorIndex.Value(), -1);
  // The steps since the last change are now 59 + 60 + 1 = 120. The flag was already up one step
  // before, but the file is written on this one.
  Step();
  EXPECT_EQ(Saved().tutorIndex.Value(), 3);
  EXPECT_FALSE(PlayerManager::Inst().NeedSaving().Value());
}

TEST_F(Player, IsSavedOnPauseAndOnStop) {
  StartAndSettle();
  Record().gold.Set(1);
  // A pause message with false is the return from a pause and saves nothing. With true the file is
  // written at once, without a step.
  MsgCenter::N(TypeMsgIds::GAME_PAUSE, false);
  EXPECT_EQ(Saved().gold.Value(), 125);
  MsgCenter::N(TypeMsgIds::GAME_PAUSE, true);
  EXPECT_EQ(Saved().gold.Value(), 1);
  Record().tutorIndex.Set(2);
  MsgCenter::N(TypeMsgIds::GAME_STOP);
  EXPECT_EQ(Saved().tutorIndex.Value(), 2);
}

// A folder in the draft's place makes every save fail as a read-only disk would.
TEST_F(Player, SavesThatFailAreToldOnceAndTheNextOneThatComesThroughEndsThem) {
  std::vector<std::string> alerts;
  MsgCenter::A(TypeMsgIds::ALERT_OPEN, this, [&](TypePanel, IPopupAlertContent* alert) {
    alerts.push_back(alert->Title() + ": " + alert->Content());
  });
  std::vector<std::string> notes;
  const Subscription listening = EngineLog::Listen([&](LogChannel channel, std::string_view text) {
    if (channel == LogChannel::Plain) notes.emplace_back(text);
  });
  StartAndSettle();
  const auto failSaves = [&] {
    std::filesystem::create_directory(file + ".tmp");
    Record().gold.Add(1);
    Step(120);
    Record().isViberivate.Set(!Record().isViberivate.Value());
    Step(120);
    MsgCenter::N(TypeMsgIds::GAME_PAUSE, true);
    // Four saves have failed by here: two after changes, one for the pause and one for the stop. A
    // single error and a single alert are expected for all of them.
    MsgCenter::N(TypeMsgIds::GAME_STOP);
  };

  failSaves();
  EXPECT_EQ(errors.Take("Cannot save the player: Cannot open " + file + ".tmp: Is a directory"), 1);
  EXPECT_THAT(alerts, ElementsAre("Not saved: Your progress cannot be saved: Is a directory. Play "
                                  "on; the game keeps trying."));
  EXPECT_EQ(Saved().gold.Value(), 125);
  EXPECT_EQ(device.ExitCode(), EXIT_FAILURE);

  std::filesystem::remove(file + ".tmp");
  Record().isViberivate.Set(true);
  Step(120);
  // The coin added during the failures was kept in memory and arrives with the first save that
  // succeeds.
  EXPECT_EQ(Saved().gold.Value(), 126);
  EXPECT_THAT(notes, Contains("The player is saved again"));
  // The game goes on playing, and a disk that fails again is news again.
  failSaves();
  EXPECT_EQ(errors.Take("Cannot save the player"), 1);
  EXPECT_EQ(alerts.size(), 2);
  EXPECT_EQ(device.ExitCode(), EXIT_FAILURE);
}

TEST_F(Player, EnergyIsCappedAndTheSoundSwitchMutes) {
  std::vector<bool> mutes;
  // Subscribed before the start, because the first message, false for a sound that is on, is sent
  // while the game starts up. Switching the sound off sends the second.
  MsgCenter::A(TypeMsgIds::AUDIO_MUTE_ALL, this, [&](bool mute) { mutes.push_back(mute); });
  StartAndSettle();
  Record().energy.Set(350);
  EXPECT_EQ(Record().energy.Value(), 300);
  Record().isSound.Set(false);
  EXPECT_THAT(mutes, ElementsAre(false, true));
}

}  // namespace
}  // namespace sweetspot
