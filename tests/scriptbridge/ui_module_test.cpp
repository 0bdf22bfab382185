/*
 * Follows windows through loading, opening, calls, closing, reloading and destruction. Templates
 * and controller classes are registered by name: window "Login" is built from UI/Login.prefab and
 * driven by the class registered as "WUILogin". Loading takes steps, so requests made meanwhile
 * are held until Settle has let the window arrive. The controllers journal their callbacks, and
 * the tests compare the order of the notes.
 */
#include "scriptbridge/windows/ui_module.h"

#include "platform/scene/assets/component_registry.h"
#include "platform/scene/scene.h"
#include "scriptbridge/script_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WUILogin : public UIController {
 public:
  void OnInit() override { Journal::Note("init " + UIName); }
  void OnOpen(const UIArgs& args) override {
    // Does not insist on an argument, so a window opened without one can be noted as well.
    Journal::Note("open " + UIName + " " + GetFromArgs<std::string>(args, 0, false));
  }
  void OnClose() override { Journal::Note("close " + UIName); }
};

// Keeps the continuation instead of calling it, so the opening stays pending until a test calls
// `open`.
class WUISlow : public WUILogin {
 public:
  void BeforeOpen(const UIArgs&, std::function<void()> doOpen) override { open = doOpen; }

  std::function<void()> open;
};

class Windows : public ScriptTest {
 protected:
  Windows() {
    auto& registry = Runtime::Get<ComponentRegistry>();
    registry.Register<WUILogin>("WUILogin");
    // Two names share a class; UIName in the notes tells the windows apart.
    registry.Register<WUILogin>("WUIItem");
    registry.Register<WUISlow>("WUISlow");
    // "Bare" gets a template but no controller class, for the test of faults.
    for (const std::string name : {"Login", "Item", "Slow", "Bare"}) {
      Pack("UI/" + name + ".prefab",
           TemplateData{.nodes = {{.name = "Root"},
                                  {.name = "Panel", .parent = 0},
                                  {.name = "Title", .parent = 1, .text = TextData{"Hello"}}}});
    }
  }

  static UIModule& Ui() { return UIModule::Instance(); }

  // Drops the notes of loading and opening, so a test sees just what follows. The handle is empty
  // when the window could not be loaded.
  static Handle<UIController> Opened(const std::string& name) {
    Ui().OpenWindow(name, {"first"});
    Settle();
    Journal::Take();
    return Ui().GetUIBase(name);
  }

  static void NoteCall(UIController& ui, const UIArgs& args) {
    Journal::Note("call " + ui.UIName + " " + std::to_string(args.size()));
  }
};

TEST_F(Windows, OpenedTwiceWhileLoadingOpensOnceWithTheLastArguments) {
  const auto opening = Ui().OnOpenEvent.Listen([](UIController&) { Journal::Note("event"); });
  Ui().OpenWindow("Login", {"a"});
  Ui().CallUI("Login", NoteCall, {1, 2});
  Ui().OpenWindow("Login", {"b"});
  EXPECT_TRUE(Ui().IsLoad("Login") && !Ui().IsOpen("Login"));
  // Two requests for the same window count as one load.
  EXPECT_EQ(Ui().LoadingUICount(), 1);

  Settle();
  // The second request replaced the arguments of the first. The held call comes last, after the
  // opening and its event.
  EXPECT_THAT(Journal::Take(), ElementsAre("init Login", "open Login b", "event", "call Login 2"));
  // The object carries the window's name, not the "Root" of its template.
  EXPECT_TRUE(Ui().IsOpen<WUILogin>() && Scene::Current().Find("Login"));
  EXPECT_EQ(Ui().LoadingUICount(), 0);
}

