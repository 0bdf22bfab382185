/*
 * Maps each kind of resource to a folder, an extension and a message class through one table. Both
 * public methods go through KindOf, so a kind without a row makes either of them throw.
 */
#include "framework/resources/res_load_helper.h"

#include <algorithm>
#include <stdexcept>

#include "framework/resources/res_load_msg_fui.h"
#include "framework/resources/res_load_msgs.h"

namespace sweetspot {
namespace {

// Gives each message class a plain function pointer, so that the table can be constexpr.
template <class Msg>
std::shared_ptr<AbsResLoadMsg> Make() {
  return std::make_shared<Msg>();
}

struct Kind {
  ResLoadType type;
  const char* folder;
  const char* extension;
  std::shared_ptr<AbsResLoadMsg> (*makeMsg)();
};

constexpr Kind kKinds[] = {
    {ResLoadType::UI, "FUI/", "", Make<ResLoadMsgFUI>},
    {ResLoadType::UI_Gun, "Cannons/", "", Make<ResLoadMsgFUI>},
    {ResLoadType::UI_Bullet, "Bullet/", "", Make<ResLoadMsgFUI>},
    {ResLoadType::UI_Net, "Net/", "", Make<ResLoadMsgFUI>},
    {ResLoadType::Effect, "effect/", ".prefab", Make<ResLoadMsgAB>},
    {ResLoadType::Scene, "Scene/", ".prefab", Make<ResLoadMsgAB>},
    {ResLoadType::Fish, "Fish/", ".prefab", Make<ResLoadMsgAB>},
    {ResLoadType::Camera, "Scene/", ".prefab", Make<ResLoadMsgAB>},
    {ResLoadType::Texture, "Images/", "", Make<ResLoadMsgTexture>},
    {ResLoadType::Config, "", "", Make<ResLoadMsgConfig>},
    {ResLoadType::Shader, "", "", Make<ResLoadMsgAB>},
    {ResLoadType::Audio, "Music/", ".mp3", Make<ResLoadMsgAB>},
    {ResLoadType::BinSync, "Bin/", ".bin", Make<ResLoadMsgBin>},
    {ResLoadType::AB, "", ".prefab", Make<ResLoadMsgAB>},
};

const Kind& KindOf(ResLoadType type) {
  // The first matching row wins, so a second row for the same kind would never be reached.
  const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
  if (kind == std::end(kKinds)) throw std::invalid_argument("No such kind of resource");
  return *kind;
}

}  // namespace

std::string ResLoadHelper::GetURLByTypeResource(ResLoadType type, const std::string& url) const {
  const Kind& kind = KindOf(type);
  // For example, Fish with "shark" gives "Fish/shark.prefab". The extension is added without a
  // look at the url, so one that already has it would get it twice.
  return kind.folder + url + kind.extension;
}

std::shared_ptr<AbsResLoadMsg> ResLoadHelper::CreateLoadMsg(ResLoadType type) const {
  return KindOf(type).makeMsg();
}

}  // namespace sweetspot
