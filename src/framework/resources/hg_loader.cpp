/*
 * Turns a widget's URL into a picture: a web address starts a routine that polls the request once
 * a frame, while any other URL is looked up in the cache alone and starts no load.
 */
#include "framework/resources/hg_loader.h"

#include "framework/resources/res_manager.h"
#include "framework/timing/coroutine_manager.h"
#include "platform/io/http.h"
#include "platform/scene/assets/web_request.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

void HGLoader::LoadExternal() {
  if (Http::IsWebAddress(Url())) {
    CoroutineManager::Inst().StartCoroutine(Fetch(this, Url()), /*allowMultiInst=*/true);
  } else {
    ShowOrFail(ResManager::Inst().GetTexture(Url(), ResLoadType::Texture));
  }
}

void HGLoader::ShowOrFail(std::shared_ptr<const Texture> texture) {
  texture ? ShowTexture(std::move(texture)) : ReportFailure();
}

Routine HGLoader::Fetch(Handle<HGLoader> loader, std::string url) {
  const WebRequest request(url);
  do {
    // The wait comes first, so even a request that is done at once answers a frame later.
    co_await NextFrame();
    // A late answer must not replace the picture of a newer URL.
    if (!loader || loader->Url() != url) co_return;
  } while (!request.IsDone());
  if (request.Error().empty()) loader->ShowOrFail(request.ToTexture());
}

}  // namespace sweetspot
