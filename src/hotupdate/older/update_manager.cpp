#include "hotupdate/older/update_manager.h"

#include "framework/resources/varnel_resource_module.h"
#include "hotupdate/older/upgrade_utils.h"
#include "platform/io/files.h"

namespace sweetspot {

std::string UpgradeConsts::PRESIS_UPGRADE_DIR() {
  return VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol() + UPGRADE_DIR + "/";
}

void StateUpgradeLocalXML::Enter(const std::any& /*param*/) {
  Files::CreateFolders(UpgradeConsts::PRESIS_UPGRADE_DIR());
}

void UpdateManager::OnCreate() {
  states_[TypeStateUpgrade::LocalXML] = std::make_unique<StateUpgradeLocalXML>();
}

bool UpdateManager::LoadVersionXML(const std::string& path,
                                   std::optional<pugi::xml_document>& document) const {
  document = UpgradeUtils::LoadXML(path);
  return false;
}

}  // namespace sweetspot
