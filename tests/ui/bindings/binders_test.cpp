/*
 * Creates one instance of each component type that a binder lists and checks its URL and that none
 * of its fields is missing.
 */
#include "ui/bindings/binders.h"

#include "support/game_test.h"

namespace sweetspot {
namespace {

// The argument serves only to deduce the list of types.
template <class... Bindings>
void ExpectEveryFieldBound(Binder<Bindings...>) {
  const auto check = [](auto& made, std::string_view url) {
    EXPECT_EQ(made.Url(), url);
    EXPECT_THAT(made.fields.Missing(), testing::IsEmpty()) << url;
  };
  (check(Bindings::CreateInstance(), Bindings::URL), ...);
}

using Bindings = GameTest;

TEST_F(Bindings, EveryComponentOfTheRealPackagesFillsAllItsFields) {
  game.WaitForLobby();
  ExpectEveryFieldBound(LoadingBinder());
  ExpectEveryFieldBound(CommonBinder());
}

}  // namespace
}  // namespace sweetspot
