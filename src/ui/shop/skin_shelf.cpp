/*
 * Fills a carousel with one catalogue's skins and keeps the name, price, count and arrows in step
 * with the centred one. RenderItem draws each item, where a role is loaded later and any other
 * skin is spawned at once. A change of the centred item and a purchase both end in ShowCentered,
 * which refreshes the widgets and then tells the subscribers. Buying changes gold and ownership
 * but not the current skin, which EquipCentered sets on its own.
 */
#include "ui/shop/skin_shelf.h"

#include "framework/log_streams.h"
#include "game/global_helper.h"
#include "game/player/proxy_player.h"
#include "game/stadium/auto_rotate.h"
#include "game/stadium/props.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "settings/tables.h"
#include "ui/shop/previews.h"
#include "ui/toolkit/ui_helper.h"

namespace sweetspot {
namespace {

void PutOnItem(SceneObject& wrapper, Container& item) {
  Previews::Show(wrapper, *item.FindChild<Shape>("b_img_wrap"));
  item.data = Handle(wrapper);
}

// Only the player's own role is loaded at start-up, so a placeholder stands in for a role until the
// carousel first shows it.
void RenderRole(const RoleSetting& role, Container& item) {
  const Handle<SceneObject> placeholder = SceneObject::Create("", &item.Node());
  placeholder->SetActive(false);
  item.data = placeholder;
  // The first activation starts the load. Take(1) ends the watch there, so hiding and showing the
  // placeholder again while the model loads starts no second load.
  Streams::From(placeholder->ActiveChanged())
      .Where([](bool active) { return active; })
      .Take(1)
      .SelectMany([&role] { return Previews::Load(role.ab, role.id); })
      .Subscribe([&role, &item, placeholder](const Handle<SceneObject>& model) {
        SceneObject& wrapper = Previews::Wrap(Previews::PoseRole(*model, role));
        // Scale and active state are read when the load ends, so a placeholder that was hidden
        // again in the meantime yields a hidden model.
        wrapper.SetLocalScale(placeholder->LocalScale());
        wrapper.SetActive(placeholder->IsActive());
        // Destroyed only after its state has been copied. PutOnItem then overwrites item.data,
        // which still holds the placeholder's handle.
        placeholder->Destroy();
        PutOnItem(wrapper, item);
      })
      .DisposeTo(item);
}

}  // namespace

SkinShelf::SkinShelf(Setup setup)
    : setup_(std::move(setup)),
      catalog_(SkinCatalog::Of(setup_.kind)),
      carousel_(*setup_.list, *setup_.left, *setup_.right, setup_.normalScale,
                setup_.isUseContentScale) {
  carousel_.OnShowItemChangeAsObservable().Subscribe([this] { ShowCentered(); }).DisposeTo(*this);
  setup_.buy->clicked.Listen([this] { TryBuy(); }).DisposeTo(*this);
  carousel_.SetItemRenderer(
      [this](int index, Container& item) { RenderItem(catalog_.skins[index], item); });
  // Set last, so that the renderer and the listeners are in place before there are items to draw.
  carousel_.SetNumItems(static_cast<int>(catalog_.skins.size()));
}

void SkinShelf::EquipCentered() {
  if (OwnsCentered()) catalog_.current.Set(Centered().cfg_id);
}

void SkinShelf::ScrollToCurrent(std::string traceName) {
  Streams::NextFrame()
      .Pipe(LogW::Traced(std::move(traceName)))
      .Subscribe([this] {
        carousel_.ScrollToView(catalog_.IndexOfCurrent());
        carousel_.ResizeItems();
      })
      .DisposeTo(*this);
}

void SkinShelf::RenderItem(const Skin& skin, Container& item) const {
  if (setup_.kind == SkinKind::Role) {
    RenderRole(*RoleSettings::Get(skin.cfg_id), item);
    return;
  }

  SceneObject& model = Props::Spawn(skin.ab);
  UIHelper::ChangeRoleUIShader(model);
  if (setup_.rolls) model.Add<AutoRotate>().dir = kRight;
  PutOnItem(setup_.rolls ? Previews::Wrap(model) : Previews::SpinTilted(model), item);
}

void SkinShelf::ShowCentered() {
  const Skin& skin = Centered();
  // The index counts from 0 and the place from 1: index 2 of 12 skins shows "3/12".
  const int place = carousel_.ShowIndex() + 1;
  setup_.name->SetText(skin.name);
  setup_.buy->SetTitle(std::to_string(skin.price));
  setup_.buy->SetVisible(!OwnsCentered());
  if (setup_.count) {
    setup_.count->SetText(fmt::format("{0}/{1}", place, carousel_.NumItems()));
    setup_.count->SetVisible(OwnsCentered());
  }
  if (setup_.disablesArrows) {
    setup_.right->SetEnabled(place > 1);
    setup_.left->SetEnabled(place < carousel_.NumItems());
  }
  // Comes last, so that subscribers find the widgets already up to date.
  shown_.Next(skin);
}

void SkinShelf::TryBuy() {
  const Skin& skin = Centered();
  Counter& gold = ProxyPlayer::VOPlayer().gold;
  // Gold equal to the price is enough: 100 gold buys a skin for 100 and leaves 0.
  if (gold.Value() < skin.price) {
    GlobalHelper::Hint("Not Enough Gold~");
    return;
  }
  gold.Add(-skin.price);
  // Ownership is recorded before ShowCentered, which reads it to hide the buy button, and before
  // purchases_, whose subscribers may call EquipCentered and need to pass its ownership check.
  catalog_.owned.Add(skin.id);
  ShowCentered();
  purchases_.Next(skin);
}

}  // namespace sweetspot
