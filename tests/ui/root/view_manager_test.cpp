#include "ui/root/view_manager.h"

#include <gtest/gtest.h>

#include "support/device_test.h"

namespace sweetspot {
namespace {

// Counts the views of its class that have been destroyed.
struct Counted final : IView {
  ~Counted() override { ++destroyed; }
  void Show() override { ++shown; }
  void Hide() override {}

  static inline int destroyed = 0;
  int shown = 0;
};

using Views = DeviceTest;

TEST_F(Views, ANewViewOfAClassTakesTheTablesPlaceButTheEarlierLivesOn) {
  const int destroyedBefore = Counted::destroyed;  // by the tests before, in this process
  ViewManager& views = ViewManager::Inst();
  Counted& earlier = views.CreateView<Counted>();
  Counted& later = views.CreateView<Counted>();
  EXPECT_EQ(&views.GetView<Counted>(), &later);
  // As a game state that kept the earlier one would.
  earlier.Show();
  EXPECT_EQ(earlier.shown, 1);
  EXPECT_EQ(Counted::destroyed, destroyedBefore);
}

}  // namespace
}  // namespace sweetspot
