#include "game/table_checks.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "game/battle/ball_flight.h"
#include "game/battle/battle_types.h"
#include "game/battle/levels.h"
#include "game/battle/type_effect_car.h"
#include "game/game_params.h"
#include "game/player/vo_player.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/package_layout.h"
#include "platform/scene/assets/template_data.h"
#include "settings/settings_manager.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

constexpr int kLongestFlightInSteps = 2 * 10 * 60;
constexpr int kWheelSlots = 12;
constexpr int kFirstRoutePage = 3;
constexpr int kLastRoutePage = 11;
// The most gold or energy that one cell may give or ask of the player, and the most gold that a new
// player may start with. The game's own amounts are a few thousand; a few sums of this many stay
// far from the end of the counts' range.
constexpr int kLargestAmount = 100'000'000;
// A route shorter than the step of a ball at the slowest speed is over before the ball is seen to
// move, and a ball that cannot reach the hit area can never be hit.
constexpr float kShortestRoute = BallFlight::kDistancePerSpeed;
// A ball makes as many sub-steps a step as its speed, and at this speed it crosses the field in
// twenty steps.
constexpr int kFastestRoute = 100;
// The swing takes 0.45 s, so that at this delay the batter stands ready for the next ball however
// fast it comes; beyond the longest, a player would wonder whether the game has stopped.
constexpr float kShortestDelay = 0.5f;
constexpr float kLongestDelay = 10;
// The miss takes 0.6 s at speed 1, and at the slowest speed it is over before the next ball.
constexpr float kSlowestMiss = 0.5f;
constexpr float kFastestMiss = 10;
// A ball is found this much nearer to the hit centre than the circle's radius when the guide of
// the ball in the hit area stops it, at a brightness of 0.8.
constexpr float kGuideMark = 0.2f;
constexpr int kGoldIcons = 3;
constexpr int kLongestCarStage = 600;
// The battle view passes on at most five smashes a second.
constexpr int kSmashesPerSecond = 5;
// The stands of the stadium have as many seats.
constexpr int kSeats = 100;
// The node of a stadium model whose place is the hit centre.
constexpr std::string_view kHitCircle = "_hit_circle";

std::string PathOf(const TableSource& source, std::string_view name) {
  return fmt::format("{0}/{1}", source.tableFolder, name);
}

// The reader names the file by its own name, "ball.k"; the fault names it by `path`.
TableFault AtPath(const std::string& path, const TableFileFault& fault) {
  const std::string place = fault.Column() == 0
                                ? fmt::format("{0}", fault.Line())
                                : fmt::format("{0}:{1}", fault.Line(), fault.Column());
  return TableFault(path, place, fault.Problem());
}

// What is wrong with a cell's text as the game would show it: a byte that is not UTF-8 or one that
// controls a terminal rather than showing a character.
std::optional<std::string> TextFault(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return fmt::format("holds the control byte 0x{0:02X}", lead);
    const int length = lead < 0x80   ? 1
                       : lead < 0xc2 ? 0
                       : lead < 0xe0 ? 2
                       : lead < 0xf0 ? 3
                       : lead < 0xf5 ? 4
                                     : 0;
    const auto next = [&](std::size_t i) {
      return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    // The second byte also rules out the long forms of shorter characters, surrogates and
    // characters beyond U+10FFFF.
    const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    bool valid = length > 0 && (length == 1 || (next(1) >= low && next(1) <= high));
    for (int i = 2; valid && i < length; ++i) valid = (next(i) & 0xc0) == 0x80;
    if (!valid) return fmt::format("is not UTF-8 text at byte {0}", at + 1);
    at += length;
  }
  return std::nullopt;
}

// The cells of one row, each named by a reference to the row's member.
template <class Row>
class Cells {
 public:
  Cells(Row& row, const TableSource& source) : row_(row), source_(source) {}

  const Row* operator->() const { return &row_; }

