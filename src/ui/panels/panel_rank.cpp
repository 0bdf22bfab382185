/*
 * Merges the player into a copy of the configured rank list at each opening and shows it in a
 * virtual list. OnPopup first sets a rank from the level ranges in RankOutSettings, then replaces
 * it if the level earns a place on the list. RenderItem reads rankDatas_ by index, so the data is
 * complete before the item count is set.
 */
#include "ui/panels/panel_rank.h"

#include "framework/util/list_extends.h"
#include "game/player/proxy_player.h"
#include "settings/tables.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

PanelRank::PanelRank() {
  const VOPlayer& player = ProxyPlayer::VOPlayer();
  SubscribeToTextVal(player.level, *ui_->b_txt_level_me).DisposeTo(*this);
  SubscribeToText(player.rank, *ui_->b_txt_rank_me).DisposeTo(*this);
  SetBtnClose(*ui_->b_btn_close);
  ui_->b_lst_rank->MakeVirtual();
  ui_->b_lst_rank->SetItemRenderer([this](int index, Container& item) {
    RenderItem(index, dynamic_cast<UI_ItemListRank&>(item));
  });
}

void PanelRank::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  VOPlayer& player = ProxyPlayer::VOPlayer();
  const int level = player.level.Value();
  // If no range holds the level, the rank keeps its earlier value.
  for (const RankOutSetting* row : RankOutSettings::GetAll()) {
    if (level < row->rang.front() || level > row->rang.back()) continue;
    player.rank.Set(row->level_show);
    break;
  }

  rankDatas_ = ListExtends::Map(RankSettings::GetAll(), [](const RankSetting* row) {
    return RankData{row->name, row->level};
  });
  // This relies on rows that run from the highest level down. With levels 50, 40 and 30, a player
  // at 40 gets place 1, hence rank 2, ahead of the equal line.
  const int place = ListExtends::FindIndex(
      rankDatas_, [level](const RankData& line) { return line.level <= level; });
  if (place >= 0) {
    // The player pushes the last line off the list.
    player.rank.Set(place + 1);
    rankDatas_.insert(rankDatas_.begin() + place, {"Me", level});
    rankDatas_.pop_back();
  }
  ui_->b_lst_rank->SetItemCount(static_cast<int>(rankDatas_.size()));
}

void PanelRank::RenderItem(int index, UI_ItemListRank& item) const {
  constexpr int kMedals = UI_ItemListRank::kMedals;
  // Page 0 is for lines without a medal, so the medal pages start at 1.
  item.b_s_rank->SetPage(index < kMedals ? index + 1 : 0);
  item.b_txt_rank->SetText(std::to_string(index + 1));
  item.b_txt_name->SetText(rankDatas_[index].name);
  item.b_txt_level->SetText(std::to_string(rankDatas_[index].level));
}

}  // namespace sweetspot
