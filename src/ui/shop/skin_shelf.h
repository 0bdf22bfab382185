#pragma once

#include "platform/stream/subject.h"
#include "ui/shop/list_avatar_wrapper.h"
#include "ui/shop/skin_catalog.h"

namespace sweetspot {

class Button;
class Label;

// A carousel of all skins of one kind, with the centred one's name and a button that buys it. Every
// shop is made of these.
class SkinShelf : private Disposables {
 public:
  struct Setup {
    SkinKind kind;
    Handle<List> list;
    Handle<Button> left;
    Handle<Button> right;
    Handle<Label> name;
    // Shows the price, and is hidden for a skin that the player owns.
    Handle<Button> buy;
    // If there is one, it tells an owned skin's place on the shelf: "3/12".
    Handle<Label> count;
    float normalScale = 80;
    bool isUseContentScale = false;
    // An arrow is disabled when there is nothing more that way.
    bool disablesArrows = true;
    // Balls then roll upright, in place of the tilted spin.
    bool rolls = false;
  };

  explicit SkinShelf(Setup setup);

  ListAvatarWrapper& Carousel() { return carousel_; }
  const Skin& Centered() const { return catalog_.skins.at(carousel_.ShowIndex()); }
  bool OwnsCentered() const { return catalog_.Owns(Centered()); }
  // Makes the centred skin the player's current one, if it is owned.
  void EquipCentered();
  // In the next step, brings the player's current skin to the centre.
  void ScrollToCurrent(std::string traceName = "NextFrame---------");

  // The centred skin: at once, at every scroll end and after a purchase.
  Stream<Skin> Shown() const { return Streams::Merge(Streams::Just(Centered()), shown_); }
  const Stream<Skin>& Purchases() const { return purchases_; }

 private:
  void RenderItem(const Skin& skin, Container& item) const;
  void ShowCentered();
  void TryBuy();

  Setup setup_;
  SkinCatalog catalog_;
  ListAvatarWrapper carousel_;
  Subject<Skin> shown_;
  Subject<Skin> purchases_;
};

}  // namespace sweetspot
