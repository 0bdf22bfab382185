/*
 * Reads the level tables, with a fallback or a limit for values that they do not cover.
 */
#include "game/battle/levels.h"

#include <algorithm>

#include "settings/tables.h"

namespace sweetspot::Levels {

const SceneSetting& Row(int level) {
  if (const SceneSetting* row = SceneSettings::Get(level)) return *row;
  const std::vector<int> ids = SceneSettings::GetIds();
  return SceneSettings::At(ids.empty() ? level : ids.back());
}

int CarAfter(int level) {
  const std::vector<int>& cars = GlobalRemoteSetting::SMASH_CAR_GAP_();
  // Level 1 is at index 0, so level 3 reads cars[2].
  return level >= 1 && level <= std::ssize(cars) ? cars[level - 1] : 0;
}

float AtCombo(const std::vector<int>& tenths, int combo) {
  // For {10, 15, 20} a combo of 7 stops at step 2 and gives 2.0; a negative combo counts as 0. An
  // empty list makes at() throw.
  const std::size_t step = std::min<std::size_t>(std::max(combo, 0), tenths.size() - 1);
  return static_cast<float>(tenths.at(step)) * 0.1f;
}

}  // namespace sweetspot::Levels
