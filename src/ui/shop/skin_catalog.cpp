/*
 * Joins the avatar tables with the model tables into skins and pairs these with the player's own
 * data.
 */
#include "ui/shop/skin_catalog.h"

#include "framework/util/list_extends.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"

namespace sweetspot {
namespace {

template <class AvatarTable, class ModelTable>
std::vector<Skin> ReadSkins() {
  return ListExtends::Map(AvatarTable::GetAll(), [](const auto* row) {
    return Skin{row->id, row->cfg_id, row->price, row->name, ModelTable::Get(row->cfg_id)->ab};
  });
}

}  // namespace

// Each call reads the skins anew, while the other two fields refer to the player's live data.
SkinCatalog SkinCatalog::Of(SkinKind kind) {
  VOPlayer& player = ProxyPlayer::VOPlayer();
  if (kind == SkinKind::Role) {
    return {ReadSkins<RoleAvatarSettings, RoleSettings>(), player.roleCfgIdS, player.roleCfgId};
  }
  if (kind == SkinKind::Bat) {
    return {ReadSkins<BatAvatarSettings, BatSettings>(), player.batCfgIdS, player.batCfgId};
  }
  return {ReadSkins<BallAvatarSettings, BallSettings>(), player.ballCfgIdS, player.ballCfgId};
}

int SkinCatalog::IndexOfCurrent() const {
  const auto isCurrent = [this](const Skin& skin) { return skin.id == current.Value(); };
  // A current id without a row counts as the first skin.
  return std::max(ListExtends::FindIndex(skins, isCurrent), 0);
}

std::optional<Skin> SkinCatalog::DrawUnowned() const {
  // Shuffles a copy, since the order of the skins gives the indices.
  std::vector<Skin> shuffled = skins;
  VarnelToolExtensions::Shuffle(shuffled);
  for (const Skin& skin : shuffled) {
    if (!owned.Contains(skin.cfg_id)) return skin;
  }
  return std::nullopt;
}

}  // namespace sweetspot
