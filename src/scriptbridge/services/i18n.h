#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace sweetspot {

struct TableFile;
struct TableRow;

// A text and its translation, if it has one.
struct I18N {
  static std::optional<std::string> Str(const std::string& str);

  const std::optional<std::string>& ToString() const { return Translated; }
  explicit operator std::optional<std::string>() const { return Translated; }

  std::optional<std::string> Translated;
  std::string Origin;
};

// Translates by the settings table of one language, such as "I18N/fr.bytes", with the columns "Id"
// and "Value". The table is read on first use, and stays in use whatever language is set later.
class I18NModule : public Singleton<I18NModule> {
 public:
  // The one that was set, or else the setting I18N of [Tolvane.I18N], or else the first of its
  // I18NLanguages, or else "en".
  static std::string Lang();
  static void SetLang(std::string lang) { Inst().lang_ = std::move(lang); }
  // Reads the table of the language. One that cannot be read is logged, and read again on the next
  // call.
  static void Init();
  // An empty translation counts as none. `result` tells whether there was one.
  static I18N Str(const std::string& str, bool& result);
  static I18N Str(const std::string& str);

  std::string CurLang;

 private:
  std::map<std::string, std::string> strs_;
  std::string lang_;
  bool isInited_ = false;
};

namespace I18NExtensions {

// The cell in the column `value`, untranslated; `defaultValue` stands in for an empty one.
I18N GetI18N(const TableFile& table, const TableRow& row, std::string_view value,
             std::string defaultValue = {});
inline std::optional<std::string> ToI18N(const std::string& str) { return I18N::Str(str); }

}  // namespace I18NExtensions
}  // namespace sweetspot
