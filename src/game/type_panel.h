#pragma once

namespace sweetspot {

// Names a panel without knowing it: the user interface keeps a factory for each.
enum class TypePanel {
  PanelAwatar,
  PanelAwatarBig,
  PanelAwatarBigBat,
  PanelAwatarBigBall,
  PanelBattleLose,
  PanelCard,
  PanelCardFail,
  PanelCardStop,
  PanelContinue,
  PanelFailedCar,
  PanelLottery,
  PanelRank,
  PanelRewardCar,
  PanelRewardNormal,
  PanelSettings,
  PanelUnlock,
  PanelAlert,
};

}  // namespace sweetspot
