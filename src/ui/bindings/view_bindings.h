/*
 * Describes the battle, lobby and loading views as typed members over their components. Views
 * differ from panels mainly in their page controllers: an enum or constant beside the controller
 * names its pages, and the count given to the controller is taken from it, so the two change
 * together. The containers for effects and touches are untyped, while nested parts such as
 * UI_ComBattleCar bring their own members and pages.
 */
#pragma once

#include "game/battle/battle_types.h"
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/movie_clip.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/progress_bar.h"
#include "ui/bindings/part_bindings.h"

// The components of the full-screen views.
namespace sweetspot {

struct UI_ViewBattle final : Binding<UI_ViewBattle> {
  static constexpr char URL[] = "ui://urobut7nkpovjr";
  // The pages of "b_c_state".
  enum StatePage { kHudShown, kHudHidden, kCar, kStatePages };
  // Of " b_c_tutor": none, the battle's and the car's tutorials, then the route tutorials, each
  // confirmed by the button "b_btn_ok_t" and its page.
  static constexpr int kTutorPages = 12;

  UI_PAGES(b_c_state, kStatePages);
  // Its name begins with a space.
  Bound<Controller> b_c_tutor = {fields, " b_c_tutor", {.pages = kTutorPages}};
  // One page for each value from 0 up to Miss. The count follows Miss, so a value added after it
  // would not be counted.
  UI_PAGES(b_c_guid, static_cast<int>(TypeBattleGuid::Miss) + 1);
  UI_FIELD(Container, b_com_effect);
  UI_FIELD(Container, b_com_touch);
  UI_FIELD(Label, b_txt_level);
  UI_FIELD(Picture, b_img_gold);
  UI_FIELD(Label, b_txt_share);
  UI_FIELD(Button, b_btn_setting);
  UI_FIELD(ProgressBar, b_pgs_chips);
  UI_FIELD(UI_ComBattleCar, b_com_car);
  // The number after b_btn_ok_t is the page of " b_c_tutor" that the button confirms. With 12
  // pages, 0 to 11, page 0 has no button and the others have one each; the members are not
  // declared in number order.
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t1);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t2);
  UI_FIELD(MovieClip, b_ani_enery);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t3);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t4);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t6);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t7);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t9);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t8);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t5);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t10);
  UI_FIELD(UI_BtnTxtBg, b_btn_ok_t11);
  UI_FIELD(Group, guid_normalball);
  UI_FIELD(Group, guid_goldball);
  UI_FIELD(Group, guid_evilball);
  UI_FIELD(Group, guid_miss);
  UI_FIELD(Transition, t0);
};

struct UI_ViewLobby final : Binding<UI_ViewLobby> {
  static constexpr char URL[] = "ui://urobut7nsx2e2";
  // The pages of "b_c_state".
  enum StatePage { kIdle, kStarting, kStatePages };

  // kStatePages is 2 here, for the pages kIdle and kStarting.
  UI_PAGES(b_c_state, kStatePages);
  UI_FIELD(Container, b_com_effect);
  UI_FIELD(Container, b_com_touch);
  UI_FIELD(Button, b_btn_setting);
  UI_FIELD(Label, b_txt_level);
  UI_FIELD(Label, b_txt_share);
  UI_FIELD(Button, b_btn_skin);
  UI_FIELD(Button, b_btn_lottary);
  UI_FIELD(Button, b_btn_rank);
  UI_FIELD(Button, b_btn_card);
  UI_FIELD(Group, b_grp_btns);
  UI_FIELD(UI_ComShowTitle, b_com_logo);
  UI_FIELD(Transition, t0);
  UI_FIELD(Transition, t1);
  UI_FIELD(Transition, t2);
};

// Belongs to the package Loading, which is the third argument of Binding. The base, Container, has
// to be written out to reach that argument.
struct UI_ViewLoading final : Binding<UI_ViewLoading, Container, TypeFUIPackage::Loading> {
  static constexpr char URL[] = "ui://uepygs44sx2e0";
  UI_FIELD(ProgressBar, b_pgs_load);
  UI_FIELD(Label, b_txt_load);
  UI_FIELD(Label, b_txt_status);
  UI_FIELD(Transition, t0);
};

}  // namespace sweetspot
