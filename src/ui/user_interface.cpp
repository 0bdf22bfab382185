/*
 * Registers the panel classes under their types and passes the game's requests on to the managers
 * that carry them out. The object keeps no state of its own: the registrations live in the popup
 * managers, and hints and item addresses come from other shared instances.
 */
#include "ui/user_interface.h"

#include "ui/hints/hint_manager.h"
#include "ui/panels/battle_panels.h"
#include "ui/panels/card_result_panels.h"
#include "ui/panels/panel_card.h"
#include "ui/panels/panel_lottery.h"
#include "ui/panels/panel_rank.h"
#include "ui/panels/panel_settings.h"
#include "ui/panels/reward_panels.h"
#include "ui/popups/panel_alert.h"
#include "ui/popups/popup_alert_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/shop/shop_panels.h"

namespace sweetspot {

UserInterface::UserInterface() {
  // Class and type are paired by hand, line by line. The type is the key by which IsPanelOpen
  // later asks for a panel, so a new panel needs its own pair here.
  PopupManager& panels = PopupManager::Inst();
  panels.Register<PanelAwatar>(TypePanel::PanelAwatar);
  panels.Register<PanelAwatarBig>(TypePanel::PanelAwatarBig);
  panels.Register<PanelAwatarBigBat>(TypePanel::PanelAwatarBigBat);
  panels.Register<PanelAwatarBigBall>(TypePanel::PanelAwatarBigBall);
  panels.Register<PanelBattleLose>(TypePanel::PanelBattleLose);
  panels.Register<PanelCard>(TypePanel::PanelCard);
  panels.Register<PanelCardFail>(TypePanel::PanelCardFail);
  panels.Register<PanelCardStop>(TypePanel::PanelCardStop);
  panels.Register<PanelContinue>(TypePanel::PanelContinue);
  panels.Register<PanelFailedCar>(TypePanel::PanelFailedCar);
  panels.Register<PanelLottery>(TypePanel::PanelLottery);
  panels.Register<PanelRank>(TypePanel::PanelRank);
  panels.Register<PanelRewardCar>(TypePanel::PanelRewardCar);
  panels.Register<PanelRewardNormal>(TypePanel::PanelRewardNormal);
  panels.Register<PanelSettings>(TypePanel::PanelSettings);
  panels.Register<PanelUnlock>(TypePanel::PanelUnlock);
  // The alert is registered with a manager of its own, whereas IsPanelOpen asks PopupManager.
  PopupAlertManager::Inst().Register<PanelAlert>(TypePanel::PanelAlert);
}

void UserInterface::Hint(std::string_view text) { HintManager::Inst().Hint(text); }

bool UserInterface::IsPanelOpen(TypePanel type) const {
  return PopupManager::Inst().IsPopupOpen(type);
}

std::string UserInterface::GetItemUrl(std::string_view name) const {
  // Names are looked up in the Common package alone.
  return WidgetFactory::Inst().ItemUrl(TypeFUIPackage::Common, name);
}

}  // namespace sweetspot
