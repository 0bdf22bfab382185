/*
 * Answers requests for resources from a cache keyed by kind and URL, and sends what is missing to
 * ResLoadMsgManager. A load that succeeded with a resource comes back through AddRes, which stores
 * the whole message, so its loader stays held until ClearRes disposes of it. The typed getters
 * cast what GetRes or Cached returns, and the stream methods wrap a requester round the same
 * request. The widget methods bypass the cache and go straight to the WidgetFactory.
 */
#include "framework/resources/res_manager.h"

#include <stdexcept>

#include "framework/resources/abs_res_load_msg.h"
#include "framework/resources/res_load_msg_manager.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/drawing/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/stream/subject.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {
namespace {

// A requester that answers through a stream.
class RxNeedResource final : public INeedResource {
 public:
  void OnLoaded(const IResLoadMsg& msg) override { Deliver(msg.Resource()); }
  void OnError(const IResLoadMsg& msg) override {
    subject_.Error(std::make_exception_ptr(std::runtime_error("load res " + msg.URL() + "error")));
  }

  void Deliver(const std::shared_ptr<Asset>& resource) {
    subject_.Next(resource);
    subject_.Complete();
  }
  // The subject replays, so an answer delivered before anyone has subscribed is not lost. The
  // delay makes a cached resource arrive later than the call, as a loaded one does.
  Stream<std::shared_ptr<Asset>> Answer() const { return subject_.DelayFrames(1); }

 private:
  ReplaySubject<std::shared_ptr<Asset>> subject_;
};

Template& AsTemplate(const std::shared_ptr<Asset>& resource, const std::string& name) {
  // The cast of a null pointer is null as well, so a missing resource and one of another class end
  // in the same error.
  auto* original = dynamic_cast<Template*>(resource.get());
  if (!original) throw std::runtime_error("No template is loaded under the name " + name);
  return *original;
}

}  // namespace

std::shared_ptr<Asset> ResManager::GetRes(const std::string& url, ResLoadType type,
                                          NeedResourcePtr needResource) {
  // A settings load brings no resource, so it is never found here and runs again each time it is
  // asked for.
  if (auto resource = Cached(url, type)) return resource;
  ResLoadMsgManager::Inst().SendLoadMsg(url, type, std::move(needResource));
  // Null even if the load has ended inside SendLoadMsg, as a BinSync load can. The requester has
  // been told by then, and a second call would find the resource.
  return nullptr;
}

std::shared_ptr<Texture> ResManager::GetTexture(const std::string& url, ResLoadType type,
                                                NeedResourcePtr needResource) {
  // If the cached resource is no Texture, the result is null and the requester hears nothing, so
  // null alone does not promise an answer.
  return std::dynamic_pointer_cast<Texture>(GetRes(url, type, std::move(needResource)));
}

std::shared_ptr<Template> ResManager::GetPrefabGO(const std::string& name, ResLoadType type,
                                                  NeedResourcePtr needResource) {
  return std::dynamic_pointer_cast<Template>(GetRes(name, type, std::move(needResource)));
}

Handle<SceneObject> ResManager::GetNewPrefabGO(const std::string& name, ResLoadType type,
                                               NeedResourcePtr needResource) {
  const auto original = GetPrefabGO(name, type, std::move(needResource));
  return original ? &original->Instantiate() : nullptr;
}

std::shared_ptr<Texture> ResManager::GetTexture(const std::string& url, ResLoadType type) const {
  return std::dynamic_pointer_cast<Texture>(Cached(url, type));
}

std::shared_ptr<Template> ResManager::GetPrefabGO(const std::string& name, ResLoadType type) const {
  return std::dynamic_pointer_cast<Template>(Cached(name, type));
}

SceneObject& ResManager::GetNewPrefabGO(const std::string& name, ResLoadType type) const {
  return AsTemplate(Cached(name, type), name).Instantiate();
}

SceneObject& ResManager::GetNewPrefabGO(const std::string& name, ResLoadType type,
                                        Vec3 position) const {
  return AsTemplate(Cached(name, type), name).Instantiate(position);
}

SceneObject& ResManager::GetNewPrefabGO(const std::string& name, ResLoadType type, Vec3 position,
                                        float scale) const {
  AsTemplate(Cached(name, type), name).SetLocalScale(Vec3(scale));
  return GetNewPrefabGO(name, type, position);
}

void ResManager::DestroyNewPrefabGO(const Handle<SceneObject>& object) const {
  if (object) object->Destroy();
}

std::string ResManager::GetUIItemURL(const std::string& resname, const std::string& package) const {
  return WidgetFactory::Inst().ItemUrl(package, resname);
}

Widget& ResManager::GetUINewGObject(const std::string& resname, const std::string& package) const {
  return WidgetFactory::Inst().Create(package, resname);
}

Container& ResManager::GetUINewCom(const std::string& resname, const std::string& package) const {
  return WidgetFactory::Inst().Create<Container>(package, resname);
}

void ResManager::DestroyUINewGObject(Widget& widget) const { widget.Dispose(); }

Stream<Handle<SceneObject>> ResManager::GetNewGameObjectAsObservable(const std::string& url,
                                                                     ResLoadType type,
                                                                     Vec3 bornPos) {
  // The url is captured by copy, because the lambda runs after this call has returned and the
  // caller's string may be gone.
  return RequestAsStream(url, type).Select([url, bornPos](const std::shared_ptr<Asset>& resource) {
    return Handle(AsTemplate(resource, url).Instantiate(bornPos));
  });
}

void ResManager::AddRes(const std::string& url, std::shared_ptr<AbsResLoadMsg> msg,
                        ResLoadType type) {
  // The key holds the URL as it was asked for, not the load path: {Fish, "shark"}, not
  // "Fish/shark.prefab".
  cache_[{type, url}] = std::move(msg);
}

void ResManager::ClearRes(const std::string& url, ResLoadType type) {
  // The entry leaves the cache before its loader is released, so no lookup can find a disposed
  // message. An unknown key is skipped.
  if (const auto entry = cache_.extract({type, url})) entry.mapped()->Dispose();
  if (type == ResLoadType::UI || type == ResLoadType::UI_Gun)
    WidgetFactory::Inst().RemovePackage(url);
}

void ResManager::VarnelResourceModuleCollect() const { VarnelResourceModule::Collect(); }

std::shared_ptr<Asset> ResManager::Cached(const std::string& url, ResLoadType type) const {
  const auto entry = cache_.find({type, url});
  return entry == cache_.end() ? nullptr : entry->second->Resource();
}

Stream<std::shared_ptr<Asset>> ResManager::RequestAsStream(const std::string& url,
                                                           ResLoadType type) {
  const auto requester = std::make_shared<RxNeedResource>();
  // GetRes does not tell the requester about a cached resource, so it is delivered here. If the
  // load ends inside GetRes, the requester has its answer and the result is null, so nothing is
  // delivered twice.
  if (const auto cached = GetRes(url, type, requester)) requester->Deliver(cached);
  return requester->Answer();
}

}  // namespace sweetspot
