#pragma once

#include <any>
#include <string>
#include <string_view>

#include "game/type_panel.h"

namespace sweetspot {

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

}  // namespace GlobalHelper
}  // namespace sweetspot
