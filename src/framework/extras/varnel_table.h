#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/extras/varnel_tab_file.h"
#include "platform/io/table_file.h"

// Typed rows in the format of the settings tables. A row type T has `static T Parse(const
// TableRow&)`, `void Write(TableRow&) const` and `kHeaders`, a list of HeaderInfo.
namespace sweetspot::Varnel::Table {

using TableRow = VarnelTabFile::Row;

struct HeaderInfo {
  const char* HeaderName;
  // What the table's second line says of the column.
  const char* HeaderDef;
};

// The columns are found by their names. A faulty table or a repeated key throws.
template <class T>
std::vector<T> Read(std::string_view text, std::string name) {
  const TableFile table = TableFile::Parse(text, std::move(name));
  VarnelTabFile file;
  for (const std::string& column : table.columnNames) file.NewColumn(column);
  std::vector<T> rows;
  for (const auto& [line, cells] : table.rows) {
    TableRow& row = file[file.NewRow()];
    for (int i = 0; i < std::ssize(cells); ++i) row.SetValue(i, cells[i]);
    rows.push_back(T::Parse(row));
  }
  return rows;
}

template <class T>
std::string Write(const std::vector<T>& rows) {
  VarnelTabFile file;
  const int definitions = file.NewRow();
  for (const auto& [name, definition] : T::kHeaders) {
    file[definitions].SetValue(file.NewColumn(name), definition);
  }
  for (const T& row : rows) row.Write(file[file.NewRow()]);
  return file.ToString();
}

struct VarnelInfo {
  static constexpr HeaderInfo kHeaders[] = {{"Key", "string"}, {"Value", "string"}};

  static VarnelInfo Parse(const TableRow& row) {
    return {row.GetString("Key"), row.GetString("Value")};
  }
  void Write(TableRow& row) const {
    row.SetValue("Key", Key);
    row.SetValue("Value", Value);
  }

  std::string Key;
  std::string Value;
};

}  // namespace sweetspot::Varnel::Table