  void Require(bool holds, const auto& cell, std::string_view problem) const {
    if (holds) return;
    const std::vector<SettingColumn> columns = row_.Columns();
    const auto column = std::ranges::find_if(columns, [&](const SettingColumn& each) {
      return std::visit([&](const void* member) { return member == &cell; }, each.member);
    });
    throw TableFault(PathOf(source_, Row::kFile),
                     fmt::format("{0}:{1}", row_.row.line, column - columns.begin() + 1),
                     fmt::format("{0} {1}", column->name, problem));
  }

  // A NaN lies in no range.
  template <class Number>
  void Within(const Number& cell, std::type_identity_t<Number> min,
              std::type_identity_t<Number> max) const {
    Require(cell >= min && cell <= max, cell, fmt::format("must be from {0} to {1}", min, max));
  }
  void EachWithin(const std::vector<int>& cell, int min, int max) const {
    Require(std::ranges::all_of(cell, [&](int each) { return each >= min && each <= max; }), cell,
            fmt::format("must have every entry from {0} to {1}", min, max));
  }
  // Gold or energy that the row gives or asks.
  void Amount(const int& cell) const { Within(cell, 0, kLargestAmount); }

  // With `orNone`, 0 stands for no row.
  template <class Other>
  void NamesRows(const auto& cell, bool orNone = false) const {
    for (const int id : AsList(cell)) {
      Require((orNone && id == 0) || Settings<Other>::Get(id), cell,
              fmt::format("names {0}, which is no row of {1}", id, Other::kFile));
    }
  }

  void NamesModels(const auto& cell) const {
    for (const std::string& model : AsList(cell)) {
      Require(source_.has(model + ".prefab"), cell, fmt::format("names no model: \"{0}\"", model));
    }
  }

  void NamesSound(const std::string& cell) const {
    Require(source_.has("Music/" + cell + ".mp3"), cell,
            fmt::format("names no sound: \"{0}\"", cell));
  }

 private:
  template <class T>
  static std::vector<T> AsList(const T& value) {
    return {value};
  }
  template <class T>
  static const std::vector<T>& AsList(const std::vector<T>& list) {
    return list;
  }

  Row& row_;
  const TableSource& source_;
};

class Checks {
 public:
  explicit Checks(const TableSource& source) : source_(source) {}

  void Models() const {
    const auto namesModel = [](const auto& row) { row.NamesModels(row->ab); };
    Each<BallSetting>(namesModel);
    Each<BatSetting>(namesModel);
    Each<CarSetting>(namesModel);
    Each<GuanzhongSetting>(namesModel);
    Each<RoleSetting>(namesModel);
    Each<SceneSetting>(namesModel);
    Each<MusicSetting>([](const auto& row) { row.NamesSound(row->music); });

    std::vector<std::string> effects(TypeEffectCar::CRASH_EFFECTS.begin(),
                                     TypeEffectCar::CRASH_EFFECTS.end());
    effects.insert(effects.end(), {TypeEffectCar::SMASH, GameParams::EFFECT_BALL_DISAPPEAR});
    for (const std::string& effect : effects) {
      if (!source_.has(effect + ".prefab"))
        throw TableFault(source_.modelFolder, "", "the game needs " + effect);
    }
  }

  void Battle() const {
    Each<BallSetting>([](const auto& row) {
      row.Within(row->type, 0, 3);
      row.Amount(row->param);
    });
    int strongest = 0;
    Each<BatSetting>([&](const auto& row) {
      row.Within(row->dmg, 1, kLargestAmount);
      strongest = std::max(strongest, row->dmg);
    });
    // A car stage is won only by smashing the car in time, so each car must fall in its time to a
    // quick player with the strongest bat, which a player can own.
    Each<CarSetting>([&](const auto& row) {
      row.Within(row->time, 1, kLongestCarStage);
      row.Within(row->hp, 1, kLargestAmount);
      row.Amount(row->reward);
      const std::int64_t smashes = std::int64_t{kSmashesPerSecond} * row->time;
      row.Require(row->hp <= smashes * strongest, row->hp,
                  fmt::format("is more than the strongest bat of {0} takes off in {1} s, at {2} "
                              "smashes a second",
                              BatSetting::kFile, row->time, kSmashesPerSecond));
    });
    Each<CurvesFireSetting>([](const Cells<CurvesFireSetting>& row) {
      CanBeFlown(row);
      const float step = LongestStep(*row.operator->());
      row.Require(step <= SmallestHitRadius(), row->speed,
                  fmt::format("takes the ball {0:g} in a step, past the smallest hit radius of {1}",
                              step, GlobalRemoteSetting::kFile));
    });
    Each<CurvesStrikeSetting>(CanBeFlown<CurvesStrikeSetting>);
    Each<SceneSetting>(CanBeWon);
    PitchesReachTheBat();
  }

