/*
 * Drives the scene tree through the phases of the loop. Components wait in starting_ until the
 * start phase, which puts them on all three call lists. Destruction is queued and carried out in
 * its own phase: Finish runs the callbacks while the objects still exist, then Free empties the
 * handles and releases the memory.
 */
#include "platform/scene/scene.h"

#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/loop.h"

namespace sweetspot {
namespace {

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    // Skipping an object skips its whole subtree, so testing each object's own switch from the
    // roots down amounts to being active in the scene.
    if (!object->IsActive()) continue;
    if (object->Name() == name) return object;
    if (SceneObject* found = FindActive(object->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene()
    : updates_{&Component::OnUpdate, &Component::wantsUpdate_},
      animations_{&Component::OnAnimate, &Component::wantsAnimate_},
      lateUpdates_{&Component::OnLateUpdate, &Component::wantsLateUpdate_} {
  // phases_ is the last member and so the first to be destroyed, ahead of the lists that these
  // callbacks use.
  Loop::Attach(Phase::Start, [this] { StartComponents(); }).DisposeTo(phases_);
  Loop::Attach(Phase::Update, [this] { updates_.Run(); }).DisposeTo(phases_);
  Loop::Attach(Phase::Animation, [this] { animations_.Run(); }).DisposeTo(phases_);
  Loop::Attach(Phase::LateUpdate, [this] { lateUpdates_.Run(); }).DisposeTo(phases_);
  Loop::Attach(Phase::Destruction, [this] { DestroyDue(); }).DisposeTo(phases_);
}

Scene::~Scene() = default;

// Reads the list afresh each time, so roots that a callback creates are destroyed too.
void Scene::OnShutdown() {
  while (!roots_.empty()) DestroyNow(*roots_.back());
}

SceneObject* Scene::Find(std::string_view name) const { return FindActive(roots_, name); }

void Scene::Register(std::string name, std::function<void()> build) {
  builders_[std::move(name)] = std::move(build);
}

void Scene::Load(std::string_view name) {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    throw std::invalid_argument("There is no scene \"" + std::string(name) + "\"");
  }
  // Destroy only queues them. The old roots are still in the tree, ahead of the new ones, while
  // the builder runs, so Find may return an old object.
  for (SceneObject* root : roots_) {
    if (!root->IsPersistent()) root->Destroy();
  }
  builder->second();
}

void Scene::Pause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::Quit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void Scene::CallList::Run() {
  // Only the start phase adds to the list, and only the destruction phase frees components.
  for (const Handle<Component>& handle : components) {
    Component* component = handle.Get();
    // Asked again here, as an earlier call in the same pass may have switched the component off.
    if (component && component->running_) Guarded([&] { (component->*call)(); });
  }
  // The flag is read after the calls, so a component that is running on its first pass is called
  // at least once. One that is merely switched off stays listed.
  std::erase_if(components, [this](const Handle<Component>& handle) {
    return !handle || !(handle.Get()->*wanted);
  });
}

void Scene::StartComponents() {
  // Components that are made on the way start in this phase too.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    if (!component) continue;
    component->awaitsStart_ = false;
    if (!component->running_) continue;
    component->started_ = true;
    Guarded([&] { component->OnStart(); });
    // Reached even when OnStart throws, since Guarded contains the exception.
    for (CallList* list : {&updates_, &animations_, &lateUpdates_}) {
      list->components.push_back(component);
    }
  }
  starting_.clear();
}

// What the callbacks destroy on the way goes in the same step.
void Scene::DestroyDue() {
  for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
    if (Component* component = doomedComponents_[i].Get()) DestroyNow(*component);
  }
  doomedComponents_.clear();
  for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
    // A copy, because callbacks may queue more objects and so reallocate the list. An object that
    // went with its parent, or was queued twice, shows up here as an empty handle.
    const auto [object, due] = doomedObjects_[i];
    if (object && Clock::HasReached(Clock::Time(), due)) DestroyNow(*object);
  }
  // Entries that are not yet due stay: one queued at time 10 with a delay of 2 waits until 12.
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
}

void Scene::DestroyNow(SceneObject& object) {
  Finish(object);
  // Looked up after Finish, whose callbacks may have given the object another parent.
  std::erase(object.Siblings(), &object);
  Free(object);
}

void Scene::DestroyNow(Component& component) {
  component.Finish();
  std::erase_if(component.object_->components_,
                [&](const auto& held) { return held.get() == &component; });
}

void Scene::Finish(SceneObject& object) {
  // Marked first, so that a nested call for the same object returns at once.
  if (std::exchange(object.dying_, true)) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Finish();
  Guarded([&] { object.destroyed_.Raise(); });
  object.DisposeAllDisposables();
  // A callback may rescue a child by moving it away.
  for (const auto children = object.children_; SceneObject * child : children) {
    if (child->parent_ == &object) Finish(*child);
  }
}

void Scene::Free(SceneObject& object) {
  object.EmptyHandles();
  for (SceneObject* child : object.children_) Free(*child);
  // Fills the gap with the last object instead of shifting the rest. Of five objects, freeing slot
  // 1 moves the one in slot 4 there and sets its slot_ to 1.
  std::swap(objects_[object.slot_], objects_.back());
  objects_[object.slot_]->slot_ = object.slot_;
  // Held until the function returns, so the destructor runs when the list is already in order.
  const std::unique_ptr<SceneObject> freed = std::move(objects_.back());
  objects_.pop_back();
}

void Scene::Broadcast(const std::function<void(Component&)>& tell) {
  // Collected beforehand, so callbacks may change the tree without disturbing the walk.
  std::vector<Component*> all;
  for (const SceneObject* root : roots_) root->CollectInto(all);
  for (Component* component : all) {
    if (component->awake_ && component->Object().IsActiveInScene()) {
      Guarded([&] { tell(*component); });
    }
  }
}

}  // namespace sweetspot
