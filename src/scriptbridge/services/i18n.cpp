#include "scriptbridge/services/i18n.h"

#include <algorithm>

#include "framework/engine/app_engine.h"
#include "framework/resources/setting_module.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

std::string Setting(std::string_view key) {
  return AppEngine::GetConfig("Tolvane.I18N", key, /*showLog=*/false).value_or("");
}

std::string Cell(const TableFile& table, const TableRow& row, std::string_view column) {
  const auto name = std::ranges::find(table.columnNames, column);
  const auto index = name - table.columnNames.begin();
  return name != table.columnNames.end() && index < std::ssize(row.cells) ? row.cells[index] : "";
}

}  // namespace

std::optional<std::string> I18N::Str(const std::string& str) {
  return I18NModule::Str(str).Translated;
}

std::string I18NModule::Lang() {
  std::string& lang = Inst().lang_;
  if (lang.empty()) lang = Setting("I18N");
  if (!lang.empty()) return lang;
  const std::string first = Split(Setting("I18NLanguages"), ',').front();
  return first.empty() ? "en" : first;
}

void I18NModule::Init() {
  if (Inst().isInited_) return;
  const std::string extension = AppEngine::GetConfig(VarnelDefaultConfigs::AssetBundleExt);
  const auto table = SettingModule::Get("I18N/" + Lang() + extension, /*useCache=*/false);
  if (!table) return;
  for (const TableRow& row : table->rows) {
    Inst().strs_[Cell(*table, row, "Id")] = Cell(*table, row, "Value");
  }
  Inst().isInited_ = true;
}

I18N I18NModule::Str(const std::string& str, bool& result) {
  Init();
  const auto found = Inst().strs_.find(str);
  result = found != Inst().strs_.end() && !found->second.empty();
  if (!result) return {.Origin = str};
  return {found->second, str};
}

I18N I18NModule::Str(const std::string& str) {
  bool result = false;
  return Str(str, result);
}

I18N I18NExtensions::GetI18N(const TableFile& table, const TableRow& row, std::string_view value,
                             std::string defaultValue) {
  std::string cell = Cell(table, row, value);
  return {.Origin = cell.empty() ? std::move(defaultValue) : std::move(cell)};
}

}  // namespace sweetspot
