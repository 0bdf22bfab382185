#pragma once

#include <string>
#include <vector>

#include "ui/bindings/panel_bindings.h"
#include "ui/popups/abs_popup.h"

namespace sweetspot {

// The rank list by level. Each opening works out the player's rank.
class PanelRank final : public AbsPopupPanel<UI_PanelRank> {
 public:
  PanelRank();

  void OnPopup(const std::any& param) override;

 private:
  struct RankData {
    std::string name;
    int level;
  };

  void RenderItem(int index, UI_ItemListRank& item) const;

  std::vector<RankData> rankDatas_;
};

}  // namespace sweetspot
