/*
 * Copies remote values over the tuning row in memory, one key at a time. ReConfig matches each key
 * to the column of the same name and leaves the conversion to Overwrite, whose exceptions it logs
 * inside the loop so that one bad value does not stop the rest.
 */
#include "services/sdk_remote_config.h"

#include "framework/log.h"
#include "framework/util/list_extends.h"
#include "platform/core/type_name.h"
#include "platform/vendors/tracking_services.h"
#include "settings/global_tables.h"

namespace sweetspot {
namespace {

void Overwrite(const SettingColumn& column, const IRemoteValues& remote) {
  const std::string text = remote.Text(column.name);
  const std::string type =
      std::visit([](const auto* member) { return TypeName(typeid(*member)); }, column.member);
  LogW::Info("reseet remote cfg:{0} {1} {2}", column.name, type, text);

  // A float takes the service's number instead of parsing the text, so the check for an empty text
  // applies to the other types, except strings, which may be empty.
  if (float* const* number = std::get_if<float*>(&column.member)) {
    **number = static_cast<float>(remote.Number(column.name));
  } else if (text.empty() && !std::holds_alternative<std::string*>(column.member)) {
    // In a table's file an empty cell means 0; from the service it means no value.
    throw std::invalid_argument("The value is empty");
  } else {
    column.Read(text);
  }
}

}  // namespace

void SDKRemoteConfig::ReConfig() const {
  const IRemoteValues& remote = Runtime::Get<IRemoteValues>();
  const std::vector<SettingColumn> columns = GlobalRemoteSettings::GetInstance().Find(1)->Columns();
  for (const std::string& key : remote.Keys()) {
    LogW::Info("remote Key get:{0}", key);
    const SettingColumn* column =
        ListExtends::FindOne(columns, [&](const SettingColumn& each) { return each.name == key; });
    try {
      // A key without a column is only logged.
      if (column) Overwrite(*column, remote);
    } catch (const std::exception& exception) {
      LogW::Info("reset remote:{0} error:{1}", key, exception.what());
    }
  }
  LogW::Info("Remote Config Reconfig Complete");
}

}  // namespace sweetspot