TEST_F(Windows, ClosedWhileLoadingItArrivesHiddenAndStillAnswersCalls) {
  Ui().OpenWindow("Login");
  UIController::CallUI<WUILogin>([](Handle<WUILogin> ui) { Journal::Note("call " + ui->UIName); });
  Ui().CloseWindow("Login");
  Settle();
  // Neither an opening nor a closing is noted, as the window was closed before it arrived. The
  // held call is still answered.
  EXPECT_THAT(Journal::Take(), ElementsAre("init Login", "call Login"));
  EXPECT_FALSE(Ui().IsOpen("Login"));
}

TEST_F(Windows, ReopeningClosesFirstAndAClosedWindowStaysLoaded) {
  const auto window = Opened("Login");
  Ui().OpenWindow("Login", {"again"});
  window->CloseWindow();
  // Closing only hides the object. The handle stays good, and the toggle opens the window again
  // without a second init.
  EXPECT_FALSE(window->Object().IsActive());
  Ui().ToggleWindow<WUILogin>({"toggled"});
  EXPECT_THAT(Journal::Take(),
              ElementsAre("close Login", "open Login again", "close Login", "open Login toggled"));
}

TEST_F(Windows, AControllersClassNamesItsWindow) {
  // Replaces the fixture's registration, so the window "Slow" now gets a controller that is no
  // WUISlow.
  Runtime::Get<ComponentRegistry>().Register<WUILogin>("WUISlow");
  std::vector<bool> hasThatClass;
  Ui().CallUI<WUILogin>([&](Handle<WUILogin> ui) { hasThatClass.push_back(bool(ui)); });
  Ui().CallUI<WUISlow>([&](Handle<WUISlow> ui) { hasThatClass.push_back(bool(ui)); });
  Settle();
  // The class picks the window by name, "WUISlow" leading to "Slow". The controller found there
  // has another class, so the callback gets an empty handle.
  EXPECT_THAT(hasThatClass, ElementsAre(true, false));
  Ui().CloseWindow<WUISlow>();
  // CallUI loaded both windows but opened neither.
  EXPECT_THAT(Journal::Take(), ElementsAre("init Login", "init Slow", "close Slow"));
}

TEST_F(Windows, AControllerMayHoldItsOpeningBack) {
  const auto window = Opened("Slow").As<WUISlow>();
  EXPECT_FALSE(Ui().IsOpen("Slow"));
  // The continuation kept the arguments of the original request, so "first" still arrives.
  window->open();
  EXPECT_THAT(Journal::Take(), ElementsAre("open Slow first"));
  EXPECT_TRUE(Ui().IsOpen("Slow"));
}

TEST_F(Windows, CopiesOpenBesideTheirHiddenTemplateAndEndWhenClosed) {
  Ui().OpenDynamicWindow("Item", "Item1", {"one"});
  Ui().OpenDynamicWindow("Item", "Item2");
  Ui().CallDynamicUI("Item1", NoteCall);
  Ui().CallDynamicUI("Item2", NoteCall);
  Ui().CloseWindow("Item2");
  Settle();
  // The template is initialised first and stays unopened. Item2 was closed while loading: it gets
  // init and close, but no open, and its held call is dropped.
  EXPECT_THAT(Journal::Take(), ElementsAre("init Item", "init Item1", "open Item1 one",
                                           "call Item1 0", "init Item2", "close Item2"));
  const auto copy = Ui().GetUIBase("Item1");
  EXPECT_EQ(copy->UITemplateName, "Item");
  EXPECT_EQ(copy->GetControl<Text3D>("Panel/Title")->text, "Hello");

  Ui().CloseWindow("Item1");
  Step();
  // A closed copy is destroyed in the next step and its state goes with it, unlike an ordinary
  // window, which stays loaded.
  EXPECT_FALSE(copy || Ui().IsLoad("Item1") || Ui().IsLoad("Item2") || Ui().IsOpen("Item"));
  EXPECT_TRUE(Ui().GetUIBase("Item"));
  // With no state left the call is reported as an error and NoteCall does not run.
  Ui().CallDynamicUI("Item1", NoteCall);
  EXPECT_EQ(errors.Take("找不到UIState: Item1"), 1);
}