  void Globals() const {
    OneRow<GlobalSetting>();
    OneRow<GlobalPlayerSetting>();
    OneRow<GlobalRemoteSetting>();
    Each<GlobalSetting>([](const auto& row) {
      row.NamesModels(row->BALL_TAIL_EFFECT);
      row.NamesModels(row->BATTLE_BAT_EFFECT_ABS);
      row.Require(row->BATTLE_COMBO_BAT_EFFECT.size() == row->BATTLE_BAT_EFFECT_ABS.size(),
                  row->BATTLE_COMBO_BAT_EFFECT, "needs one entry for each bat effect");
      row.Require(row->CAR_EFF_PERCENT.size() <= TypeEffectCar::CRASH_EFFECTS.size(),
                  row->CAR_EFF_PERCENT, "has more entries than a car has damage effects");
      row.EachWithin(row->BATTLE_COMBO_BAT_EFFECT, 0, 1000);
      row.EachWithin(row->CAR_EFF_PERCENT, 0, 100);
    });
    Each<GlobalPlayerSetting>([](const Cells<GlobalPlayerSetting>& row) {
      row.NamesRows<SceneSetting>(row->PLAYER_INIT_SCENE);
      row.NamesRows<RoleSetting>(row->PLAYER_INIT_ROLE);
      row.NamesRows<BatSetting>(row->PLAYER_INIT_BAT);
      row.NamesRows<BallSetting>(row->PLAYER_INIT_BALL);
      row.Amount(row->PLAYER_INIT_GOLD);
      // Energy above the record's cap is cut down at once, so a start above it can only be a slip.
      row.Within(row->PLAYER_INIT_CHIP, 0, VOPlayer::kMaxEnergy);
    });
    Each<GlobalRemoteSetting>([](const Cells<GlobalRemoteSetting>& row) {
      row.NamesRows<CarSetting>(row->SMASH_CAR_GAP, true);
      row.Within(row->PLAYER_HEALTH, 1, 10);
      row.Amount(row->EXTRA_GOLD);
      const int startGold = SaturatedSum(GlobalPlayerSetting::PLAYER_INIT_GOLD_(), row->EXTRA_GOLD);
      row.Require(
          startGold <= kLargestAmount, row->EXTRA_GOLD,
          fmt::format("and the PLAYER_INIT_GOLD of {0} give a new player {1} gold, above {2}",
                      GlobalPlayerSetting::kFile, startGold, kLargestAmount));
      row.Within(row->ANIM_MISS_SPEED, kSlowestMiss, kFastestMiss);
      // An empty list reads as one 0, a radius that no ball can be hit in.
      row.EachWithin(row->BATTLE_CIRCLE_R1, 5, 50);
      row.Within(row->BATTLE_HINT_EXPASION, 0, 400);
      row.EachWithin(row->BATTLE_CIRCLE_R2, 0, 50);
      row.Require(row->BATTLE_CIRCLE_R2.size() >= row->BATTLE_CIRCLE_R1.size(),
                  row->BATTLE_CIRCLE_R2, "needs an entry for each of BATTLE_CIRCLE_R1");
      row.EachWithin(row->BATTLE_CIRCLE_SCALE, 1, 100);
      row.Within(row->FIRE_HIT_DELAY, kShortestDelay, kLongestDelay);
      row.Within(row->FIRE_MISS_DELAY, kShortestDelay, kLongestDelay);
    });
  }

