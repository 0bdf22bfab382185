/*
 * Plays the shops as a user would, by tapping named buttons, and checks both the texts on screen
 * and the saved record. The fixture opens the role shop at level 2, and `Scroll` moves a list by
 * one entry and waits for it to settle. Ids start at 1 while list indices start at 0, so one step
 * from the start shows id 2 at index 1.
 */
#include "platform/scene/scene_object.h"
#include "platform/widgets/list.h"
#include "platform/widgets/shape.h"
#include "support/game_test.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;
using testing::ElementsAre;

class Shops : public GameTest {
 protected:
  Shops() {
    Record().level.Set(2);
    game.Tap("b_btn_skin");
  }

  void Scroll(std::string_view arrow) {
    game.Tap(arrow);
    game.Step(45);
  }
};

TEST_F(Shops, EachArrowMovesOneRoleInEveryWindowAndStopsAtTheEnds) {
  const auto roles = RoleAvatarSettings::GetAll();
  // The inner loops go to the last role and back, so the next screen size starts again at the
  // first one.
  for (const ScreenSize size : {ScreenSize{640, 960}, {540, 1200}, {1280, 720}}) {
    game.Phone().SetScreen(size);
    game.Step(60);
    EXPECT_FALSE(Driver::Reachable("b_btn_righ_role"));
    for (std::size_t i = 1; i < roles.size(); ++i) {
      Scroll("b_btn_left_role");
      ASSERT_EQ(Driver::TextOf("b_txt_role"), roles[i]->name);
    }
    EXPECT_FALSE(Driver::Reachable("b_btn_left_role"));
    // The test comes before the decrement, so the unsigned index cannot wrap: with 8 roles it
    // starts at 7 and the body sees 6 down to 0.
    for (std::size_t i = roles.size() - 1; i-- > 0;) {
      Scroll("b_btn_righ_role");
      ASSERT_EQ(Driver::TextOf("b_txt_role"), roles[i]->name);
    }
  }
}

TEST_F(Shops, DragSnapsToARoleWhoseModelThenStandsAtFullSize) {
  game.Step(60);
  const Handle<List> list = Driver::Find("b_lst_role").As<List>();
  const auto holderOf = [&](int index) {
    return dynamic_cast<Container&>(list->ChildAt(index)).FindChild<Shape>("b_img_wrap");
  };
  EXPECT_FALSE(holderOf(7)->Model()) << "a role is loaded when it first comes into view";

  const Vec2 middle = list->GlobalBounds().Center();
  // A drag of 0.7 of an entry's width is past the halfway point, so the list settles on the next
  // role, index 1.
  game.Drag(middle, middle - Vec2(0.7f * list->ChildAt(0).Size().x, 0), 60);
  game.Step(90);
  EXPECT_EQ(Driver::TextOf("b_txt_role"), RoleAvatarSettings::At(2).name);
  EXPECT_NEAR(holderOf(1)->Model()->LocalScale().x, 50 * holderOf(1)->Scale().x, 0.1);
}

TEST_F(Shops, RoleIsBoughtWithExactlyEnoughGoldAndStillWornAfterARestart) {
  const int price = RoleAvatarSettings::At(2).price;
  // Watching starts before the first attempt. The single message taken later thus also shows that
  // the refused purchase sent none.
  messages.Watch<int>(DOT_BUY_ROLE);
  Scroll("b_btn_left_role");
  EXPECT_FALSE(Driver::Reachable("b_btn_yes"));

  Record().gold.Set(price - 1);
  game.Tap("b_btn_role");
  EXPECT_EQ(Driver::TextOf("title"), "Not Enough Gold~");
  Record().gold.Set(price);
  game.Tap("b_btn_role");
  EXPECT_THAT(messages.Take(), ElementsAre("dot_buy_role 2"));
  EXPECT_EQ(Driver::TextOf("b_txt_share"), "0");
  EXPECT_EQ(Driver::TextOf("b_txt_role_count"), "2/8");
  EXPECT_EQ(Record().roleCfgId.Value(), 1) << "buying does not equip";

  game.Tap("b_btn_yes");
  game.Restart();
  game.Tap("b_btn_skin");
  game.Step(2);
  EXPECT_EQ(Record().roleCfgId.Value(), 2);
  EXPECT_EQ(Driver::TextOf("b_txt_role_count"), "2/8");
}

TEST_F(Shops, BatAndBallAreBoughtAndChosenOverTheRoleShop) {
  // Exactly the two prices together, so the gold must end at 0.
  Record().gold.Set(BatAvatarSettings::At(2).price + BallAvatarSettings::At(2).price);
  for (const char* shop : {"b_btn_bat", "b_btn_ball"}) {
    game.Tap(shop);
    Scroll("b_btn_left_club");
    EXPECT_FALSE(Driver::Find("b_btn_start"));
    // Inside either shop this name belongs to the button that buys, also when balls are on sale.
    game.Tap("b_btn_bat");
    EXPECT_EQ(Driver::TextOf("title"), "Purchased~");
    game.Tap("b_btn_start");
    EXPECT_TRUE(IsOpen(TypePanel::PanelAwatarBig));
  }
  game.Restart();
  game.WaitForLobby();
  EXPECT_EQ(Record().gold.Value(), 0);
  // Only ids 1 and 2 are owned, so a sum of 4 means that 2 is chosen for both.
  EXPECT_EQ(Record().batCfgId.Value() + Record().ballCfgId.Value(), 4);
  EXPECT_THAT(Record().batCfgIdS.Items(), ElementsAre(1, 2));
  EXPECT_THAT(Record().ballCfgIdS.Items(), ElementsAre(1, 2));
}

TEST_F(Shops, AllInOneShopEquipsOnlyWhatIsOwned) {
  GlobalHelper::OpenPanel(TypePanel::PanelAwatar);
  Record().gold.Set(BatAvatarSettings::At(2).price);
  messages.Watch<int>(DOT_BUY_BAT);
  // All three lists now show id 2, but the gold is enough for the bat alone.
  for (const char* arrow : {"b_btn_left_ball", "b_btn_left_role", "b_btn_left_club"}) Scroll(arrow);
  game.Tap("b_btn_bat");
  game.Tap("b_btn_yes");
  EXPECT_THAT(messages.Take(), ElementsAre("dot_buy_bat 2"));
  EXPECT_EQ(Record().batCfgId.Value(), 2);
  // 1 + 1: the role and the ball on show were not owned, so the first ones stay equipped.
  EXPECT_EQ(Record().roleCfgId.Value() + Record().ballCfgId.Value(), 2);
}

}  // namespace
}  // namespace sweetspot
