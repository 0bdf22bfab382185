#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/resources/reloadable_settings.h"
#include "platform/core/event.h"
#include "platform/core/runtime.h"
#include "settings/setting_row.h"

namespace sweetspot {

// Two rows of a first load whose ids are one number, though their cells may be written apart: "01"
// and "1". Its message is the table's own; the rows tell where they stand.
class RepeatedIdFault : public std::runtime_error {
 public:
  RepeatedIdFault(const std::string& message, int id, int firstLine, TableRow repeat)
      : std::runtime_error(message), id(id), firstLine(firstLine), repeat(std::move(repeat)) {}

  int id;
  int firstLine;
  TableRow repeat;
};

// The rows of one settings file, whatever their type. Rows are never removed and a reload updates
// them in place, so callers may keep them. A faulty file throws, naming file, line and column.
class SettingsTable : public IReloadableSettings {
 public:
  // The first load, in which a repeated id is an error. When it fails, the table stays unusable.
  void LoadOnce();
  // The same from the given text in place of the file, for tools and tests.
  void LoadFromString(std::string_view text);
  // The same from a file already read.
  void LoadFromFile(const TableFile& file);
  void ReloadAll() override;
  void ReloadAllWithString(std::string_view text);

  // None of these loads the table.
  int Count() const override { return static_cast<int>(rows_.size()); }
  int ReloadCount() const { return reloadCount_; }
  const std::string& FileName() const { return fileName_; }
  std::vector<std::string> ColumnNames() const;
  // The row with that id, or null. Changing it tunes the running game.
  SettingRow* Find(int id);
  // In the order in which they were first read.
  std::vector<int> Ids() const;

  // Raised after every load.
  Event<> onReload;

 protected:
  SettingsTable(std::string_view fileName, const std::type_info& rowType);

  // Row 1 of a one-row table. Throws when there is none.
  const SettingRow& FirstRow();

 private:
  enum class RepeatedId { Throws, Updates };

  virtual std::unique_ptr<SettingRow> MakeRow() const = 0;
  void LoadFile(RepeatedId repeatedId);
  void Load(const TableFile& file, RepeatedId repeatedId);

  std::string fileName_;
  std::string className_;
  std::vector<std::unique_ptr<SettingRow>> rows_;
  std::map<int, SettingRow*> rowsById_;
  int reloadCount_ = 0;
};

// The table of one row type. It loads itself on the first query.
template <class Row>
class Settings final : public SettingsTable {
 public:
  Settings() : SettingsTable(Row::kFile, typeid(Row)) {}

  // The table as it stands, loaded or not.
  static Settings& Held() { return Runtime::Get<Settings>(); }

  static Settings& GetInstance() {
    Held().LoadOnce();
    return Held();
  }

  // The row with that id, or null.
  static const Row* Get(int id) { return static_cast<const Row*>(GetInstance().Find(id)); }
  static const Row* Get(const auto& observableId) requires requires { observableId.Value(); }
  { return Get(observableId.Value()); }

  // The same for an id that must have a row: it throws when there is none.
  static const Row& At(int id) {
    if (const Row* row = Get(id)) return *row;
    throw std::out_of_range(Held().FileName() + " has no row " + std::to_string(id));
  }

  // Both in file order.
  static std::vector<int> GetIds() { return GetInstance().Ids(); }
  static std::vector<const Row*> GetAll() {
    std::vector<const Row*> rows;
    for (const int id : GetIds()) rows.push_back(Get(id));
    return rows;
  }

  // The row of a one-row table.
  static const Row& Only() { return static_cast<const Row&>(GetInstance().FirstRow()); }

 private:
  std::unique_ptr<SettingRow> MakeRow() const override { return std::make_unique<Row>(); }
};

}  // namespace sweetspot
