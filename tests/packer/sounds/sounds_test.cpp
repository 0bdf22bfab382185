/*
 * Parses short scores, synthesizes them and measures the samples, then does the same with the
 * loops that the game ships. Parse stands in for a file by giving the text a fixed path, which the
 * expected fault messages end up quoting.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "packer/content_fault.h"
#include "packer/content_folder.h"
#include "packer/sounds/synthesizer.h"
#include "platform/device/sound.h"
#include "support/mp3.h"
#include "support/paths.h"

namespace sweetspot {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Score Parse(std::string text) { return Score::Parse({"sounds/a.score", std::move(text)}); }

TEST(Sounds, HeldNoteHasItsPitchLengthAndPeakAndSurvivesEncoding) {
  // At tempo 120 a step of 0.5 beats lasts 0.25 s. The rest takes one step and A4 with its three
  // holds takes four, so the note lasts 1 s; the bar line takes no time.
  const auto samples =
      Synthesize(Parse("tempo 120\npeak 0.4\nvoice a sine sustain 1\na 0.5 . A4 _ | _ _"));
  int rises = 0;
  // A sine crosses zero upwards once a cycle, so the count is pitch times sounding time: 440 *
  // 1.03, where 0.03 s is the note's fade after its end.
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(rises, 440 * 1.03, 2);
  EXPECT_NEAR(std::ranges::max(samples), 0.4, 0.001);

  const auto sound = SoundFromMp3("a", EncodeMp3(samples));
  ASSERT_TRUE(sound);
  // 0.25 s of rest, 1 s of note and 0.03 s of fade make 1.28 s.
  EXPECT_NEAR(sound->length, 1.28, 0.001);
}

TEST(Sounds, FaultyScoreIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"voice a sine\na 1 H4", "a.score:2: \"H4\" is not a note"},
      {"voice a sine\na 1 C4+", "a.score:2: \"\" is not a note"},
      {"voice a sine loud 3", "a.score:1: \"loud\" is unknown"},
      {"\n\nb 1 C4", "a.score:3: \"b\" is neither"},
      {"peak 1.5", "a.score:1: \"1.5\" is not a number from"},
      {"voice a sine\na 1 . .", "has no notes"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([score = text] { Parse(score); }, ThrowsMessage<ContentFault>(HasSubstr(fault)));
  }
}

TEST(Sounds, TheGamesLoopsCloseWithoutAClick) {
  const ContentFolder content(SourceFolder() / "content");
  for (const char* path : {"sounds/lobby.score", "sounds/car.score", "sounds/car_burning.score"}) {
    const Score score = Score::Parse(content.Read(path));
    const std::vector<float> samples = Synthesize(score);
    // In a loop the first sample follows the last, so a large step between them would be heard as
    // a click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02) << path;
    for (const ScoreNote& note : score.notes) EXPECT_LT(note.start, score.loopLength) << path;
  }
}

}  // namespace
}  // namespace sweetspot
