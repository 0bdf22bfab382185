#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/stream/observable_list.h"
#include "platform/stream/observable_value.h"

namespace sweetspot {

// A count of the record. Adding to it stops at the ends of its range rather than overflowing. Hold
// it as a Counter to add: the Add of ObservableValue<int> does not stop.
class Counter : public ObservableValue<int> {
 public:
  using ObservableValue<int>::ObservableValue;

  void Add(int amount) { Set(SaturatedSum(Value(), amount)); }
};

// All the progress of the player. A `...CfgId` is the id of what is in use, in its settings table,
// and a `...CfgIdS` lists what is owned.
struct VOPlayer {
  static constexpr int kMaxEnergy = 300;

  std::string name;
  int playerID = 0;
  Counter gold;
  Counter energy;
  ObservableValue<int> level;
  Counter rank;
  Counter lottaryRestTimes;
  ObservableValue<int> roleCfgId;
  ObservableList<int> roleCfgIdS;
  ObservableValue<int> batCfgId;
  ObservableList<int> batCfgIdS;
  ObservableValue<int> ballCfgId;
  ObservableList<int> ballCfgIdS;
  ObservableValue<int> sceneCfgId;
  ObservableValue<bool> isSound;
  ObservableValue<bool> isViberivate;
  Counter battleTimes;
  // Whether each tutorial is done; the battle's counts as done from the start.
  ObservableValue<bool> isBattleTutor{true};
  ObservableValue<bool> isCarTutor;
  // The highest page of the route tutorial that has been shown.
  ObservableValue<int> tutorIndex{-1};
};

}  // namespace sweetspot
