/*
 * Parses tab-separated text into column names and rows of cells, lets both grow, and writes them
 * back as text. Each row has as many cells as there are columns, which NewRow and NewColumn
 * maintain. Rows come back to the file to find a column by name, and to convert or check a cell.
 */
#include "framework/extras/varnel_tab_file.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/extras/sequence_extends.h"
#include "platform/core/text.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

std::string Line(const std::vector<std::string>& cells) {
  return VarnelToolExtensions::VarnelJoin(cells, {&VarnelTabFileDef::Separator, 1}) + "\n";
}

}  // namespace

VarnelTabFile::VarnelTabFile(std::string_view text) {
  // Dropping each "\r" first lets "\r\n" endings split on "\n" alone, with no stray character in
  // the last cell.
  for (const std::string& line : Split(ReplaceAll(text, "\r", ""), '\n')) {
    if (line.empty()) continue;
    std::vector<std::string> cells = Split(line, VarnelTabFileDef::Separator);
    if (columns_.empty()) {
      columns_ = std::move(cells);
      continue;
    }
    // A shorter line is fine: under three columns, "a\tb" leaves the third cell empty. A longer
    // one would make the move below write past the end of the row.
    if (cells.size() > columns_.size()) throw std::invalid_argument("Too many cells in " + line);
    std::ranges::move(cells, rows_[NewRow()].cells_.begin());
  }
}

int VarnelTabFile::ColumnIndex(std::string_view name) const {
  const int index =
      ListExtends::FindIndex(columns_, [&](const auto& each) { return each == name; });
  if (index < 0) throw std::out_of_range("There is no column " + std::string(name));
  return index;
}

int VarnelTabFile::NewRow() {
  // This may reallocate the rows, so a Row reference taken earlier must not be used afterwards.
  rows_.push_back(Row(*this));
  return Height() - 1;
}

int VarnelTabFile::NewColumn(std::string name) {
  columns_.push_back(Checked(std::move(name)));
  // Existing rows get an empty cell, or the new index would be out of range for them.
  for (Row& row : rows_) row.cells_.emplace_back();
  return Width() - 1;
}

// Cells are written without quoting, since parsing and Checked keep tabs and line breaks out of
// them.
std::string VarnelTabFile::ToString() const {
  std::string text = Line(columns_);
  for (const Row& row : rows_) text += Line(row.cells_);
  return text;
}

void VarnelTabFile::Save(const std::string& path) const {
  Files::WriteAtomically(path, AsBytes(ToString()));
}

template <class T>
T VarnelTabFile::Parse(const std::string& cell) {
  if (cell.empty()) return T{};
  if constexpr (std::is_same_v<T, bool>) {
    const std::string word = ToLower(Trim(cell));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
  } else if constexpr (std::is_integral_v<T>) {
    const auto number = ParseInt64(cell);
    // The number is parsed in 64 bits and then checked against T, so 4294967295 is accepted as
    // unsigned but refused as int.
    if (number && std::in_range<T>(*number)) return static_cast<T>(*number);
  } else {
    if (const auto number = ParseDouble(cell)) return static_cast<T>(*number);
  }
  throw std::invalid_argument("The cell \"" + cell + "\" is of another type");
}

// The template's body is visible only in this source file, so each type that a getter of Row uses
// must be instantiated here to link.
template bool VarnelTabFile::Parse(const std::string&);
template int VarnelTabFile::Parse(const std::string&);
template unsigned VarnelTabFile::Parse(const std::string&);
template float VarnelTabFile::Parse(const std::string&);
template double VarnelTabFile::Parse(const std::string&);

std::string VarnelTabFile::Checked(std::string cell) {
  if (cell.find_first_of("\t\r\n") == std::string::npos) return cell;
  throw std::invalid_argument("A cell cannot hold a tab or a line break");
}

}  // namespace sweetspot
