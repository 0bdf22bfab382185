#pragma once

#include <string>
#include <string_view>

#include "scriptbridge/script_table.h"
#include "scriptbridge/windows/ui_bridge.h"

namespace sweetspot {

// A window whose logic is a script's table. The script is set up anew for each initialisation,
// opening and closing: its "new", if any, makes the window's table, which is given the outlets and
// the "Controller" before its "OnInit" is called.
class LuaUIController : public UIController {
 public:
  void OnInit() override { CheckInitScript(); }
  void OnOpen(const UIArgs& args) override;
  void OnClose() override;
  virtual bool IsCachedLuaTable() const;

  std::string UILuaPath() const { return "UI/" + UITemplateName + "/" + UITemplateName; }
  const UIArgs& LastOnOpenArgs() const { return lastOnOpenArgs_; }
  // Gives the window's table. Throws unless the script returns a table that has "OnInit".
  ScriptTablePtr CheckInitScript();
  void ClearLuaTableCache();

  // From its object's UILuaOutletCollection, or else from its single UILuaOutlet.
  void SetOutlet(IScriptTable& table) const;
  void SetOutletSingle(IScriptTable& table) const;

  using UIController::GetControl;
  // A Handle to the object at the path, or to its component of the named type; else nothing.
  std::any GetControl(std::string_view typeName, std::string_view uri,
                      SceneObject* findTrans = nullptr, bool isLog = true) const;

 private:
  UIArgs lastOnOpenArgs_;
  ScriptTablePtr luaTable_;
};

// The window "Login" is the template "ui/Login.prefab" with a LuaUIController on it.
class UGUILuaBridge final : public UGUIBridge {
 public:
  void InitBridge() override;
  UIController& CreateUIController(SceneObject& uiObj, const std::string&) override {
    return uiObj.Add<LuaUIController>();
  }

 private:
  std::string TemplateFolder() const override { return "ui"; }
};

}  // namespace sweetspot
