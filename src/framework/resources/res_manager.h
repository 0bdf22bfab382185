#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/resources/need_resource.h"
#include "framework/singleton.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/scene/assets/asset.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class AbsResLoadMsg;
class Container;
class SceneObject;
class Template;
class Texture;
class Widget;

// The game's way to its resources, and their cache. Whatever was taken from the cache stays usable
// after ClearRes.
class ResManager : public Singleton<ResManager> {
 public:
  // The cached resource, in which case the requester hears nothing. Otherwise null, and the
  // requester (which may be null) hears how the load ends, perhaps within this call.
  std::shared_ptr<Asset> GetRes(const std::string& url, ResLoadType type,
                                NeedResourcePtr needResource = nullptr);
  // The same, but null also when the resource is of another class.
  std::shared_ptr<Texture> GetTexture(const std::string& url, ResLoadType type,
                                      NeedResourcePtr needResource);
  std::shared_ptr<Template> GetPrefabGO(const std::string& name, ResLoadType type,
                                        NeedResourcePtr needResource);
  // A new copy if the template is cached; otherwise empty, and the template is requested.
  Handle<SceneObject> GetNewPrefabGO(const std::string& name, ResLoadType type,
                                     NeedResourcePtr needResource);

  // These look into the cache alone.
  std::shared_ptr<Texture> GetTexture(const std::string& url, ResLoadType type) const;
  std::shared_ptr<Template> GetPrefabGO(const std::string& name, ResLoadType type) const;

  // A new copy of a cached template; it throws when there is none. With a position the copy is not
  // rotated. A scale is set on the template itself, so later copies inherit it.
  SceneObject& GetNewPrefabGO(const std::string& name, ResLoadType type) const;
  SceneObject& GetNewPrefabGO(const std::string& name, ResLoadType type, Vec3 position) const;
  SceneObject& GetNewPrefabGO(const std::string& name, ResLoadType type, Vec3 position,
                              float scale) const;
  // An empty handle is harmless.
  void DestroyNewPrefabGO(const Handle<SceneObject>& object) const;

  // Items of the loaded UI packages. One that is missing has an empty URL, and creating it throws.
  std::string GetUIItemURL(const std::string& resname, const std::string& package) const;
  Widget& GetUINewGObject(const std::string& resname, const std::string& package) const;
  Container& GetUINewCom(const std::string& resname, const std::string& package) const;
  void DestroyUINewGObject(Widget& widget) const;

  // Requests the resource now. The stream yields it one step after it is there (null when it is no
  // T) and completes; a failed load is the stream's error.
  template <class T>
  Stream<std::shared_ptr<T>> GetResAsObservable(const std::string& url, ResLoadType type) {
    return RequestAsStream(url, type).Select([](const std::shared_ptr<Asset>& resource) {
      return std::dynamic_pointer_cast<T>(resource);
    });
  }
  // The same for a new copy of a template. It is made as it is handed over, so it is never drawn
  // before the subscriber has placed it, and never made for one that has left.
  Stream<Handle<SceneObject>> GetNewGameObjectAsObservable(const std::string& url, ResLoadType type,
                                                           Vec3 bornPos = Vec3(0));

  void AddRes(const std::string& url, std::shared_ptr<AbsResLoadMsg> msg, ResLoadType type);
  // Takes the resource out of the cache, and a UI package out of the toolkit too.
  void ClearRes(const std::string& url, ResLoadType type);
  // Frees at once what has been cleared.
  void VarnelResourceModuleCollect() const;

 private:
  std::shared_ptr<Asset> Cached(const std::string& url, ResLoadType type) const;
  Stream<std::shared_ptr<Asset>> RequestAsStream(const std::string& url, ResLoadType type);

  std::map<std::pair<ResLoadType, std::string>, std::shared_ptr<AbsResLoadMsg>> cache_;
};

}  // namespace sweetspot
