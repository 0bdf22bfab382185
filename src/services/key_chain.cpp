/*
 * Looks the component up by its object's name at every call, creating both when the scene has no
 * such object, and logs the host's save answer.
 */
#include "services/key_chain.h"

#include "platform/core/engine_log.h"
#include "platform/scene/scene.h"

namespace sweetspot {

KeyChain* KeyChain::API() {
  constexpr char kObjectName[] = "_KeyChain";
  if (const SceneObject* object = Scene::Current().Find(kObjectName))
    return object->Find<KeyChain>();
  return &SceneObject::Create(kObjectName).Add<KeyChain>();
}

void KeyChain::OnSaveKeyChain(const std::string& text) {
  EngineLog::Warning("OnSaveKeyChain " + text);
}

}  // namespace sweetspot
