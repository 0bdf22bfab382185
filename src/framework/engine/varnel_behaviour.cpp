/*
 * Passes on the end of components and of the application as events. The static events and the quit
 * flag lie in one AllBehaviours from Runtime, shared by all behaviours.
 */
#include "framework/engine/varnel_behaviour.h"

#include "framework/log.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

struct AllBehaviours {
  Event<VarnelBehaviour&> destroyed;
  Event<> quit;
  bool hasQuit = false;
};

AllBehaviours& All() { return Runtime::Get<AllBehaviours>(); }

}  // namespace

Event<VarnelBehaviour&>& VarnelBehaviour::StaticDestroyEvent() { return All().destroyed; }

Event<>& VarnelBehaviour::ApplicationQuitEvent() { return All().quit; }

bool VarnelBehaviour::IsApplicationQuited() { return All().hasQuit; }

void VarnelBehaviour::Delete(float time) {
  if (!IsApplicationQuited()) Object().Destroy(time);
}

void VarnelBehaviour::OnDestroy() {
  // Set before the events, so that their listeners already find IsDestroyed true.
  isDestroyed_ = true;
  destroyEvent_.Raise(*this);
  All().destroyed.Raise(*this);
}

void VarnelBehaviour::OnQuit() {
  // The flag is up before the event is raised, so a Delete called by a listener does nothing.
  if (std::exchange(All().hasQuit, true)) return;
  Log::Info("The application quits");
  All().quit.Raise();
}

}  // namespace sweetspot
