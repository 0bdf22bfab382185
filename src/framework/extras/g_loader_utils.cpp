/*
 * Points a picture loader, or the child "icon" of a container, at a texture once that is loaded.
 */
#include "framework/extras/g_loader_utils.h"

#include "framework/resources/res_manager.h"
#include "platform/widgets/container.h"
#include "platform/widgets/picture_loader.h"

namespace sweetspot {

void GLoaderUtils::SetGLoaderTexture(Widget& obj, std::string url) {
  // A dot anywhere counts as an extension: "ui/hero" becomes "ui/hero.png", but "v1.0/hero" stays
  // as it is.
  if (url.find('.') == std::string::npos) url += ".png";
  const auto* container = dynamic_cast<Container*>(&obj);
  const Handle<Widget> target = container ? container->FindChild("icon") : obj;
  const VOSetGLoaderURLParams params{target.As<PictureLoader>(), url};
  if (!params.loader) return;

  const auto show = [params](bool isLoaded) {
    // The answer may come after the loader has gone, so its handle is checked at each call.
    if (params.loader) params.loader->SetUrl(isLoaded ? params.url : "");
  };
  // Must come before the request, or it would undo a picture shown at once.
  show(false);
  const auto requester = std::make_shared<LambdaNeedResource>(
      [show](const IResLoadMsg&) { show(true); }, [show](const IResLoadMsg&) { show(false); });
  if (ResManager::Inst().GetTexture(url, ResLoadType::Texture, requester)) show(true);
}

}  // namespace sweetspot
