/*
 * Declares the smaller typed components that panels and views nest: styled buttons, list rows,
 * cards, the spinner and animated overlays. The buttons name Button as a second argument of
 * Binding, so callers can listen to their clicks and disable them like a plain button. Rows are
 * named as the item type of a UI_LIST, and the other parts appear as fields of a larger component
 * or are created on their own, as HintCom does with UI_ComHint. Parts that are used as a field's
 * type in this file are declared before the component that holds them.
 */
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/shape.h"
#include "ui/bindings/binding.h"

// The components that panels and views are put together from.
namespace sweetspot {

struct UI_BtnAvatarBall final : Binding<UI_BtnAvatarBall, Button> {
  static constexpr char URL[] = "ui://urobut7nqqj6tg";
  UI_FIELD(Shape, b_img_wrap);
};

struct UI_BtnAvatarBat final : Binding<UI_BtnAvatarBat, Button> {
  static constexpr char URL[] = "ui://urobut7nqqj6te";
  UI_FIELD(Shape, b_img_wrap);
};

// PanelWithLoan disables a button of this type when there is no skin left to lend.
struct UI_BtnGold final : Binding<UI_BtnGold, Button> {
  static constexpr char URL[] = "ui://urobut7nj0oxlr";
  UI_FIELD(Controller, c1);
  UI_FIELD(Controller, c2);
};

struct UI_BtnImgImgBg final : Binding<UI_BtnImgImgBg, Button> {
  static constexpr char URL[] = "ui://urobut7nj0oxlk";
  UI_FIELD(Controller, c1);
};

struct UI_BtnTxtBg final : Binding<UI_BtnTxtBg, Button> {
  static constexpr char URL[] = "ui://urobut7nk2xyjn";
  UI_FIELD(Controller, c1);
  UI_FIELD(Controller, c2);
};

// The ball, bat and role rows have the same single member, but each is a type of its own because
// each has its own URL.
struct UI_ItemListBall final : Binding<UI_ItemListBall> {
  static constexpr char URL[] = "ui://urobut7nj0oxlq";
  UI_FIELD(Shape, b_img_wrap);
};

struct UI_ItemListBat final : Binding<UI_ItemListBat> {
  static constexpr char URL[] = "ui://urobut7nre8no2";
  UI_FIELD(Shape, b_img_wrap);
};

struct UI_ItemListRank final : Binding<UI_ItemListRank> {
  static constexpr char URL[] = "ui://urobut7nis7flz";
  // The first places have a medal each, on pages 1 to kMedals of "b_s_rank"; page 0 is any other.
  static constexpr int kMedals = 3;

  // Three medals make four pages, 0 to 3, so a place of 4 or lower down the ranking has no page of
  // its own and takes page 0.
  UI_PAGES(b_s_rank, kMedals + 1);
  UI_FIELD(Label, b_txt_rank);
  UI_FIELD(Label, b_txt_name);
  UI_FIELD(Label, b_txt_level);
};

struct UI_ItemListRole final : Binding<UI_ItemListRole> {
  static constexpr char URL[] = "ui://urobut7nre8no3";
  UI_FIELD(Shape, b_img_wrap);
};

// PanelCard also keeps a pointer to the card's role in the inherited data member, and reads it
// back when the cards are shuffled or tapped.
struct UI_ComCard final : Binding<UI_ComCard> {
  static constexpr char URL[] = "ui://urobut7no7vxmw";
  UI_FIELD(Shape, b_img_wrap);
  // Visible while the card lies face down after the shuffle. PanelCard shows it again when it
  // closes.
  UI_FIELD(Picture, b_img_cover);
  // Played forwards it turns the card face up, and in reverse face down.
  UI_FIELD(Transition, b_t_reveal);
};

// PanelCard copies the six cards into an array in the order of their numbers and deals by index:
// 0, 2 and 4 get one role, 1, 3 and 5 the other.
struct UI_ComAnimCards final : Binding<UI_ComAnimCards> {
  static constexpr char URL[] = "ui://urobut7no7vxmv";
  UI_FIELD(UI_ComCard, b_com_card0);
  UI_FIELD(UI_ComCard, b_com_card1);
  UI_FIELD(UI_ComCard, b_com_card2);
  UI_FIELD(UI_ComCard, b_com_card3);
  UI_FIELD(UI_ComCard, b_com_card4);
  UI_FIELD(UI_ComCard, b_com_card5);
  // Only the movement. PanelCard::Shuffle changes which role each card has, after this has ended.
  UI_FIELD(Transition, b_t_shuffle);
};

struct UI_ComAnimFiinger final : Binding<UI_ComAnimFiinger> {
  static constexpr char URL[] = "ui://urobut7nc1k1v4";
  UI_FIELD(Transition, t0);
};

struct UI_ComBattleCar final : Binding<UI_ComBattleCar> {
  static constexpr char URL[] = "ui://urobut7no7vxme";
  // The pages of "b_c_state".
  enum StatePage { kIntro, kChoosing, kStarting, kSmashing, kStatePages };

  // The last enumerator serves as the page count, here 4, so a new state has to go before it.
  UI_PAGES(b_c_state, kStatePages);
  UI_FIELD(ProgressBar, b_pgs_hp);
  UI_FIELD(Label, b_txt_hp);
  UI_FIELD(Label, b_txt_time);
  // The list, arrows, labels and buttons for choosing a bat have the same names as in
  // UI_PanelAvatarBigBat, but there is no close button.
  UI_LIST(b_lst_bat, UI_ItemListBat);
  UI_FIELD(Button, b_btn_righ_club);
  UI_FIELD(Button, b_btn_left_club);
  UI_FIELD(Label, b_txt_bat);
  UI_FIELD(Label, b_txt_atk);
  UI_FIELD(UI_BtnGold, b_btn_bat);
  UI_FIELD(UI_BtnTxtBg, b_btn_start);
  UI_FIELD(Transition, b_t_start);
};

struct UI_ComEffectSplash final : Binding<UI_ComEffectSplash> {
  static constexpr char URL[] = "ui://urobut7nj0oxkq";
  UI_FIELD(Controller, b_c_state);
  UI_FIELD(Picture, b_com_splash);
  UI_FIELD(Transition, b_t_show);
};

struct UI_ComHint final : Binding<UI_ComHint> {
  static constexpr char URL[] = "ui://urobut7nae3bjb";
  UI_FIELD(Label, title);
  // HintCom plays this once per hint, and its end sends the hint back to the pool.
  UI_FIELD(Transition, b_t_show);
};

struct UI_ComShowTitle final : Binding<UI_ComShowTitle> {
  static constexpr char URL[] = "ui://urobut7nw2vsoz";
  UI_FIELD(Transition, b_t_hideui);
};

struct UI_ComSpinner final : Binding<UI_ComSpinner> {
  static constexpr char URL[] = "ui://urobut7no7vxm2";
  UI_FIELD(Container, b_com_weller);
};

struct UI_ComSpinnerContent final : Binding<UI_ComSpinnerContent> {
  static constexpr char URL[] = "ui://urobut7no7vxm7";
  // Two shades that alternate around the wheel.
  UI_PAGES(b_c_ds, 2);
  // Off, and on for the prize that the wheel stops at.
  UI_PAGES(b_c_hint, 2);
  UI_FIELD(Label, b_txt_price);
  UI_FIELD(PictureLoader, b_lad_icon);
};

struct UI_ComTutorHit final : Binding<UI_ComTutorHit> {
  static constexpr char URL[] = "ui://urobut7norehna";
  UI_FIELD(Transition, t0);
};

}  // namespace sweetspot
