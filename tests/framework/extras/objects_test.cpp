/*
 * Exercises small helpers on scene objects and widgets: fades, flashes, visibility, positions,
 * icons, an older UI package and data binding. Many of them act during steps, so a test changes
 * something, steps and then looks at the result. Textures and packages load in the background, and
 * missing ones are logged. A bound record updates its widgets when it is refreshed.
 */
#include <gmock/gmock.h>

#include "framework/extras/extra_components.h"
#include "framework/extras/g_loader_utils.h"
#include "framework/extras/object_extends.h"
#include "framework/extras/ui_package_wrapper.h"
#include "framework/extras/vo_binder.h"
#include "framework/resources/hg_loader.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget_factory.h"
#include "support/own_package_test.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

class ExtraObjects : public OwnPackageTest {
 protected:
  SceneObject& object = SceneObject::Create("Object");
};

TEST_F(ExtraObjects, ACameraFadesOutAndInAndThenReportsInEveryStep) {
  object.Add<Camera>();
  CameraFade& fade = object.Add<CameraFade>();
  int reports = 0;
  fade.OnComplete = [&] { ++reports; };
  fade.SetDuration(990);
  // A duration of 0 leaves the 990 in force: at step 30, about half way, the veil is opaque.
  fade.SetDuration(0);
  Step(30);
  const Sprite& veil = *object.FindInTree<Sprite>();
  EXPECT_NEAR(veil.SharedMaterial()->FloatOr("_AMount", 0), -1, 0.02);
  EXPECT_NEAR(veil.color.a, 1, 0.02);
  Step(32);
  EXPECT_NEAR(veil.color.a, 0, 0.001);
  // Completion is reported in each step once the fade is over, so a handler must bear repetition.
  EXPECT_EQ(reports, 2);
}

TEST_F(ExtraObjects, AFlashColoursItsOwnTreeForAMoment) {
  MeshView& view = SceneObject::Create("Child", &object).Add<MeshView>();
  // Keeps the material from before the flash, to show that the view is coloured through one of its
  // own and the shared one stays as it was.
  const auto shared = view.SharedMaterial();
  const auto hint = [](const auto& material) { return material->ColorOr("_HintColor", Color(0)); };
  const Handle<FlashWhite> flash = object.Add<FlashWhite>();
  Step(17);
  EXPECT_EQ(hint(view.SharedMaterial()), Color(1, 0, 0, 1));
  EXPECT_EQ(hint(shared), Color(0));
  Step(2);
  EXPECT_EQ(hint(view.SharedMaterial()), Color(0, 0, 0, 1));
  EXPECT_FALSE(flash);
}

TEST_F(ExtraObjects, VisibilityFollowsAnyCameraButTheBackgroundOne) {
  SceneObject& camera = SceneObject::Create().Add<Camera>().Object();
  // The mesh reaches 5 to either side: at x 10 its near edge is at 5, outside the view, and at x 7
  // it is at 2, inside.
  object.Add<MeshView>().OwnMesh().Set({.positions = {{-5, -1, 0}, {5, 1, 0}}});
  const GOVisible& visible = object.Add<GOVisible>();
  const auto isVisibleAt = [&](Vec3 position) {
    object.SetPosition(position);
    Step();
    return visible.IsVisisble;
  };
  EXPECT_FALSE(isVisibleAt({0, 0, -10}) || isVisibleAt({10, 0, 10}));
  EXPECT_TRUE(isVisibleAt({7, 0, 10}));
  // A camera of this name is not asked, so moving behind it does not clear the flag.
  camera.SetName("SceneCameraBg");
  EXPECT_TRUE(isVisibleAt({0, 0, -10}));
}

TEST_F(ExtraObjects, OneCoordinateIsSetInTheWorldOrUnderTheParent) {
  using namespace VarnelExtensions;
  object.SetPosition({1, 2, 3});
  const Handle<SceneObject> child = SceneObject::Create("Child", &object);
  SetPositionX(*child, 5);
  SetLocalPositionZ(*child, 5);
  // The x is a world value; the z is 5 under a parent at 3, which makes 8.
  EXPECT_EQ(child->Position(), Vec3(5, 2, 8));
  EXPECT_THAT([] { ToByte("256"); }, ThrowsWith("no byte"));
  GameObjectExtends::DestroyChildren(object);
  Step();
  EXPECT_FALSE(child);
}

TEST_F(ExtraObjects, AnIconGetsItsUrlOnceItsTextureIsThere) {
  PackTexture("Images/coin.png");
  Container& button = Widget::Make<Container>();
  HGLoader& icon = Widget::Make<HGLoader>();
  icon.SetName("icon");
  button.AddChild(icon);
  // The button hands the request to its child named icon, and .png is added to a name without an
  // extension.
  GLoaderUtils::SetGLoaderTexture(button, "coin");
  EXPECT_EQ(icon.Url(), "");
  Step(4);
  EXPECT_TRUE(icon.ShownTexture());

  GLoaderUtils::SetGLoaderTexture(icon, "missing.jpg");
  Step(4);
  EXPECT_GT(errors.Take("missing.jpg"), 0);
  EXPECT_FALSE(icon.ShownTexture());
  GLoaderUtils::SetGLoaderTexture(icon, "coin");
  // The texture is loaded by now, so the URL is set without a step.
  EXPECT_EQ(icon.Url(), "coin.png");
}

TEST_F(ExtraObjects, TheOlderWrapperAddsItsPackageAsMain) {
  PackTexture("FUI/Old_atlas0.png");
  Pack("FUI/Old_fui.bytes", AsBytes(R"({"id": "abcdefgh", "components": {}, "atlases": [[2, 1]],
    "pictures": {"coin": {"atlas": 0, "area": [0, 0, 2, 1], "scale": 1, "slice": [0, 0, 0, 0]}}})"));
  std::vector<bool> outcomes;
  const auto note = [&](bool isOk) { outcomes.push_back(isOk); };
  const UIPackageWrapper missing("FUI/Missing", note);
  const UIPackageWrapper old("FUI/Old", note);
  Step(8);
  // Leaving out the first letter matches the name in either case.
  EXPECT_GT(errors.Take("issing_atlas0"), 0);
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
  EXPECT_TRUE(WidgetFactory::Inst().FindPackage("fui/main")->FindCutout("coin")->texture);
}

TEST_F(ExtraObjects, ARecordRefreshesWhatIsBoundToIt) {
  struct Wallet : VOBinder {
    Wallet() { Expose("gold", gold); }
    int gold = 0;
  } wallet;
  Label& label = Widget::Make<Label>();
  ProgressBar& bar = Widget::Make<ProgressBar>();
  std::string told;
  wallet.Bind("gold", label);
  wallet.Bind("gold", bar);
  wallet.Bind("silver", label);
  wallet.BindAction("gold", [&](const std::string& value) { told += value; });
  wallet.gold = 42;
  wallet.Refresh();
  // Unbinding the name drops the label, the bar and the action together, so the 7 shows up
  // nowhere.
  wallet.Unbind("gold");
  wallet.gold = 7;
  wallet.Refresh();
  EXPECT_EQ(label.Text() + " " + told, "42 42");
  EXPECT_EQ(bar.Value(), 42);
}

}  // namespace
}  // namespace sweetspot
