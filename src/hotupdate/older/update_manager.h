#pragma once

#include <any>
#include <optional>
#include <string>

#include "framework/bo_state.h"
#include "framework/engine/app_version.h"
#include "hotupdate/version_def.h"

namespace sweetspot {

namespace UpgradeConsts {

inline constexpr auto& VERSION_XML_LOCAL = VersionDef::CLIENT_VERSION_XML;
inline constexpr char UPGRADE_DIR[] = "upgrade";
using VersionDef::VERSION_XML;

// Ends in "/". It is not the version check's folder, whose name has a capital.
std::string PRESIS_UPGRADE_DIR();

}  // namespace UpgradeConsts

namespace UpgradeXMLConsts {

using VersionDef::APP_VERSION;
using VersionDef::RES_VERSION;
using VersionDef::RI_MD5;
using VersionDef::RI_URL;
using VersionDef::UPDATE_MD5;
using VersionDef::UPDATE_URL;

}  // namespace UpgradeXMLConsts

enum class TypeStateUpgrade { LocalXML };

using IStateUpgrade = IState;

class AbsStateUpgrade : public IStateUpgrade {
 public:
  void Enter(const std::any& /*param*/) override {}
  void Exit() override {}
};

// Makes the upgrade folder.
class StateUpgradeLocalXML final : public AbsStateUpgrade {
 public:
  void Enter(const std::any& param) override;
};

class StateUpgradeLoadVerXMLRemote final : public AbsStateUpgrade {};

// The beginning of an older upgrade manager, which the VersionChecker has taken the place of.
class UpdateManager : public SingletonBOState<UpdateManager, TypeStateUpgrade, IStateUpgrade> {
 public:
  void OnCreate();

  // Reads the built-in file, or else the plain one. The result is always false.
  bool LoadVersionXML(const std::string& path, std::optional<pugi::xml_document>& document) const;

  std::optional<AppVersion> clientAppVersion;
  int clientResVersion = 0;
};

}  // namespace sweetspot
