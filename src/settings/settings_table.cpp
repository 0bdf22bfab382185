/*
 * Turns the lines of a settings file into row objects and keeps them by id. First loads and
 * reloads alike end in Load, which reads the id cell, then fills a new row or the one already
 * held. The rows belong to rows_, while rowsById_ only points at them.
 */
#include "settings/settings_table.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "framework/log.h"
#include "framework/resources/setting_module.h"
#include "platform/core/type_name.h"

namespace sweetspot {
namespace {

void ReadCell(const TableFile& file, const TableRow& row, std::size_t index,
              const SettingColumn& column) {
  if (index >= row.cells.size()) throw file.CellFault(row, index, "is missing");
  try {
    // Read knows only the text, so its fault is thrown anew below with the row and the cell index.
    column.Read(row.cells[index]);
  } catch (const std::invalid_argument& fault) {
    throw file.CellFault(row, index, fault.what());
  }
}

void ReadRow(const TableFile& file, const TableRow& row, SettingRow& setting) {
  // The columns point into `setting` itself, cell 0 going to its id; cells past the last column
  // are ignored.
  for (std::size_t index = 0; const SettingColumn& column : setting.Columns()) {
    ReadCell(file, row, index++, column);
  }
}

}  // namespace

SettingsTable::SettingsTable(std::string_view fileName, const std::type_info& rowType)
    : fileName_(fileName), className_(TypeName(rowType) + "s") {}

void SettingsTable::LoadOnce() {
  // Counts loads rather than rows, so a file without rows is read only once too.
  if (reloadCount_ == 0) LoadFile(RepeatedId::Throws);
}

void SettingsTable::LoadFromString(std::string_view text) {
  LoadFromFile(TableFile::Parse(text, fileName_));
}

void SettingsTable::LoadFromFile(const TableFile& file) { Load(file, RepeatedId::Throws); }

void SettingsTable::ReloadAll() { LoadFile(RepeatedId::Updates); }

void SettingsTable::ReloadAllWithString(std::string_view text) {
  Load(TableFile::Parse(text, fileName_), RepeatedId::Updates);
}

std::vector<std::string> SettingsTable::ColumnNames() const {
  std::vector<std::string> names;
  // The row made here may be gone before the loop runs, so use only the names, which own their
  // text, and not the member pointers.
  for (const SettingColumn& column : MakeRow()->Columns()) names.push_back(column.name);
  return names;
}

SettingRow* SettingsTable::Find(int id) {
  const auto found = rowsById_.find(id);
  return found == rowsById_.end() ? nullptr : found->second;
}

std::vector<int> SettingsTable::Ids() const {
  std::vector<int> ids;
  for (const auto& row : rows_) ids.push_back(row->id);
  return ids;
}

const SettingRow& SettingsTable::FirstRow() {
  if (const SettingRow* row = Find(1)) return *row;
  throw std::out_of_range(fileName_ + " has no row with id 1");
}

void SettingsTable::LoadFile(RepeatedId repeatedId) {
  const auto file = SettingModule::Get(fileName_, false);
  if (!file) throw std::runtime_error("Cannot load the settings table " + fileName_);
  Load(*file, repeatedId);
}

void SettingsTable::Load(const TableFile& file, RepeatedId repeatedId) {
  for (const TableRow& row : file.rows) {
    int id = 0;
    ReadCell(file, row, 0, {.member = &id});
    if (SettingRow* held = Find(id)) {
      if (repeatedId == RepeatedId::Throws) {
        throw RepeatedIdFault(
            fmt::format("DuplicateKey, Class: {}, File: {}, Key: {}", className_, fileName_, id),
            id, held->row.line, row);
      }
      // On a reload the last line with an id wins, and held rows that the file lacks keep their
      // values.
      ReadRow(file, row, *held);
    } else {
      std::unique_ptr<SettingRow> made = MakeRow();
      made->row = row;
      ReadRow(file, row, *made);
      // Stored only once its columns have been read. The row lives on the heap, so its address
      // holds when rows_ grows.
      rowsById_[id] = rows_.emplace_back(std::move(made)).get();
    }
  }
  // Counted first, so that a listener's query does not load the table again.
  ++reloadCount_;
  onReload.Raise();
  Log::Info("Reload settings: AppSettings.{0}, Row Count: {1}, Reload Count: {2}", className_,
            Count(), reloadCount_);
}

}  // namespace sweetspot
