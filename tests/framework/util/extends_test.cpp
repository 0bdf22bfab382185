/*
 * Pins down the small helpers for random draws, searches in the scene tree and loosely typed
 * arguments. The list and tree tests use inputs so small that each possible result can be told
 * apart. The argument tests put values in std::any, read them back through Get or GetAs, and then
 * count the logged errors with errors.Take. A refused conversion therefore has to do two things,
 * give the default and report itself.
 */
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
  // If all six orders are equally likely, a hundred shuffles miss a given one with a chance of
  // (5/6)^100, about one in 80 million, so a failure here points at the shuffle and not at bad
  // luck.
  for (int i = 0; i < 100; ++i) {
    std::vector cards{1, 2, 3};
    VarnelToolExtensions::Shuffle(cards);
    orders.insert(cards);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Extends, ChildSearchGoesDeepFirstAndLayersSpareTheStart) {
  SceneObject& root = SceneObject::Create("X");
  // The nested X hangs below the first child, and a direct child X follows it. A search by levels
  // would give the direct one, and one that counts the start would give the root.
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

  // Passing false silences a missing index but not a failed conversion: 'bat' is still reported,
  // while index 9 is reported once, for the call without false.
  EXPECT_EQ(Get<int>(args, 4, false) + Get<int>(args, 9), 0);
  EXPECT_EQ(errors.Take("'bat' change to type int"), 1);
  EXPECT_EQ(errors.Take("[GetArg] [12, 2.5, none, , bat] args - offset: 9"), 1);

  EXPECT_EQ(VarnelExtensions::ToInt32(""), 0);
  EXPECT_THROW(VarnelExtensions::ToInt32("1x"), std::invalid_argument);
}

// What Get gives for a single argument, or none in place of the default.
template <class T>
std::optional<T> Converted(const std::any& given) {
  const std::any got = VarnelExtensions::GetAs({&given, 1}, 0, true, typeid(T));
  // An any that holds a type other than T makes any_cast throw, so a result of the wrong type
  // fails the test too.
  return got.has_value() ? std::optional(std::any_cast<T>(got)) : std::nullopt;
}

TEST_F(Extends, ArgumentsConvertOnlyAsAWhole) {
  EXPECT_EQ(Converted<int>(std::string(" -7 ")), -7);
  EXPECT_EQ(Converted<double>(std::string("1e3")), 1000.0);
  EXPECT_EQ(Converted<bool>(std::string("TRUE")), true);
  EXPECT_EQ(Converted<std::int64_t>(std::string("3000000000")), 3000000000);
  EXPECT_EQ(Converted<int>(2.5), 2);
  // Halves go to the even neighbour: 2.5 gives 2 above and 3.5 gives 4 here, which neither
  // truncating nor rounding up would do for both.
  EXPECT_EQ(Converted<std::int64_t>(3.5f), 4);
  EXPECT_EQ(Converted<float>(std::int64_t{-5}), -5.0f);
  EXPECT_EQ(Converted<int>(true), 1);
  EXPECT_EQ(Converted<bool>(0), false);
  EXPECT_EQ(Converted<std::string>(false), "false");

  // Each refusal is an error, and gives the default.
  EXPECT_FALSE(Converted<int>(std::string("2.5")));
  EXPECT_FALSE(Converted<int>(std::string("1e3")));
  EXPECT_FALSE(Converted<bool>(std::string("1")));
  EXPECT_FALSE(Converted<int>(std::string("3000000000")));
  EXPECT_FALSE(Converted<float>(std::string("1e39")));
  EXPECT_FALSE(Converted<int>(1e10));
  EXPECT_EQ(errors.Take("change to type"), 6);
}

}  // namespace
}  // namespace sweetspot
