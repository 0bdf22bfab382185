#include "game/global_helper.h"

#include "framework/bus/msg_center.h"
#include "framework/timing/coroutine_manager.h"
#include "game/player/proxy_player.h"
#include "platform/device/device.h"
#include "platform/stream/subject.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {
namespace GlobalHelper {
namespace {

Routine AwaitAnswer(Ref<TypeAlertBtn> answer, std::string title, std::string content, int btnMask) {
  answer.SetValue(TypeAlertBtn::None);
  const AlertCallback note = [answer](TypeAlertBtn button) { answer.SetValue(button); };
  Alert(AlertCommon::Create(title, content, note, btnMask));
  while (answer.Value() == TypeAlertBtn::None) co_await NextFrame();
}

}  // namespace

void OpenPanel(TypePanel type, const std::any& param, bool keepLastPanel) {
  MsgCenter::N(TypeMsgIds::POPUP_OPEN, type, param, keepLastPanel);
}

void CloslastPanel() { MsgCenter::N(TypeMsgIds::POPUP_CLOS); }

void CloseAllPanel() { MsgCenter::N(TypeMsgIds::POPUP_CLOS_ALL); }

bool IsPanelOpen(TypePanel type) { return Runtime::Get<IUserInterface>().IsPanelOpen(type); }

void Hint(std::string_view text) { Runtime::Get<IUserInterface>().Hint(text); }

void Vibrate() {
  if (ProxyPlayer::VOPlayer().isViberivate.Value()) Runtime::Get<Device>().Vibrate();
}

std::string GetItemUrl(std::string_view name) {
  return Runtime::Get<IUserInterface>().GetItemUrl(name);
}

Widget& CreateObject(std::string_view name) {
  return WidgetFactory::Inst().CreateFromUrl(GetItemUrl(name));
}

std::optional<RoutineHandle> StartCoroutine(Routine routine, bool allowMultiInst) {
  return CoroutineManager::Inst().StartCoroutine(std::move(routine), allowMultiInst);
}

void StopCoroutine(const RoutineHandle& handle) { CoroutineManager::Inst().StopCoroutine(handle); }

void Alert(IPopupAlertContent& content) {
  MsgCenter::N(TypeMsgIds::ALERT_OPEN, TypePanel::PanelAlert, &content);
}

void Alert(std::string title, std::string content, AlertCallback callback) {
  Alert(AlertCommon::Create(std::move(title), std::move(content), std::move(callback),
                            AlertCommon::kYes));
}

void Alert(std::string content, AlertCallback callback) {
  Alert("提示", std::move(content), std::move(callback));
}

void AlertYesNo(std::string title, std::string content, AlertCallback callback) {
  Alert(AlertCommon::Create(std::move(title), std::move(content), std::move(callback)));
}

void CloseAlert() { MsgCenter::N(TypeMsgIds::ALERT_CLOS); }

Routine AlertCoroutine(std::string title, std::string content) {
  return AwaitAnswer(Ref<TypeAlertBtn>(), std::move(title), std::move(content), AlertCommon::kYes);
}

Routine AlertYesNoCoroutine(Ref<TypeAlertBtn> ret, std::string title, std::string content) {
  return AwaitAnswer(ret, std::move(title), std::move(content), AlertCommon::kYesNo);
}

}  // namespace GlobalHelper

Stream<TypeAlertBtn> AlertHelper::ObservableAlert(std::string content, std::string title) {
  const Subject<TypeAlertBtn> pressed;
  Alert(std::move(title), std::move(content),
        [pressed](TypeAlertBtn button) { pressed.Next(button); });
  return pressed;
}

}  // namespace sweetspot
