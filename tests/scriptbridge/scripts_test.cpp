/*
 * Runs Lua-backed windows and behaviours without a Lua machine. The module's `luaEnv` hook stands
 * for the interpreter: it gets a script's bytes and returns a value, here mostly a Table that
 * journals the calls made on it. The fixture writes settings and script files first, OpenLogin
 * packs and opens a window, and the tests read the journal, the values set on the table and the
 * errors reported.
 */
#include <map>

#include "platform/scene/assets/component_registry.h"
#include "platform/scene/controls/touch_dispatcher.h"
#include "scriptbridge/lua_module.h"
#include "scriptbridge/script_test.h"
#include "scriptbridge/scripted/lua_behaviour.h"
#include "scriptbridge/scripted/lua_ui_controller.h"
#include "scriptbridge/scripted/ui_lua_outlet.h"
#include "scriptbridge/windows/ui_module.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;

// A table whose functions note their names and how many arguments they got.
struct Table : IScriptTable {
  // The names come as one string, split at spaces, such as "OnInit OnOpen".
  explicit Table(std::string_view functions) : names(Split(functions, ' ')) {}

  ScriptFunction Function(std::string_view name) const override {
    if (std::ranges::count(names, name) == 0) return {};
    // The function holds a bare pointer to the table, so the table must outlive it.
    return [this, name = std::string(name)](const ScriptArgs& args) {
      Journal::Note(name + " " + std::to_string(args.size()));
      // The result is an `any` around the pointer even when `instance` is null. A "new" without an
      // instance thus returns a null table, not an empty value.
      return std::any(instance);
    };
  }
  void Set(const std::string& key, std::any value) override { values[key] = std::move(value); }

  template <class T>
  Handle<T> At(const std::string& key) const {
    // The cast needs the exact handle type that was stored: a Handle<Component> cannot be read as
    // a Handle of a derived class. A missing key throws as well.
    return std::any_cast<Handle<T>>(values.at(key));
  }

  std::vector<std::string> names;
  std::map<std::string, std::any> values;
  // What its functions return.
  ScriptTablePtr instance;
};

// One outlet entry: the key a script will see, the type wanted and the path of the object that has
// it.
Property Outlet(const std::string& name, const std::string& type, const std::string& path) {
  return Property()
      .Set("Name", Property::Of(name))
      .Set("ComponentType", Property::Of(type))
      .Set("Object", Property::Of(path));
}

ComponentData Outlets(std::vector<Property> infos) {
  return {"UILuaOutlet", Property().Set("OutletInfos", Property::Of(std::move(infos)))};
}

class Scripts : public ScriptTest {
 protected:
  Scripts() {
    Configure(
        "[Tolvane.Lua]\nLuaPath = Lua\n[Varnel.UI]\nUIModuleBridge = Tolvane.UGUILuaBridge\n");
    Write(AssetFile("Lua/UI/Login/Login.lua.bytes"), "built in");
    Write(AssetFile("Lua/Spin.lua.bytes"), "spin");
  }

  // Whatever script is run, the same table comes back. The hook shares ownership of it, and a test
  // that replaces the hook must keep the returned pointer if it still needs the table.
  std::shared_ptr<Table> LetScriptsReturn(std::string_view functions) {
    const auto table = std::make_shared<Table>(functions);
    module.luaEnv = [table](ByteView, const std::string&) { return ScriptTablePtr(table); };
    return table;
  }

  void OpenLogin(std::vector<ComponentData> components = {}) {
    // The title carries an outlet of its own, "own", which counts only when a collection on the
    // window refers to it.
    const NodeData title{.name = "Title",
                         .parent = 0,
                         .text = TextData(),
                         .components = {Outlets({Outlet("own", "SceneObject", "Title")})}};
    Pack("ui/Login.prefab", TemplateData{.nodes = {{.components = components}, title}});
    UIModule::Instance().OpenWindow("Login", {1, 2});
    Settle();
  }

  LuaModule& module = LuaModule::Instance();
};

// Uses the base fixture, which writes no settings, so the missing key is reported and the path
// starts at the slash.
TEST_F(ScriptTest, AScriptPathWithoutItsSettingHasNoFolder) {
  EXPECT_EQ(LuaModule::GetScriptPath("UI/Login/Login"), "/UI/Login/Login.lua.bytes");
  EXPECT_EQ(errors.Take("section: Tolvane.Lua, key: LuaPath"), 1);
}

TEST_F(Scripts, AreReadFromThePersistentFolderFirst) {
  // No `luaEnv` is set yet, so running a script yields an empty value instead of failing.
  EXPECT_FALSE(module.CallScript("UI/Login/Login").has_value());
  // This hook returns the source text itself, which shows which copy of a file was read.
  module.luaEnv = [](ByteView code, const std::string&) { return std::string(AsText(code)); };
  const auto read = [&](const char* name) {
    return std::any_cast<std::string>(module.Import(name));
  };
  EXPECT_EQ(read("Spin"), "spin");

  Write(dataFolder / "Lua/Spin.lua.bytes", "patched");
  Write(dataFolder / "Lua/New.lua.bytes", "new");
  EXPECT_EQ(read("Spin") + read("New"), "patchednew");
  // HasScript looks at the built-in files alone: "New" was read a moment ago from the persistent
  // folder and still counts as absent.
  EXPECT_TRUE(LuaModule::HasScript("Spin") && !LuaModule::HasScript("New"));
  EXPECT_THAT([&] { module.DelayInit(); }, ThrowsWith("Lua/Init.lua.bytes"));

  module.CacheMode = true;
  read("New");
  Write(dataFolder / "Lua/New.lua.bytes", "newer");
  // In cache mode the first result is kept although the file has changed. ClearCache drops that
  // one entry, and the next read sees "newer".
  EXPECT_EQ(read("New"), "new");
  EXPECT_TRUE(module.ClearCache("New"));
  EXPECT_EQ(read("New"), "newer");
}