  void Lobby() const {
    Shop<BallAvatarSetting, BallSetting>();
    Shop<BatAvatarSetting, BatSetting>();
    Shop<RoleAvatarSetting, RoleSetting>();
    Each<RoleAvatarSetting>([](const auto& row) { row.Within(row->quality, 1, 2); });
    Each<RoleSetting>([](const auto& row) { row.Within(row->ui_scale, 0.1f, 10.f); });
    Each<RankSetting>([](const auto& row) { row.Within(row->level, 1, Levels::kLast); });
    Each<RankOutSetting>([](const auto& row) {
      row.Require(row->rang.size() == 2, row->rang, "needs a first and a last level");
      row.EachWithin(row->rang, 1, Levels::kLast);
      row.Require(row->rang[0] <= row->rang[1], row->rang, "must not end before it starts");
      row.Within(row->level_show, 1, 1'000'000);
    });
    int weights = 0;
    Each<FreeCoinSetting>([&](const auto& row) {
      row.Within(row->id, 1, kWheelSlots);
      row.Within(row->weight, 0, 1'000'000);
      row.Amount(row->gold);
      row.Within(row->type, 0, 1);
      if (row->type == 1) row.Within(row->icon, 1, kGoldIcons);
      weights += row->weight;
    });
    if (FreeCoinSettings::GetInstance().Count() != kWheelSlots) {
      throw TableFault(PathOf(source_, FreeCoinSetting::kFile), "", "the wheel needs twelve slots");
    }
    if (weights == 0) {
      throw TableFault(PathOf(source_, FreeCoinSetting::kFile), "",
                       "the wheel's weights are all 0");
    }
  }

 private:
  template <class Row>
  void Each(const auto& check) const {
    Settings<Row>& table = Settings<Row>::GetInstance();
    for (const int id : table.Ids()) check(Cells<Row>(static_cast<Row&>(*table.Find(id)), source_));
  }

  // The shops find a skin by its place on the shelf, and record it by either id.
  template <class Skin, class Model>
  void Shop() const {
    int place = 0;
    Each<Skin>([&](const Cells<Skin>& row) {
      row.Require(row->id == ++place, row->id, "must count up from 1");
      row.Require(row->cfg_id == row->id, row->cfg_id, "must equal the id");
      row.template NamesRows<Model>(row->cfg_id);
      row.Amount(row->price);
    });
  }

  // The one-row tables read row 1, and a second row would be tuning that nothing reads.
  template <class Row>
  void OneRow() const {
    Settings<Row>& table = Settings<Row>::GetInstance();
    const std::vector<int> ids = table.Ids();
    if (ids.size() == 1 && ids[0] == 1) return;
    const SettingRow& odd = *table.Find(ids[0] == 1 ? ids[1] : ids[0]);
    throw TableFault(PathOf(source_, Row::kFile), fmt::format("{0}:1", odd.row.line),
                     fmt::format("id {0}: the table has the one row 1 and no other", odd.id));
  }

  // The farthest that a ball on the route goes in one step.
  template <class Route>
  static float LongestStep(const Route& route) {
    float fastest = 0;
    for (const BezierPoint& point : route.points) fastest = std::max(fastest, point.speed);
    return static_cast<float>(route.speed) * fastest * BallFlight::kDistancePerSpeed;
  }

  // A ball steps twice between two frames, so at the frame nearest to the hit centre it is at most
  // one step from it, on a route that goes through it.
  static float SmallestHitRadius() {
    return static_cast<float>(std::ranges::min(GlobalRemoteSetting::BATTLE_CIRCLE_R1_())) / 10;
  }

  template <class Route>
  static void CanBeFlown(const Cells<Route>& row) {
    row.Require(row->points.size() >= 2, row->points, "needs at least two points");
    BezierSpline route;
    route.Reset(row->points);
    row.Require(route.Length() >= kShortestRoute, row->points, "make a route without length");
    row.Within(row->speed, 1, kFastestRoute);
    for (const BezierPoint& point : row->points) {
      row.Require(row->speed * point.speed >= 1, row->speed, "falls below 1 along the route");
      row.Require(row->speed * point.speed <= kFastestRoute, row->speed,
                  fmt::format("rises above {0} along the route", kFastestRoute));
    }
    BallFlight flight(row->points, row->speed);
    for (int step = 0; step < kLongestFlightInSteps && !flight.HasEnded(); ++step) flight.Step(1);
    row.Require(flight.HasEnded(), row->points, "take more than ten seconds to fly");
  }

