/*
 * Runs a game of six cards that hide two roles, three cards each. OnPopup draws the roles, loads
 * their models and then deals, covers, shuffles and opens the cards to taps in one timed stream.
 * Each tap costs energy and adds the card's role to selectCards_, and WatchMatches follows that
 * list to open the result panel. The watch lasts as long as the panel, while the deal and the tap
 * listeners are held in loadDisposes_ and end at OnPopdown.
 */
#include "ui/panels/panel_card.h"

#include <map>

#include "framework/bus/msg_center.h"
#include "framework/log_streams.h"
#include "framework/resources/res_manager.h"
#include "framework/util/list_extends.h"
#include "game/audio_helper.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/stadium/props.h"
#include "platform/scene/assets/template.h"
#include "platform/widgets/ui_root.h"
#include "settings/tables.h"
#include "ui/shop/previews.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {
namespace {

// Also the number of cards turned at which a game without a match first fails; one more is the
// last chance.
constexpr int kCardsToWin = 3;
constexpr float kLargestScale = 1.3f;

// The ids of the low and the high card's role, from those that the player does not own.
std::pair<int, int> DrawRoles() {
  // A quality gets an entry only if it has a role the player does not own, so the size of the map
  // tells how many qualities are left to win from.
  std::map<int, std::vector<int>> byQuality;
  for (const RoleAvatarSetting* row : RoleAvatarSettings::GetAll()) {
    if (!ProxyPlayer::VOPlayer().roleCfgIdS.Contains(row->cfg_id)) {
      byQuality[row->quality].push_back(row->cfg_id);
    }
  }
  // One role from each quality. This relies on the two keys being 1 and 2, because operator[]
  // would add an empty list for another key.
  if (byQuality.size() == 2) {
    return {ListExtends::RandomGet(byQuality[1]), ListExtends::RandomGet(byQuality[2])};
  }
  // With no unowned role left, both are role 1 and the six cards are alike.
  if (byQuality.size() != 1) return {1, 1};

  std::vector<int>& group = byQuality.begin()->second;
  // Taken out of the group so that the second draw cannot repeat it. With 7 and 9 left, the pair
  // is 7 and 9 in either order.
  const int low = ListExtends::RandomPopGet(group);
  if (group.empty()) {
    // If 7 was the only one left, the second role comes from the whole table without 7, and may be
    // one the player owns.
    group = RoleSettings::GetIds();
    std::erase(group, low);
  }
  return {low, group.empty() ? low : ListExtends::RandomPopGet(group)};
}

const RoleSetting* RoleOn(const Handle<UI_ComCard>& card) {
  // The cast needs exactly the pointer type that PutRole stores, or it throws.
  return std::any_cast<const RoleSetting*>(card->data);
}

// Sets the model, the stored role and the cover together, so what a card shows and what it counts
// as stay the same.
void PutRole(UI_ComCard& card, const RoleSetting& role, bool covered) {
  Previews::ShowRole(Props::Spawn(role.ab), role, *card.b_img_wrap);
  card.data = &role;
  card.b_img_cover->SetVisible(covered);
}

}  // namespace

PanelCard::PanelCard() : AbsPopupPanel({.isHideWhenOverlay = false}) {
  const UI_ComAnimCards& table = *ui_->b_com_cards;
  cards_ = {table.b_com_card0, table.b_com_card1, table.b_com_card2,
            table.b_com_card3, table.b_com_card4, table.b_com_card5};
  SubscribeToProgress(ProxyPlayer::VOPlayer().energy, *ui_->b_pgs_chips, true, 0.5f)
      .DisposeTo(*this);
  WatchMatches();
}

void PanelCard::OnPopup(const std::any& param) {
  AbsPopup::OnPopup(param);
  const auto [lowId, highId] = DrawRoles();
  const RoleSetting& low = *RoleSettings::Get(lowId);
  const RoleSetting& high = *RoleSettings::Get(highId);
  // Grows with the screen up to the limit: a content scale of 1.1 is kept, and 1.5 becomes 1.3.
  ui_->b_com_cards->SetScale(Vec2(std::min(UiRoot::Inst().ContentScale(), kLargestScale)));

  const auto load = [](const RoleSetting& role) {
    return ResManager::Inst().GetResAsObservable<Template>(role.ab, ResLoadType::AB);
  };
  // Both bundles are loaded before the deal, which spawns models from them. The cards stay face up
  // for 1.5 s and begin to turn; 1.5 s later the shuffle plays, and 0.5 s after its end the roles
  // change places and taps begin. The captured rows belong to the settings table, not to this
  // call.
  load(low)
      .SelectMany([load, &high] { return load(high); })
      .Do([this, &low, &high] { DealFaceUp(low, high); })
      .Delay(1.5s)
      .Do([this] { TurnFaceDown(); })
      .Delay(1.5s)
      .SelectMany([this] { return PlayOnceAsObservable(*ui_->b_com_cards->b_t_shuffle); })
      .Delay(0.5s)
      .Do([this] { Shuffle(); })
      .Do([this] { EnableTaps(); })
      .Pipe(LogW::SubscribeToLog("Cards Ready"))
      .DisposeTo(loadDisposes_);
}

