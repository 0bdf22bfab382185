#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ref.h"
#include "game/alert_common.h"
#include "game/type_panel.h"
#include "platform/scene/routine.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class Widget;

// What the game asks of the user interface directly. Everything else goes over the bus.
class IUserInterface {
 public:
  virtual ~IUserInterface() = default;

  virtual void Hint(std::string_view text) = 0;
  virtual bool IsPanelOpen(TypePanel type) const = 0;
  virtual std::string GetItemUrl(std::string_view name) const = 0;
};

namespace GlobalHelper {

// With `keepLastPanel` the current panel stays beneath the new one; otherwise it is closed first.
void OpenPanel(TypePanel type, const std::any& param = {}, bool keepLastPanel = false);
void CloslastPanel();
void CloseAllPanel();
bool IsPanelOpen(TypePanel type);

// Floats a short text over everything.
void Hint(std::string_view text);
// Vibrates the device once, unless the player has switched that off.
void Vibrate();
// The URL of an item of the "Common" package.
std::string GetItemUrl(std::string_view name);
Widget& CreateObject(std::string_view name);

std::optional<RoutineHandle> StartCoroutine(Routine routine, bool allowMultiInst = true);
void StopCoroutine(const RoutineHandle& handle);

// One alert shows at a time; another that is sent meanwhile is dropped. The content must outlive
// its alert. Unless they say otherwise, these show the Yes button alone.
void Alert(IPopupAlertContent& content);
void Alert(std::string title, std::string content, AlertCallback callback);
void Alert(std::string content, AlertCallback callback);
void AlertYesNo(std::string title, std::string content, AlertCallback callback);
void CloseAlert();
// These end when a button has been pressed.
Routine AlertCoroutine(std::string title, std::string content);
Routine AlertYesNoCoroutine(Ref<TypeAlertBtn> ret, std::string title, std::string content);

}  // namespace GlobalHelper

namespace AlertHelper {

using GlobalHelper::Alert;
// Opens the alert now. The stream yields the pressed button and never completes.
Stream<TypeAlertBtn> ObservableAlert(std::string content, std::string title);

}  // namespace AlertHelper
}  // namespace sweetspot