  static void CanBeWon(const Cells<SceneSetting>& row) {
    row.NamesRows<CurvesFireSetting>(row->curve_fire);
    row.NamesRows<BallSetting>(row->balls);
    row.NamesRows<BallSetting>(row->first_ball, true);
    const auto isNormal = [](int ball) {
      return BallSettings::At(ball).type == static_cast<int>(TypeBattleBall::Normal);
    };
    row.Require(std::ranges::any_of(row->balls, isNormal), row->balls, "needs a normal ball");
    row.Within(row->target, 1, 100);
    row.Within(row->population, 0, kSeats);
    row.Within(row->guild_type, 0, static_cast<int>(TypeBattleGuid::Miss));
    if (row->tutor != 0) row.Within(row->tutor, kFirstRoutePage, kLastRoutePage);

    // The guide of the ball in the hit area waits for it near the hit centre, and until it has
    // stopped the ball, taps swing nothing.
    const auto guide = static_cast<TypeBattleGuid>(row->guild_type);
    if (guide != TypeBattleGuid::Normal && guide != TypeBattleGuid::Gold) return;
    const float mark = kGuideMark * SmallestHitRadius() *
                       (1 + static_cast<float>(GlobalRemoteSetting::BATTLE_HINT_EXPASION_()) / 100);
    for (const int route : row->curve_fire) {
      row.Require(
          LongestStep(CurvesFireSettings::At(route)) <= mark, row->guild_type,
          fmt::format("waits for the ball within {0:g} of the hit centre, which the ball of "
                      "route {1} may pass in a step",
                      mark, route));
    }
  }

  // Each pitch of a level brings its ball within the smallest hit radius of the hit centre of the
  // level's stadium, at the end of some frame, where a swing is judged.
  void PitchesReachTheBat() const {
    std::map<std::string, Vec3> centres;
    Each<CurvesFireSetting>([&](const Cells<CurvesFireSetting>& row) {
      // The stadiums of the levels that draw the route, each once.
      std::vector<std::string> stadiums;
      for (const int level : SceneSettings::GetIds()) {
        const SceneSetting& scene = SceneSettings::At(level);
        if (std::ranges::count(scene.curve_fire, row->id) == 0) continue;
        if (std::ranges::count(stadiums, scene.ab) == 0) stadiums.push_back(scene.ab);
      }
      for (const std::string& stadium : stadiums) {
        if (!centres.contains(stadium)) centres[stadium] = HitCentre(stadium);
        const float nearest = NearestApproach(*row.operator->(), centres[stadium]);
        row.Require(nearest <= SmallestHitRadius(), row->points,
                    fmt::format("never bring the ball within {0:g} of the hit centre of {1}, the "
                                "smallest hit radius of {2}: it comes no nearer than {3:.3g}",
                                SmallestHitRadius(), stadium, GlobalRemoteSetting::kFile, nearest));
      }
    });
  }

  // How near to the centre the ball of the route comes at the end of a frame, in which it steps
  // twice; its place as it is fired counts too.
  static float NearestApproach(const CurvesFireSetting& route, const Vec3& centre) {
    BallFlight flight(route.points, route.speed);
    float nearest = glm::distance(flight.Position(), centre);
    for (int step = 0; step < kLongestFlightInSteps && !flight.HasEnded(); step += 2) {
      flight.Step(1);
      flight.Step(1);
      nearest = std::min(nearest, glm::distance(flight.Position(), centre));
    }
    return nearest;
  }