void PanelCard::OnPopdown() {
  AbsPopup::OnPopdown();
  for (const auto& card : cards_) {
    card->b_img_cover->SetVisible(true);
    card->b_img_wrap->SetVisible(true);
    card->b_img_wrap->ClearModel();
  }
  selectCards_.Clear();
  // Stops a deal that is still under way and removes the tap listeners, so that the next popup
  // does not add a second set to the same cards.
  loadDisposes_.DisposeAllDisposables();
}

void PanelCard::WatchMatches() {
  struct Turn {
    int roleId;
    int matches;
    int turned;
  };
  // The counts are taken at the moment of the tap, ahead of the delay. Taken after it, they would
  // include cards turned during that second.
  selectCards_.Additions()
      .Select([this](const RoleSetting* role) {
        // Compares pointers to table rows, so cards match when they hold the same row.
        const auto matches = std::ranges::count(selectCards_.Items(), role);
        return Turn{role->id, static_cast<int>(matches), selectCards_.Count()};
      })
      .Delay(1s)
      .Subscribe([](const Turn& turn) {
        // Tested first, so three alike in three taps wins and does not count as a failure. Low,
        // high, low gives 2 matches of 3 turned and opens the fail panel; a fourth card then
        // either makes the third match or ends the game.
        if (turn.matches >= kCardsToWin) {
          GlobalHelper::OpenPanel(TypePanel::PanelUnlock, turn.roleId, true);
          MsgCenter::N(TypeMsgIds::DOT_UNLOCK_ROLE, turn.roleId);
        } else if (turn.turned == kCardsToWin) {
          GlobalHelper::OpenPanel(TypePanel::PanelCardFail, {}, true);
        } else if (turn.turned == kCardsToWin + 1) {
          GlobalHelper::OpenPanel(TypePanel::PanelCardStop, {}, true);
        }
      })
      .DisposeTo(*this);
}

void PanelCard::DealFaceUp(const RoleSetting& low, const RoleSetting& high) {
  ListExtends::ForEachIndex(cards_, [&](int index, const Handle<UI_ComCard>& card) {
    PutRole(*card, index % 2 == 0 ? low : high, false);
  });
}

void PanelCard::TurnFaceDown() {
  for (const auto& card : cards_) UIToolkitExtends::PlayOnceReverse(*card->b_t_reveal);
}

void PanelCard::Shuffle() {
  // The roles are copied out before any card is rewritten, so the shuffle only reorders them and
  // three of each remain.
  std::vector<const RoleSetting*> roles = ListExtends::Map(cards_, RoleOn);
  VarnelToolExtensions::Shuffle(roles);
  ListExtends::ForEachIndex(cards_, [&](int index, const Handle<UI_ComCard>& card) {
    PutRole(*card, *roles[index], true);
  });
}

void PanelCard::EnableTaps() {
  Counter& energy = ProxyPlayer::VOPlayer().energy;
  for (const auto& card : cards_) {
    // Undoes the lock that a tap put on the card in an earlier game.
    card->SetTouchable(true);
    OnClickAsObservable(*card)
        .Where([&energy] { return energy.Value() >= kCardPrice; })
        .Pipe(LogW::Traced("card clicked"))
        .Subscribe([this, &energy, card] {
          // A turned card takes no more taps, so it cannot be paid for or counted twice.
          card->SetTouchable(false);
          energy.Add(-kCardPrice);
          LogW::Info("selectCards length:{0}", selectCards_.Count());
          // Feeds WatchMatches, which decides the outcome a second later, while the card is being
          // revealed.
          selectCards_.Add(RoleOn(card));
          UIToolkitExtends::PlayOnce(*card->b_t_reveal);
          AudioHelper::PlayByCfg(AudioIndex::CARD_FLIP);
        })
        .DisposeTo(loadDisposes_);
  }
}

}  // namespace sweetspot
