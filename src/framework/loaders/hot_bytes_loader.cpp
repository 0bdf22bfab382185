#include "framework/loaders/hot_bytes_loader.h"

#include "framework/engine/app_engine.h"
#include "framework/log.h"
#include "framework/resources/file_name_map.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/scene/assets/web_request.h"

namespace sweetspot {

Held<HotBytesLoader> HotBytesLoader::Load(const std::string& path, LoaderMode mode,
                                          LoaderSharing sharing) {
  return LoaderRegistry::Inst().AutoNew<HotBytesLoader>(path, sharing, mode);
}

void HotBytesLoader::Init() {
  const ResourcePath found =
      VarnelResourceModule::GetResourceFullPath(Url(), mode_ == LoaderMode::Async);
  if (found.type == GetResourceFullPathType::Invalid) {
    if (AppEngine::IsDebugBuild()) Log::Error("[HotBytesLoader]Error Path: {0}", Url());
    OnFinish(nullptr);
  } else if (mode_ == LoaderMode::Async) {
    wwwLoader_ = VarnelWWWLoader::Load(found.fullPath);
    After(*wwwLoader_, [this] { OnRequestFinished(); });
  } else if (found.type == GetResourceFullPathType::InDocument) {
    FinishWith(VarnelResourceModule::ReadAllBytes(found.fullPath));
  } else {
    FinishWith(VarnelResourceModule::LoadSyncFromStreamingAssets(MapFileName(Url())));
  }
}

void HotBytesLoader::OnRequestFinished() {
  if (wwwLoader_->IsSuccess()) {
    OnFinish(std::make_shared<DataAsset>(wwwLoader_->ResultObject()->SharedContent()));
    return;
  }
  Log::Error("[HotBytesLoader]Error Load WWW: {0}", Url());
  OnFinish(nullptr);
}

}  // namespace sweetspot
