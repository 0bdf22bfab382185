#pragma once

#include <vector>

namespace sweetspot {

struct SceneSetting;

// What the tables say about a level.
namespace Levels {

// Clearing it starts it again.
inline constexpr int kLast = 99;

// A level without a row of its own uses the last row.
const SceneSetting& Row(int level);
// The id of the car that is smashed after the level; 0 for none.
int CarAfter(int level);
// Reads a list of tenths by combo step, whose last entry holds for all longer combos.
float AtCombo(const std::vector<int>& tenths, int combo);

}  // namespace Levels
}  // namespace sweetspot
