#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/io/table_file.h"

namespace sweetspot {

class BezierPoint;

// One member of a row, under the name of its column.
struct SettingColumn {
  using Member = std::variant<int*, float*, std::string*, std::vector<int>*,
                              std::vector<std::string>*, std::vector<BezierPoint>*>;

  // Sets the member from a cell's text by the rule of its type, or throws and leaves it alone.
  void Read(std::string_view text) const;

  std::string name;
  Member member;
};

// The base of the row types. Each names its file in `kFile` and its members in SETTING_COLUMNS.
struct SettingRow {
  virtual ~SettingRow() = default;

  // In file order, beginning with `id`.
  virtual std::vector<SettingColumn> Columns() = 0;

  int id = 0;
  // The line of the file that the row was first made from.
  TableRow row;

 protected:
  template <class... Members>
  static std::vector<SettingColumn> Bind(std::string_view names, Members&... members) {
    return BindAll(names, {&members...});
  }

 private:
  static std::vector<SettingColumn> BindAll(std::string_view names,
                                            std::initializer_list<SettingColumn::Member> members);
};

// Lists the members that follow `id`, in file order. A column has the name of its member.
#define SETTING_COLUMNS(...)                          \
  std::vector<SettingColumn> Columns() override {     \
    return Bind("id," #__VA_ARGS__, id, __VA_ARGS__); \
  }

}  // namespace sweetspot
