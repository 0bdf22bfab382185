#include "game/table_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "game/battle/ball_flight.h"
#include "game/battle/battle_types.h"
#include "game/battle/type_effect_car.h"
#include "game/game_params.h"
#include "game/player/vo_player.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"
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

  void Within(const int& cell, int min, int max) const {
    Require(cell >= min && cell <= max, cell, fmt::format("must be from {0} to {1}", min, max));
  }
  void Positive(const int& cell) const { Require(cell > 0, cell, "must be above 0"); }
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
    Each<BatSetting>([](const auto& row) { row.Positive(row->dmg); });
    Each<CarSetting>([](const auto& row) {
      row.Positive(row->time);
      row.Positive(row->hp);
      row.Amount(row->reward);
    });
    Each<CurvesFireSetting>(CanBeFlown<CurvesFireSetting>);
    Each<CurvesStrikeSetting>(CanBeFlown<CurvesStrikeSetting>);
    Each<SceneSetting>(CanBeWon);
  }

  void Globals() const {
    Each<GlobalSetting>([](const auto& row) {
      row.NamesModels(row->BALL_TAIL_EFFECT);
      row.NamesModels(row->BATTLE_BAT_EFFECT_ABS);
      row.Require(row->BATTLE_COMBO_BAT_EFFECT.size() == row->BATTLE_BAT_EFFECT_ABS.size(),
                  row->BATTLE_COMBO_BAT_EFFECT, "needs one entry for each bat effect");
      row.Require(row->CAR_EFF_PERCENT.size() <= TypeEffectCar::CRASH_EFFECTS.size(),
                  row->CAR_EFF_PERCENT, "has more entries than a car has damage effects");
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
      row.Positive(row->PLAYER_HEALTH);
      row.Amount(row->EXTRA_GOLD);
      const int startGold = SaturatedSum(GlobalPlayerSetting::PLAYER_INIT_GOLD_(), row->EXTRA_GOLD);
      row.Require(
          startGold <= kLargestAmount, row->EXTRA_GOLD,
          fmt::format("and the PLAYER_INIT_GOLD of {0} give a new player {1} gold, above {2}",
                      GlobalPlayerSetting::kFile, startGold, kLargestAmount));
      row.Require(row->ANIM_MISS_SPEED > 0, row->ANIM_MISS_SPEED, "must be above 0");
      row.Require(row->BATTLE_CIRCLE_R2.size() >= row->BATTLE_CIRCLE_R1.size(),
                  row->BATTLE_CIRCLE_R2, "needs an entry for each of BATTLE_CIRCLE_R1");
    });
  }

  void Lobby() const {
    Shop<BallAvatarSetting, BallSetting>();
    Shop<BatAvatarSetting, BatSetting>();
    Shop<RoleAvatarSetting, RoleSetting>();
    Each<RoleAvatarSetting>([](const auto& row) { row.Within(row->quality, 1, 2); });
    Each<RankOutSetting>([](const auto& row) {
      row.Require(row->rang.size() == 2, row->rang, "needs a first and a last level");
    });
    Each<FreeCoinSetting>([](const auto& row) {
      row.Within(row->id, 1, kWheelSlots);
      row.Within(row->weight, 0, 1'000'000);
      row.Amount(row->gold);
    });
    if (FreeCoinSettings::GetInstance().Count() != kWheelSlots) {
      throw TableFault(PathOf(source_, FreeCoinSetting::kFile), "", "the wheel needs twelve slots");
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

  template <class Route>
  static void CanBeFlown(const Cells<Route>& row) {
    row.Require(row->points.size() >= 2, row->points, "needs at least two points");
    BezierSpline route;
    route.Reset(row->points);
    row.Require(route.Length() >= kShortestRoute, row->points, "make a route without length");
    for (const BezierPoint& point : row->points) {
      row.Require(row->speed * point.speed >= 1, row->speed, "falls below 1 along the route");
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
    row.Positive(row->target);
    row.Within(row->guild_type, 0, static_cast<int>(TypeBattleGuid::Miss));
    if (row->tutor != 0) row.Within(row->tutor, kFirstRoutePage, kLastRoutePage);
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
    if (row.cells.size() == width) continue;
    throw TableFault(path, fmt::format("{}:{}", row.line, std::min(row.cells.size(), width) + 1),
                     fmt::format("the row has {} cells for {} columns", row.cells.size(), width));
  }
  return file;
}

void CheckTables(const TableSource& source) {
  const Runtime runtime;
  for (SettingsTable* table : SettingsManager::SettingsList()) Load(*table, source);
  const Checks checks(source);
  checks.Models();
  checks.Battle();
  checks.Globals();
  checks.Lobby();
}

}  // namespace sweetspot
