#pragma once

#include "ui/bindings/panel_bindings.h"
#include "ui/bindings/view_bindings.h"

namespace sweetspot {

using LoadingBinder = Binder<UI_ViewLoading>;

using CommonBinder =
    Binder<UI_BtnAvatarBall, UI_BtnAvatarBat, UI_BtnGold, UI_BtnImgImgBg, UI_BtnTxtBg,
           UI_ComAnimCards, UI_ComAnimFiinger, UI_ComBattleCar, UI_ComCard, UI_ComEffectSplash,
           UI_ComHint, UI_ComShowTitle, UI_ComSpinner, UI_ComSpinnerContent, UI_ComTutorHit,
           UI_ItemListBall, UI_ItemListBat, UI_ItemListRank, UI_ItemListRole, UI_PanelAlert,
           UI_PanelAvatar, UI_PanelAvatarBig, UI_PanelAvatarBigBall, UI_PanelAvatarBigBat,
           UI_PanelCardFail, UI_PanelCards, UI_PanelCardStop, UI_PanelContinue, UI_PanelFailedCar,
           UI_PanelLose, UI_PanelLottory, UI_PanelRank, UI_PanelRewardCar, UI_PanelSetting,
           UI_PanelUnlock, UI_ViewBattle, UI_ViewLobby>;

// Builds each component of the package once, as the game makes it: with the bindings of its binder
// when it is one of the game's packages. Throws the first ScreenFault. It needs a Runtime, and
// leaves the bindings registered there.
void TryAsTheGameMakesIt(WidgetPackage& package);

}  // namespace sweetspot
