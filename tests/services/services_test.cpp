/*
 * Plays the game from the lobby and checks what its services do: the JSON lines they append to the
 * event file, the answers to ad requests, the settings columns that remote values change, and the
 * ads' lines in the log. NewEvents and AdLines both use up what they return, so a test calls them
 * once to clear away start-up and again to see what its own steps caused. Step counts are exact
 * expectations, so a change in the timing of ads or of the message bus shows here.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

#include "framework/log.h"
#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/zip_archive.h"
#include "platform/vendors/local_tracking.h"
#include "services/sdk_remote_config.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class Services : public GameTest {
 protected:
  Services() { game.WaitForLobby(); }

  // The cast is to a reference, so it throws std::bad_cast when the ad service is not a LocalAds.
  static LocalAds& Ads() { return dynamic_cast<LocalAds&>(Runtime::Get<IAdService>()); }

  // The events since the last call, as "service name".
  std::vector<std::string> NewEvents() {
    std::vector<std::string> events;
    // Trim takes off a newline at the end of the file, since parse throws on an empty line.
    for (const std::string& line : Split(Trim(Files::ReadText(EventFile::Path())), '\n')) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["name"] != "launch") {
        EXPECT_EQ(event["params"]["uid"], game.Phone().UniqueId());
      }
      events.push_back(event["service"].get<std::string>() + " " +
                       event["name"].get<std::string>());
    }
    // Without this the next call would return the same events again. The next event has to create
    // the file anew.
    std::filesystem::remove(EventFile::Path());
    return events;
  }

  // Asks for a video; each answer is noted with the steps that it took.
  void AskForVideo() {
    MsgCenter::GAsObservable<bool>(ADS_REQUEST_REWARD_VIDEO)
        .Subscribe([this, asked = Clock::Frame()](bool earned) {
          answers.emplace_back(earned, Clock::Frame() - asked);
        })
        .DisposeTo(asking);
  }

  std::vector<std::pair<bool, int>> answers;
  // Declared after `answers`, so that it is destroyed first: its handlers write to that vector.
  Disposables asking;
};

// The launch goes to attribution alone. The order holds for a batch and not for each event: at the
// win both level events reach analytics before either reaches attribution.
TEST_F(Services, EachEventGoesToAnalyticsAndThenToAttribution) {
  EXPECT_THAT(
      NewEvents(),
      ElementsAre("attribution launch", "analytics af_first_open", "attribution af_first_open",
                  "analytics af_open", "attribution af_open", "analytics af_Login",
                  "attribution af_Login", "analytics af_RoleLogin", "attribution af_RoleLogin"));
  PlayUntil(TypeStateBattle::Win);
  EXPECT_THAT(NewEvents(), ElementsAre("analytics game_battle", "attribution game_battle",
                                       "analytics level_2", "analytics level_wave_3",
                                       "attribution level_2", "attribution level_wave_3"));
}

TEST_F(Services, EventFileStaysBounded) {
  // The names alone come to 1.2 million bytes.
  for (int i = 0; i < 1200; ++i) EventFile::Append("analytics", std::string(1000, 'x'), {});
  for (const char* suffix : {"", ".1"}) {
    // file_size throws for a file that does not exist, so this also demands that the log has
    // spilled into a second file ending in ".1".
    EXPECT_LE(std::filesystem::file_size(EventFile::Path() + suffix), EventFile::kMaxBytes);
  }
}

// A folder in the file's place refuses each event, as a read-only disk would.
TEST_F(Services, EventsThatCannotBeWrittenAreLostWithOneWarningUntilTheFileTakesThemAgain) {
  std::vector<std::string> warnings;
  const Subscription listening = EngineLog::Listen([&](LogChannel channel, std::string_view text) {
    if (channel == LogChannel::Warning && text.starts_with("Events")) warnings.emplace_back(text);
  });
  // Clears the events of start-up and, above all, removes the file, since a folder can be made at
  // that path only when nothing is there.
  NewEvents();
  const auto refuseEvents = [] {
    std::filesystem::create_directory(EventFile::Path());
    // Each message makes two events, one for each service, so six writes are refused for a single
    // warning.
    for (int i = 0; i < 3; ++i) MsgCenter::N(DOT_LOTTERY_RESULT);
    std::filesystem::remove(EventFile::Path());
  };
  refuseEvents();
  EXPECT_THAT(warnings, ElementsAre("Events are lost while their file cannot be written: Cannot "
                                    "open " +
                                    EventFile::Path() + ": Is a directory"));
  // This write succeeds, which ends the first spell of losses. The next refusal therefore warns
  // again and brings the count to 2.
  MsgCenter::N(DOT_LOTTERY_RESULT);
  EXPECT_THAT(NewEvents(), ElementsAre("analytics lottary_result", "attribution lottary_result"));
  refuseEvents();
  EXPECT_EQ(warnings.size(), 2);
  EXPECT_EQ(game.Phone().ExitCode(), 0);  // the events are not the game's
}

TEST_F(Services, EveryVideoRequestGetsOneAnswerFiveStepsAfterItsOutcome) {
  AskForVideo();
  game.Step(100);
  // The swing comes while the video is still running. If the touch reached the game, it would have
  // left the lobby.
  player.batter.Swing();
  game.Step(100);
  EXPECT_TRUE(Driver::InLobby()) << "the card takes every touch";

  // The 200 steps so far outlast the 185 that the first answer takes, so the two requests do not
  // overlap.
  AskForVideo();
  game.Tap(AdCard::kCloseButton);
  game.Step(10);

  for (const auto supply : {LocalAds::Supply::NotReady, LocalAds::Supply::Failing}) {
    Ads().supply = supply;
    AskForVideo();
    game.Step(10);
  }
  // Leaves time for a stray second answer to any request, which ElementsAre would then reject as a
  // fifth element. Less the five steps of the answer itself, 185 puts the end of the video at step
  // 180, 7 puts the early close at step 2, and 5 means that a refusal is known at once.
  game.Step(300);
  EXPECT_THAT(answers,
              ElementsAre(Pair(true, 185), Pair(false, 7), Pair(false, 5), Pair(false, 5)));
}

TEST_F(Services, InterstitialIsAnsweredWhenItClosesOrCannotBeHad) {
  for (const auto& [supply, steps] :
       {std::pair{LocalAds::Supply::Plenty, 185}, {LocalAds::Supply::NotReady, 5}}) {
    game.Step(2);
    Ads().supply = supply;
    bool over = false;
    // This answer carries no value, so an interstitial that was shown and one that could not be
    // had differ only in the steps they take.
    MsgCenter::GAsObservable(ADS_REQUEST_INTER_VIDEO)
        .Subscribe([&] { over = true; })
        .DisposeTo(asking);
    EXPECT_EQ(game.WaitUntil("its end", [&] { return over; }), steps);
  }
}

TEST_F(Services, RemoteValuesOverwriteTheColumnsTheyFit) {
  // The values must be in place before ReConfig, which applies them. "lots" is not a number, so
  // EXTRA_GOLD is expected at 0, and UNKNOWN matches no column and must do no harm to the rest.
  dynamic_cast<LocalRemoteValues&>(Runtime::Get<IRemoteValues>()).values = {
      {"BATTLE_CIRCLE_R1", "30,40"},
      {"EXTRA_GOLD", "lots"},
      {"FIRE_HIT_DELAY", "0.25"},
      {"PLAYER_HEALTH", "5"},
      {"UNKNOWN", "1"}};
  SDKRemoteConfig::Inst().ReConfig();
  EXPECT_THAT(GlobalRemoteSetting::BATTLE_CIRCLE_R1_(), ElementsAre(30, 40));
  EXPECT_EQ(GlobalRemoteSetting::EXTRA_GOLD_(), 0);
  EXPECT_EQ(GlobalRemoteSetting::FIRE_HIT_DELAY_(), 0.25);
  EXPECT_EQ(GlobalRemoteSetting::PLAYER_HEALTH_(), 5);
}

// The game on a copy of the package whose configuration holds what an ad network and an attribution
// service issue, with its log written from Info up.
class AdLog : public testing::Test {
 protected:
  static constexpr const char* kRewardUnit = "ca-app-pub-1234567890123456/1111111111";
  static constexpr const char* kInterUnit = "ca-app-pub-1234567890123456/2222222222";
  static constexpr const char* kDeveloperKey = "k3yOfTheDev3lop3r";

  AdLog() { game.WaitForLobby(); }

  // Static, and returning the folder's path, so that it can run inside the initializer of `game`
  // and finish the package before the game opens it.
  static std::filesystem::path Configured(const TempFolder& folder) {
    CopyPackage(folder.Path());
    const std::filesystem::path file = folder / "assets" / BuiltIn::kBundleFile;
    ZipArchive::Entries entries = ZipArchive::Read(Files::Read(file));
    std::string configs =
        std::string(AsText(std::get<Bytes>(DecodeAsset(entries.at("AppConfigs")))));
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"RWDID =", kRewardUnit},
                                     {"INTID =", kInterUnit},
                                     {"DEV_KEY =", kDeveloperKey}}) {
      // Puts the value right after its key and keeps whatever followed. A key that is not in the
      // text makes find return npos, and replace then throws std::out_of_range.
      configs.replace(configs.find(key), key.size(), key + " " + value);
    }
    entries["AppConfigs"] = EncodeAsset(ToBytes(configs));
    // The stream is a temporary, so the archive is flushed and closed by the end of this
    // statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << AsText(ZipArchive::Write(entries));
    return folder.Path();
  }

  // The lines of the ads' wrapper and manager since the last call, without their times.
  std::vector<std::string> AdLines() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> ads;
    // `read` moves past every line, matching or not, so the next call starts where this one
    // stopped.
    for (; read < lines.size(); ++read) {
      const std::string& line = lines[read];
      if (line.find("Video") != line.npos || line.find("video") != line.npos ||
          line.find("AdMod") != line.npos) {
        ads.push_back(line);
      }
    }
    return ads;
  }

  std::mutex mutex;
  std::vector<std::string> lines;
  std::size_t read = 0;
  // The order of the members matters from here on. The listener needs the mutex and the lines
  // above it, and it stands before `game` so that it hears the start-up, as the Info level and the
  // folders must also be ready by then.
  const Subscription listening = EngineLog::Listen([this](LogChannel, std::string_view text) {
    const std::scoped_lock lock(mutex);
    // Cuts the text through its first ']'. Without one, npos + 1 wraps round to 0 and the whole
    // text is kept.
    lines.emplace_back(Trim(text.substr(text.find(']') + 1)));
  });
  // The lambda is called at once, so the level is already Info when `game` is constructed. The
  // subscription sets it to Error when it ends.
  const Subscription fromInfo = [] {
    Log::SetLevel(LogLevel::Info);
    return Subscription([] { Log::SetLevel(LogLevel::Error); });
  }();
  LoggedErrors errors;
  TempFolder packageFolder;
  TempFolder dataFolder;
  Driver game{
      {.dataFolder = dataFolder.Path(), .packageFolder = Configured(packageFolder), .seed = 1}};
};

TEST_F(AdLog, NamesTheAdUnitsAsTheyAreMadeAndTheVideoAsItIsAskedForAndShown) {
  EXPECT_THAT(AdLines(),
              ElementsAre("Initializing AdMod...", "Initializing AdMod Complete...",
                          std::string("Creating AdMod Reward Video...:") + kRewardUnit,
                          "Reward Video Requesting!local rewarded video, not loaded",
                          std::string("Creating AdMod interVideo Video...:") + kInterUnit,
                          "interVideo is null!", "Inter Video Requesting!", "Reward Video Loaded!",
                          "Inter Video Loaded!"));

  Disposables asking;
  // The handler does nothing, as only the log matters here, but subscribing is what makes the
  // request.
  MsgCenter::GAsObservable<bool>(ADS_REQUEST_REWARD_VIDEO).Subscribe([](bool) {}).DisposeTo(asking);
  game.Tap(AdCard::kCloseButton);
  // Ten steps are enough for the closed video to be replaced: the last two lines expected are the
  // request for the next one and its loading.
  game.Step(10);
  EXPECT_THAT(
      AdLines(),
      ElementsAre("OnN: Ads request reward video  ()", "Try to show reward video",
                  "Showing reward video:local rewarded video, loaded", "Reward Video Closed!",
                  "Reward Video Requesting!local rewarded video, not loaded",
                  "Reward Video Loaded!"));

  // Locked only after AdLines has returned, because it takes the same mutex, which is not
  // recursive.
  const std::scoped_lock lock(mutex);
  // Looks through all the lines, not just those of the ads, since the key must not turn up
  // anywhere in the log.
  EXPECT_THAT(lines, Each(Not(HasSubstr(kDeveloperKey))));
}

}  // namespace
}  // namespace sweetspot
