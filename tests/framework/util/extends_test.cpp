#include <gmock/gmock.h>

#include <set>

#include "framework/util/game_object_extends.h"
#include "framework/util/list_extends.h"
#include "framework/util/varnel_extensions.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::UnorderedElementsAre;

using Extends = RuntimeTest;

TEST_F(Extends, RandomDrawsTakeEachPlaceOnceAndShufflesReachEveryOrder) {
  std::vector<int> none;
  EXPECT_EQ(ListExtends::RandomPopGet(none), 0);
  EXPECT_THAT(ListExtends::RandomGet(std::vector{4, 5}, 3), UnorderedElementsAre(4, 5));

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector cards{1, 2, 3};
    VarnelToolExtensions::Shuffle(cards);
    orders.insert(cards);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Extends, ChildSearchGoesDeepFirstAndLayersSpareTheStart) {
  SceneObject& root = SceneObject::Create("X");
  SceneObject& deep = SceneObject::Create("X", &SceneObject::Create("A", &root));
  SceneObject::Create("X", &root);
  EXPECT_EQ(GameObjectExtends::GetChildByName(root, "X").Get(), &deep);

  GameObjectExtends::SetChildrenLayer(root, 9);
  EXPECT_EQ(deep.Layer(), 9);
  EXPECT_EQ(root.Layer(), 0);
}

TEST_F(Extends, ArgumentsConvertOrFallBackToTheDefault) {
  using VarnelExtensions::Get;
  const std::vector<std::any> args{std::string("12"), 2.5f, {}, std::string(), "bat"};
  EXPECT_EQ(Get<int>(args, 0), 12);
  EXPECT_EQ(Get<std::string>(args, 1), "2.5");
  EXPECT_EQ(Get<int>(args, 2) + Get<int>(args, 3) + Get<int>(args, 9, false), 0);

  EXPECT_EQ(Get<int>(args, 4, false) + Get<int>(args, 9), 0);
  EXPECT_EQ(errors.Take("'bat' change to type int"), 1);
  EXPECT_EQ(errors.Take("args - offset: 9"), 1);

  EXPECT_EQ(VarnelExtensions::ToInt32(""), 0);
  EXPECT_THROW(VarnelExtensions::ToInt32("1x"), std::invalid_argument);
}

}  // namespace
}  // namespace sweetspot
