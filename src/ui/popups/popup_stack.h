#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/type_panel.h"
#include "ui/popups/popup.h"

namespace sweetspot {

// What the stack of panels and the stack of alerts have in common. Each kind of popup is made at
// its first opening and kept.
class PopupStack {
 public:
  template <class T>
  void Register(TypePanel type) {
    kinds_[type].make = []() -> std::unique_ptr<IPopup> { return std::make_unique<T>(); };
  }

  bool IsPopupOpen(TypePanel type) const;
  bool IsPopuping() const { return !stack_.empty(); }
  // The top of the stack, or null.
  IPopup* Current() const { return stack_.empty() ? nullptr : stack_.back(); }

 protected:
  // False, with an error in the log, when it has a helper already.
  bool TakeHelper(IPopupHelper& helper);
  IPopupHelper& Helper() const;
  // Throws for a kind that is not registered.
  IPopup& Instance(TypePanel type);
  // Puts a popup that is on its layer on top of the stack, and plays its entrance.
  void Present(IPopup& popup);

  std::vector<IPopup*> stack_;

 private:
  struct Kind {
    std::unique_ptr<IPopup> (*make)() = nullptr;
    std::unique_ptr<IPopup> instance;
  };

  IPopupHelper* popupHelper_ = nullptr;
  std::map<TypePanel, Kind> kinds_;
};

}  // namespace sweetspot
