/*
 * Pairs the URL of each panel's component with typed members for the widgets inside it. The
 * structs hold no behaviour: a panel class such as PanelBattleLose names one as the template
 * argument of AbsPopupPanel and reaches the widgets through ui_. Styled buttons, list rows and
 * nested components come from part_bindings.h, so a change to a part there reaches the panels that
 * use it. Some code depends on equal member names across structs: PanelWithLoan uses b_btn_ads,
 * b_img_wrap and b_txt_skinname of both UI_PanelLose and UI_PanelFailedCar.
 */
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/shape.h"
#include "ui/bindings/part_bindings.h"

// The components of the panels.
namespace sweetspot {

struct UI_PanelAlert final : Binding<UI_PanelAlert> {
  static constexpr char URL[] = "ui://urobut7nk2xyji";
  UI_FIELD(Label, b_txt_title);
  UI_FIELD(Label, b_txt_content);
  UI_FIELD(UI_BtnImgImgBg, b_btn_yes);
  UI_FIELD(UI_BtnImgImgBg, b_btn_no);
  UI_FIELD(Group, b_grp_yesno);
};

// Three sections, for balls, roles and bats, each with two arrows, a list, two labels and a gold
// button. The bat section's arrows end in _club while its other members say bat.
struct UI_PanelAvatar final : Binding<UI_PanelAvatar> {
  static constexpr char URL[] = "ui://urobut7nj0oxlf";
  UI_FIELD(Label, b_txt_share);
  UI_FIELD(UI_BtnImgImgBg, b_btn_no);
  UI_FIELD(UI_BtnImgImgBg, b_btn_yes);
  UI_FIELD(Button, b_btn_righ_ball);
  UI_FIELD(Button, b_btn_left_ball);
  UI_LIST(b_lst_ball, UI_ItemListBall);
  UI_FIELD(Label, b_txt_ball_count);
  UI_FIELD(Label, b_txt_ball);
  UI_FIELD(UI_BtnGold, b_btn_ball);
  UI_FIELD(Button, b_btn_righ_role);
  UI_FIELD(Button, b_btn_left_role);
  UI_LIST(b_lst_role, UI_ItemListRole);
  UI_FIELD(Label, b_txt_role_count);
  UI_FIELD(Label, b_txt_role);
  UI_FIELD(UI_BtnGold, b_btn_role);
  UI_FIELD(Button, b_btn_righ_club);
  UI_FIELD(Button, b_btn_left_club);
  UI_LIST(b_lst_bat, UI_ItemListBat);
  UI_FIELD(Label, b_txt_bat_count);
  UI_FIELD(Label, b_txt_bat);
  UI_FIELD(UI_BtnGold, b_btn_bat);
};

// Only the roles have a list here. Balls and bats get one button each, and their lists are in
// UI_PanelAvatarBigBall and UI_PanelAvatarBigBat.
struct UI_PanelAvatarBig final : Binding<UI_PanelAvatarBig> {
  static constexpr char URL[] = "ui://urobut7nqqj6ta";
  UI_FIELD(UI_BtnImgImgBg, b_btn_no);
  UI_FIELD(UI_BtnImgImgBg, b_btn_yes);
  UI_FIELD(UI_BtnAvatarBall, b_btn_ball);
  UI_FIELD(Label, b_txt_share);
  UI_FIELD(UI_BtnAvatarBat, b_btn_bat);
  UI_FIELD(Button, b_btn_righ_role);
  UI_FIELD(Button, b_btn_left_role);
  UI_LIST(b_lst_role, UI_ItemListRole);
  UI_FIELD(Label, b_txt_role);
  UI_FIELD(Label, b_txt_role_count);
  UI_FIELD(UI_BtnGold, b_btn_role);
};

// Has the same member names as UI_PanelAvatarBigBat except b_txt_atk, so code that keeps to the
// common names can be a template over both.
struct UI_PanelAvatarBigBall final : Binding<UI_PanelAvatarBigBall> {
  static constexpr char URL[] = "ui://urobut7nqqj6th";
  UI_LIST(b_lst_bat, UI_ItemListBall);  // The ball shop shares the bat shop's names.
  UI_FIELD(Button, b_btn_righ_club);
  UI_FIELD(Button, b_btn_left_club);
  UI_FIELD(Label, b_txt_bat);
  UI_FIELD(UI_BtnGold, b_btn_bat);
  UI_FIELD(UI_BtnTxtBg, b_btn_start);
  UI_FIELD(Button, b_btn_close);
};

struct UI_PanelAvatarBigBat final : Binding<UI_PanelAvatarBigBat> {
  static constexpr char URL[] = "ui://urobut7nqqj6tf";
  UI_LIST(b_lst_bat, UI_ItemListBat);
  UI_FIELD(Button, b_btn_righ_club);
  UI_FIELD(Button, b_btn_left_club);
  UI_FIELD(Label, b_txt_bat);
  UI_FIELD(UI_BtnGold, b_btn_bat);
  UI_FIELD(UI_BtnTxtBg, b_btn_start);
  UI_FIELD(Button, b_btn_close);
  UI_FIELD(Label, b_txt_atk);
};

struct UI_PanelCardFail final : Binding<UI_PanelCardFail> {
  static constexpr char URL[] = "ui://urobut7no7vxn0";
  UI_FIELD(Button, b_btn_ads);
  // PanelCardFail disables this from the tap on b_btn_ads until the video's answer arrives.
  UI_FIELD(UI_BtnTxtBg, b_btn_skip);
};

struct UI_PanelCards final : Binding<UI_PanelCards> {
  static constexpr char URL[] = "ui://urobut7nvvrqo5";
  // PanelCard ties this bar to the player's energy, which is also what a card is paid with.
  UI_FIELD(ProgressBar, b_pgs_chips);
  // PanelCard scales this component as a whole, so the six cards keep their layout relative to
  // each other.
  UI_FIELD(UI_ComAnimCards, b_com_cards);
};

struct UI_PanelCardStop final : Binding<UI_PanelCardStop> {
  static constexpr char URL[] = "ui://urobut7no7vxn2";
  UI_FIELD(UI_BtnTxtBg, b_btn_skip);
};

struct UI_PanelContinue final : Binding<UI_PanelContinue> {
  static constexpr char URL[] = "ui://urobut7nj0oxkr";
  UI_FIELD(UI_BtnImgImgBg, b_btn_no);
  UI_FIELD(UI_BtnGold, b_btn_ads);
};

struct UI_PanelFailedCar final : Binding<UI_PanelFailedCar> {
  static constexpr char URL[] = "ui://urobut7no7vxmo";
  UI_FIELD(UI_BtnGold, b_btn_ads);
  UI_FIELD(UI_BtnTxtBg, b_btn_skip);
  UI_FIELD(Label, txt);
  // PanelFailedCar writes the lent bat's damage here, as a bare number: a dmg of 25 reads "25".
  UI_FIELD(Label, b_txt_title);
  UI_FIELD(Label, b_txt_skinname);
  UI_FIELD(Shape, b_img_wrap);
};

struct UI_PanelLose final : Binding<UI_PanelLose> {
  static constexpr char URL[] = "ui://urobut7nkpovkg";
  UI_FIELD(UI_BtnTxtBg, b_btn_tryagain);
  UI_FIELD(UI_BtnTxtBg, b_btn_rank);
  // Leaves for the lobby like b_btn_main, and then opens the skin panel as well.
  UI_FIELD(UI_BtnTxtBg, b_btn_skin);
  UI_FIELD(UI_BtnTxtBg, b_btn_main);
  UI_FIELD(UI_BtnGold, b_btn_ads);
  UI_FIELD(Label, b_txt_skinname);
  UI_FIELD(Shape, b_img_wrap);
  // The middle of the level strip, which runs from b_txt_lv0 to b_txt_lv4. At level 5 the labels
  // read 3, 4, 5, 6 and 7, so this one is the current level.
  UI_FIELD(Label, b_txt_lv2);
  UI_FIELD(Label, b_txt_lv0);
  UI_FIELD(Label, b_txt_lv1);
  UI_FIELD(Label, b_txt_lv3);
  UI_FIELD(Label, b_txt_lv4);
};

struct UI_PanelLottory final : Binding<UI_PanelLottory> {
  static constexpr char URL[] = "ui://urobut7no7vxm1";
  UI_FIELD(UI_ComSpinner, b_com_spinner);
  UI_FIELD(Button, b_btn_close);
  UI_FIELD(Label, b_txt_share);
  UI_FIELD(UI_BtnGold, b_btn_ads);
  UI_FIELD(ProgressBar, b_pgs_chips);
};

struct UI_PanelRank final : Binding<UI_PanelRank> {
  static constexpr char URL[] = "ui://urobut7nis7flt";
  UI_LIST(b_lst_rank, UI_ItemListRank);
  UI_FIELD(Label, b_txt_rank_me);
  // Stands outside the list. The rows have a b_txt_name of their own in UI_ItemListRank.
  UI_FIELD(Label, b_txt_name);
  UI_FIELD(Label, b_txt_level_me);
  UI_FIELD(Button, b_btn_close);
};

struct UI_PanelRewardCar final : Binding<UI_PanelRewardCar> {
  static constexpr char URL[] = "ui://urobut7no7vxml";
  UI_FIELD(UI_BtnGold, b_btn_ads);
  UI_FIELD(UI_BtnTxtBg, b_btn_get);
  UI_FIELD(Label, b_txt_count);
};

struct UI_PanelSetting final : Binding<UI_PanelSetting> {
  static constexpr char URL[] = "ui://urobut7no7vxmp";
  UI_FIELD(Button, b_btn_sound);
  UI_FIELD(Button, b_btn_vibervate);
  UI_FIELD(Button, b_btn_close);
};

struct UI_PanelUnlock final : Binding<UI_PanelUnlock> {
  static constexpr char URL[] = "ui://urobut7no7vxmz";
  UI_FIELD(UI_BtnTxtBg, b_btn_close);
  UI_FIELD(UI_BtnTxtBg, b_btn_equipt);
  UI_FIELD(Label, b_txt_title);
  // Holds the role's id over the number of roles, such as "4/12".
  UI_FIELD(Label, b_txt_count);
  // Holds the model of the role that was won. Code templated over b_img_wrap, such as
  // PanelWithLoan, cannot take this struct because the name differs.
  UI_FIELD(Shape, b_gra_wrap);
};

}  // namespace sweetspot
