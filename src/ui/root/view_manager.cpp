/*
 * Ties two bus messages to touch locking, so senders need no access to the layers.
 */
#include "ui/root/view_manager.h"

#include "framework/bus/msg_center.h"

namespace sweetspot {

void ViewManager::OnCreate() {
  MsgCenter::A(TypeMsgIds::GAME_VIEW_LOCK, &gameView_, &GameView::Lock);
  MsgCenter::A(TypeMsgIds::GAME_VIEW_UNLOCK, &gameView_, &GameView::Unlock);
}

}  // namespace sweetspot