TEST_F(Windows, AReloadReplacesTheWindowAndKeepsRequestsThatComeMeanwhile) {
  const auto old = Opened("Login");
  Ui().ReloadWindow("Login", [] { Journal::Note("reloaded"); });
  Step();
  // Arrives in the middle of the reload and must reach the new window.
  Ui().OpenWindow("Login", {"second"});
  Settle();
  EXPECT_THAT(Journal::Take(),
              testing::IsSupersetOf({"init Login", "open Login second", "reloaded"}));
  EXPECT_TRUE(!old && Ui().IsOpen("Login"));
  // "Item" was never loaded, so there is nothing to reload and no coroutine runs.
  EXPECT_FALSE(Ui().ReloadWindow("Item").IsRunning());
}

TEST_F(Windows, ReloadingACopyLeavesItsTemplateAlone) {
  Ui().OpenDynamicWindow("Item", "Item1");
  Settle();
  const auto original = Ui().GetUIBase("Item");
  const auto old = Ui().GetUIBase("Item1");
  Ui().ReloadWindow("Item1");
  Settle();
  // The copy's old controller is gone and a new one is open, while the template keeps the same
  // controller and stays hidden.
  EXPECT_TRUE(original && !old && Ui().IsOpen("Item1") && !Ui().IsOpen("Item"));
}

TEST_F(Windows, AllCloseNewestFirstAndADestroyedOneCanBeLoadedAgainAtOnce) {
  const auto login = Opened("Login");
  Opened("Item");
  Ui().CloseAllWindows();
  EXPECT_THAT(Journal::Take(), ElementsAre("close Item", "close Login"));

  Ui().DestroyAllWindows();
  EXPECT_FALSE(Ui().IsLoad("Login") || Ui().IsLoad("Item"));
  // No step lies between destroying and loading again, so the new window must not be mixed up with
  // the dying one.
  EXPECT_TRUE(Opened("Login"));
  EXPECT_TRUE(!login && Ui().IsOpen("Login"));
}

TEST_F(Windows, FaultsAreReported) {
  // Must come before the first use of the UI module, which reads the setting. An unknown bridge is
  // reported, yet windows still load.
  Configure("[Varnel.UI]\nUIModuleBridge = No.Bridge\n");
  const auto window = Opened("Login");
  EXPECT_EQ(errors.Take("Cannot find UIBridge Type: No.Bridge"), 1);

  EXPECT_THAT([] { Ui().LoadWindow("Login", true); }, ThrowsWith("Assert Failed! "));
  // The sum covers two messages, the module's own and that of the assertion.
  EXPECT_EQ(errors.Take("多次重复LoadWindow: Login") + errors.Take("Assert Failed! "), 2);

  // FindControl searches by name at any depth. GetControl takes a path from the window, and the
  // title lies under Panel, so "Title" alone fails.
  EXPECT_TRUE(window->FindControl<Text3D>("Title"));
  // The right side runs because the left gave nothing, so both errors arise.
  EXPECT_FALSE(window->GetControl<SceneObject>("Title") || window->FindGameObject("Nothing"));
  EXPECT_EQ(errors.Take("Get UI<Login> Control Error: Title"), 1);
  EXPECT_EQ(errors.Take("Find GemeObject Error: Nothing"), 1);

  EXPECT_FALSE(Opened("Bare"));
  EXPECT_GT(errors.Take("There is no controller WUIBare"), 0);
  EXPECT_FALSE(Opened("Missing"));
  EXPECT_GT(errors.Take("Cannot load the window Missing"), 0);
  errors.Take("issing.prefab");
  // A window whose template could not be loaded keeps its state, still marked as loading.
  EXPECT_TRUE(Ui().GetUIState("Missing")->IsLoading);
  EXPECT_THAT(Journal::Take(), IsEmpty());
}

}  // namespace
}  // namespace sweetspot