  // Where the stadium model puts its hit circle once it is made, as the game finds it there: the
  // first node of that name, depth first. The game takes a model without one to have it at the
  // origin.
  Vec3 HitCentre(const std::string& model) const {
    const std::string loadPath = model + ".prefab";
    const std::string bundle = PackageLayout::BundleOf(loadPath);
    const std::string file = fmt::format("{0}/{1}", source_.modelFolder, bundle);
    TemplateData data;
    try {
      const StoredBundle stored = StoredBundle::Read(source_.bundle(loadPath));
      const auto found = stored.assets.find(PackageLayout::AssetOf(bundle));
      if (found == stored.assets.end()) throw std::runtime_error("it holds no model");
      AssetData asset = DecodeAsset(found->second);
      if (!std::holds_alternative<TemplateData>(asset)) throw std::runtime_error("it is no model");
      data = std::get<TemplateData>(std::move(asset));
    } catch (const std::runtime_error& fault) {
      throw TableFault(file, "", fault.what());
    }
    if (data.nodes.empty()) throw TableFault(file, "", "the model has no nodes");
    const auto local = [&](int node) {
      const NodeData& each = data.nodes[node];
      Mat4 matrix = glm::mat4_cast(NormalizedRotation(each.rotation));
      for (int axis = 0; axis < 3; ++axis) matrix[axis] *= each.scale[axis];
      matrix[3] = Vec4(each.position, 1);
      return matrix;
    };
    const std::function<std::optional<Vec3>(int, const Mat4&)> find =
        [&](int parent, const Mat4& above) -> std::optional<Vec3> {
      for (int node = parent + 1; node < std::ssize(data.nodes); ++node) {
        if (data.nodes[node].parent != parent) continue;
        const Mat4 world = above * local(node);
        if (data.nodes[node].name == kHitCircle) return Vec3(world[3]);
        if (const std::optional<Vec3> found = find(node, world)) return found;
      }
      return std::nullopt;
    };
    return find(0, local(0)).value_or(Vec3{0});
  }

  const TableSource& source_;
};

void Load(SettingsTable& table, const TableSource& source) {
  const std::string path = PathOf(source, table.FileName());
  const TableFile file = ReadTableFile(path, table.FileName(), source.read(table.FileName()));
  try {
    table.LoadFromFile(file);
  } catch (const TableFileFault& fault) {
    throw AtPath(path, fault);
  } catch (const RepeatedIdFault& fault) {
    throw AtPath(path,
                 file.CellFault(fault.repeat, 0,
                                fmt::format("\"{}\" repeats the id {} of line {}",
                                            fault.repeat.cells[0], fault.id, fault.firstLine)));
  } catch (const std::exception& error) {
    throw TableFault(path, "", error.what());
  }
  if (table.Count() == 0) throw TableFault(path, "", "the table has no rows");
  if (file.columnNames != table.ColumnNames()) {
    throw TableFault(path, "1", "these are not the columns that the game reads");
  }
}

}  // namespace

TableFault::TableFault(std::string file, std::string place, std::string problem)
    : std::runtime_error(fmt::format("{}{}{}: {}", file, place.empty() ? "" : ":", place, problem)),
      file_(std::move(file)),
      place_(std::move(place)),
      problem_(std::move(problem)) {}

TableFile ReadTableFile(const std::string& path, std::string_view name, std::string_view text) {
  TableFile file;
  try {
    file = TableFile::Parse(text, std::string(name));
  } catch (const TableFileFault& fault) {
    throw AtPath(path, fault);
  }
  const std::size_t width = file.columnNames.size();
  for (const TableRow& row : file.rows) {
    if (row.cells.size() < width) {
      throw TableFault(path, fmt::format("{}:{}", row.line, row.cells.size() + 1),
                       fmt::format("the row has {} cells for {} columns", row.cells.size(), width));
    }
    for (std::size_t column = 0; column < width; ++column) {
      if (const auto problem = TextFault(row.cells[column])) {
        throw AtPath(path, file.CellFault(row, column, *problem));
      }
    }
  }
  return file;
}

void CheckTables(const TableSource& source) {
  const Runtime runtime;
  for (SettingsTable* table : SettingsManager::SettingsList()) Load(*table, source);
  const Checks checks(source);
  checks.Models();
  // The battle's checks read the tuning of the battle, which must hold first.
  checks.Globals();
  checks.Battle();
  checks.Lobby();
}

}  // namespace sweetspot
