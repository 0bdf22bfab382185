/*
 * Hands out pooled alerts: Create takes one and overwrites all its fields through Reset, so
 * nothing from an earlier use shows, and the click that answers it puts it back.
 */
#include "game/alert_common.h"

#include "framework/bus/msg_center.h"
#include "framework/object_pool.h"

namespace sweetspot {
namespace {

ObjectPool<AlertCommon>& AlertCommonPool() { return Runtime::Get<ObjectPool<AlertCommon>>(); }

}  // namespace

AlertCommon& AlertCommon::Create(std::string title, std::string content, AlertCallback callback,
                                 int btnMask) {
  AlertCommon& alert = AlertCommonPool().Get();
  alert.Reset(std::move(title), std::move(content), std::move(callback), btnMask);
  return alert;
}

void AlertCommon::Reset(std::string title, std::string content, AlertCallback callback,
                        int btnMask) {
  title_ = std::move(title);
  content_ = std::move(content);
  callback_ = std::move(callback);
  btnMask_ = btnMask;
}

// An empty callback is skipped, as calling one would throw. Recover comes last, because from then
// on Create may give this object to another caller.
void AlertCommon::OnBtnClick(TypeAlertBtn button) {
  if (callback_) callback_(button);
  MsgCenter::N(TypeMsgIds::ALERT_CLOS);
  AlertCommonPool().Recover(*this);
}

}  // namespace sweetspot
