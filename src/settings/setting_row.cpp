/*
 * Ties column names to pointers into one row object and writes cell texts through them, the
 * pointer's type choosing the conversion.
 */
#include "settings/setting_row.h"

#include "platform/core/text.h"
#include "settings/table_row_parser_extends.h"

namespace sweetspot {

void SettingColumn::Read(std::string_view text) const {
  struct Reader {
    void operator()(int* value) const { *value = TableCell::Int(text); }
    void operator()(float* value) const { *value = TableCell::Float(text); }
    void operator()(std::string* value) const { *value = text; }
    void operator()(std::vector<std::string>* value) const { *value = Split(text, ','); }
    void operator()(std::vector<int>* value) const {
      *value = TableRowParserExtends::GetIntArray(text);
    }
    void operator()(std::vector<BezierPoint>* value) const {
      *value = TableRowParserExtends::GetBezierPointArray(text);
    }

    std::string_view text;
  };
  std::visit(Reader{text}, member);
}

std::vector<SettingColumn> SettingRow::BindAll(
    std::string_view names, std::initializer_list<SettingColumn::Member> members) {
  std::vector<SettingColumn> columns;
  // Names and members advance together, so both must be equally many and in one order;
  // SETTING_COLUMNS makes both from one list. For (ab, dmg) the names are "id,ab, dmg", whose
  // space Trim removes.
  for (auto member = members.begin(); const std::string& name : Split(names, ',')) {
    columns.push_back({std::string(Trim(name)), *member++});
  }
  return columns;
}

}  // namespace sweetspot
