/*
 * Checks the game's own level tables against the rules that make a level playable. The fixture
 * loads four tables from the content folder, and Fly sends a ball along a route and records its
 * distance from the hit centre frame by frame. The tests then count the frames inside a given
 * radius, or look at the first and last distance, so a change to a curve, a speed or a radius can
 * fail here without any change to the code.
 */
#include "game/battle/levels.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/battle/ball_flight.h"
#include "settings/tables.h"
#include "support/paths.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

constexpr Vec3 kHitCenter{0, 1.9f, 0};
// Stops the loop for a route that does not end, which Fly then reports with the route's id.
constexpr int kLongestFlight = 240;

// How far a ball is from the hit centre after each frame of its flight.
std::vector<float> Fly(const auto& route) {
  BallFlight flight(route.points, route.speed);
  std::vector<float> distances;
  while (!flight.HasEnded() && std::ssize(distances) < kLongestFlight) {
    // Two steps make one recorded frame, so the counts below are frames and not steps.
    flight.Step(1);
    flight.Step(1);
    distances.push_back(glm::distance(flight.Position(), kHitCenter));
  }
  EXPECT_TRUE(flight.HasEnded()) << "route " << route.id;
  return distances;
}

class LevelTables : public RuntimeTest {
 protected:
  LevelTables() {
    Load<CurvesFireSetting>();
    Load<CurvesStrikeSetting>();
    Load<GlobalRemoteSetting>();
    Load<SceneSetting>();
  }

  template <class Row>
  static void Load() {
    std::ostringstream text;
    // A file that cannot be opened adds nothing here, and the table is then loaded from an empty
    // text.
    text << std::ifstream(SourceFolder() / "content/tables" / Row::kFile).rdbuf();
    Settings<Row>::Held().LoadFromString(text.str());
  }

  static float Radius(int combo) {
    return Levels::AtCombo(GlobalRemoteSetting::BATTLE_CIRCLE_R1_(), combo);
  }

  static auto FramesWithin(float radius, int route) {
    return std::ranges::count_if(Fly(CurvesFireSettings::At(route)),
                                 [=](float distance) { return distance <= radius; });
  }
};

TEST_F(LevelTables, EveryPitchCanBeHitAtAnyComboAndOpensTheGuide) {
  // A combo of 1000 asks for the far end of the radius list, the tightest circle a long run leads
  // to.
  const float smallest = Radius(1000);
  // The expansion is a percentage: 20 would make the hint 1.2 times the radius. The ball has to
  // spend at least one frame in the inner fifth of it.
  const float hint = smallest * (1 + GlobalRemoteSetting::BATTLE_HINT_EXPASION_() / 100.f);
  for (const int route : CurvesFireSettings::GetIds()) {
    EXPECT_GE(FramesWithin(smallest, route), 6) << route;
    EXPECT_GE(FramesWithin(hint * 0.2f, route), 1) << route;
  }
}

TEST_F(LevelTables, TheFirstLevelLeavesAQuarterOfASecondToSwing) {
  const SceneSetting& first = Levels::Row(1);
  for (const int route : first.curve_fire) {
    // Fifteen frames at 60 a second are the quarter of a second. The target is used as the combo
    // because a run without a miss gets that far.
    EXPECT_GE(FramesWithin(Radius(first.target), route), 15) << route;
  }
}

TEST_F(LevelTables, AHitBallFliesFromThePlateToTheOutfield) {
  for (const CurvesStrikeSetting* route : CurvesStrikeSettings::GetAll()) {
    const std::vector<float> distances = Fly(*route);
    EXPECT_LT(distances.front(), 2) << route->id;
    EXPECT_GT(distances.back(), 45) << route->id;
  }
}

// A route's tens are the tutorial page of its family.
TEST_F(LevelTables, NoFamilyOfRoutesComesBeforeItsTutorial) {
  int introduced = 0;
  for (int level = 1; level <= Levels::kLast; ++level) {
    const SceneSetting& row = SceneSettings::At(level);
    // The highest page so far counts, since a level without a page of its own has a lower number.
    // Route 35 belongs to page 3 and may appear from the level that shows that page.
    introduced = std::max(introduced, row.tutor);
    for (const int route : row.curve_fire) EXPECT_LE(route / 10, introduced) << level;
  }
}

TEST_F(LevelTables, ALevelBeyondTheTablesIsTheLastOneWithoutACar) {
  EXPECT_EQ(Levels::CarAfter(5), 1);
  EXPECT_EQ(Levels::Row(500).id, Levels::kLast);
  EXPECT_EQ(Levels::CarAfter(500), 0);
  EXPECT_EQ(Levels::CarAfter(0), 0);
}

TEST_F(LevelTables, EvenARouteWithoutSpeedEndsUnlessTimeStandsStill) {
  BallFlight flight(CurvesFireSettings::At(1).points, 0);
  const Vec3 start = flight.Position();
  flight.Step(0);
  EXPECT_EQ(flight.Position(), start);
  // The limit of 5000 steps keeps a flight that does not end from hanging the test. A step of 0
  // above moved nothing, so it is passing time that ends the route.
  for (int step = 0; step < 5000 && !flight.HasEnded(); ++step) flight.Step(1);
  EXPECT_TRUE(flight.HasEnded());
}

}  // namespace
}  // namespace sweetspot