TEST_F(Scripts, ThatReturnNoTableFail) {
  OpenLogin();
  EXPECT_GT(errors.Take("Assert Failed! Login Script Must Return Lua Table with functions!"), 0);
  EXPECT_FALSE(UIModule::Instance().IsOpen("Login"));

  // Nor does a table whose "new" makes none. The window is loaded, so the opening throws.
  LetScriptsReturn("new OnInit");
  EXPECT_THAT([] { UIModule::Instance().OpenWindow("Login"); },
              ThrowsWith("Login Script Must Return Lua Table with functions!"));
  EXPECT_EQ(errors.Take("Login Script Must Return"), 1);
  // Opening stopped at the null table from "new", so OnInit was not called.
  EXPECT_THAT(Journal::Take(), ElementsAre("new 1"));
  module.luaEnv = nullptr;

  module.CacheMode = true;
  SceneObject& object = SceneObject::Create();
  object.SetActive(false);
  EXPECT_THAT([&] { LuaBehaviour::Create(object, "Spin"); }, ThrowsWith("Spin Script Must Return"));
  EXPECT_EQ(errors.Take("Spin Script Must Return"), 1);
  // Create threw after the component had joined the object, so Get still finds it, but it has no
  // table to call into.
  EXPECT_THAT([&] { object.Get<LuaBehaviour>().CallLuaFunction("Go"); },
              ThrowsWith("Spin: cannot get table!"));
}

TEST_F(Scripts, HearABehavioursFiveCallbacks) {
  LetScriptsReturn("OnWake OnStart OnUpdate OnLateUpdate OnDestroy");
  SceneObject& object = SceneObject::Create();
  const LuaBehaviour& behaviour = LuaBehaviour::Create(object, "Spin");
  // Adding the same script again returns the existing component; the journal below shows no second
  // OnWake.
  EXPECT_EQ(&LuaBehaivourExtensions::AddLuaComponent(object, "Spin"), &behaviour);
  // Destruction waits for the step: start, update and late update still run in it before
  // OnDestroy. The numbers in the journal are argument counts.
  object.Destroy();
  Step();
  EXPECT_THAT(Journal::Take(),
              ElementsAre("OnWake 2", "OnStart 0", "OnUpdate 0", "OnLateUpdate 0", "OnDestroy 2"));
}

TEST_F(Scripts, DriveAWindowThroughTheTableThatNewMakes) {
  const auto instance = std::make_shared<Table>("OnInit OnOpen OnClose");
  // The script's own table knows just "new"; the callbacks are looked up on the instance it
  // returns.
  LetScriptsReturn("new")->instance = instance;
  OpenLogin(
      {Outlets({Outlet("gone", "Camera", "Title"), Outlet("label", "Text3D", "Title"),
                Outlet("title", "SceneObject", "Title"), Outlet("ui", "LuaUIController", "")})});
  UIModule::Instance().CloseWindow("Login");
  // Init, open and close each make the table anew and initialise it before their own callback.
  // OnOpen gets the two arguments from OpenLogin and one more.
  EXPECT_THAT(Journal::Take(), ElementsAre("new 1", "OnInit 2", "new 1", "OnInit 2", "OnOpen 3",
                                           "new 1", "OnInit 2", "OnClose 1"));
  // The outlets are set once in each of those three rounds, and the missing Camera is reported in
  // each.
  EXPECT_EQ(errors.Take("Missing Component `Camera` at object `Title` which named `gone`"), 3);

  const auto window = instance->At<LuaUIController>("Controller");
  // A component outlet is stored as a Handle<Component> whatever its type, so the addresses are
  // compared.
  EXPECT_EQ(instance->At<Component>("ui").Get(), window.Get());
  EXPECT_EQ(instance->At<SceneObject>("title")->Name(), "Title");
  EXPECT_EQ(instance->At<Component>("label"),
            std::any_cast<Handle<Component>>(window->GetControl("Text3D", "Title")));
  EXPECT_FALSE(instance->values.contains("gone"));
  EXPECT_FALSE(window->GetControl("Text3D", "Nowhere", nullptr, false).has_value());
}

TEST_F(Scripts, GetTheOutletsOfACollectionInPlaceOfTheSingleOne) {
  // Without a "new" function the returned table is used directly, so the outlets land on it.
  const auto table = LetScriptsReturn("OnInit");
  OpenLogin({Outlets({Outlet("single", "SceneObject", "")}),
             {"UILuaOutletCollection",
              Property().Set("UILuaOutlets", Property::Of(std::vector{Property::Of("Title")}))}});
  EXPECT_EQ(errors.Take("Not Exists `OnOpen` in lua: Login"), 1);
  // The map is sorted by key. "single" is absent because the collection takes the place of the
  // window's own outlet; SetOutletSingle below adds it by request.
  EXPECT_THAT(table->values, ElementsAre(testing::Key("Controller"), testing::Key("own")));

  const auto window = table->At<LuaUIController>("Controller");
  window->SetOutletSingle(*table);
  EXPECT_TRUE(table->values.contains("single"));

  LetScriptsReturn("OnOpen");
  // Closing fetches the table again and now gets one without OnInit, which is refused before any
  // close callback is looked for.
  EXPECT_THAT([&] { window->OnClose(); }, ThrowsWith("Must have OnInit function - Login"));
  EXPECT_EQ(errors.Take("Must have OnInit"), 1);
}

}  // namespace
}  // namespace sweetspot
