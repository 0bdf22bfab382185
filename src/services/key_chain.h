#pragma once

#include <string>

#include "platform/scene/component.h"

namespace sweetspot {

// Receives a host's answers about its keychain, on the scene object "_KeyChain". This device has no
// keychain, so the requests do nothing.
class KeyChain final : public Component {
 public:
  // Makes the object on first use; null when an object of that name lacks the component.
  static KeyChain* API();

  void Init() {}
  void SaveKeyChain(const std::string&) {}
  void GetKeyChain() {}
  void OnSaveKeyChain(const std::string& text);
  void OnGetKeyChain(const std::string&) {}
};

}  // namespace sweetspot
