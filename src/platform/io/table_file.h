#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

struct TableRow {
  // Counted from 1, so the first row stands on line 3.
  int line = 0;
  // Never empty: a blank line has one empty cell.
  std::vector<std::string> cells;
};

// A tab-separated table: a line of column names, a meta line that is ignored, then one row a line.
// A text with nothing in it is a table without rows.
struct TableFile {
  // `name` is what errors call the file. Throws std::runtime_error when the header or the meta line
  // is faulty or two rows begin with the same cell.
  static TableFile Parse(std::string_view text, std::string name);

  // For messages: "ball.k, line 4, column 3 (type)". `column` is an index into the cells.
  std::string Place(const TableRow& row, std::size_t column) const;

  std::string name;
  std::vector<std::string> columnNames;
  std::vector<TableRow> rows;
};

// What a cell's text means, whatever the user's locale. White space may surround a number, an empty
// text is 0, and any other text throws std::invalid_argument.
namespace TableCell {

int Int(std::string_view text);
// The decimal mark is "."; commas may group the digits before it.
float Float(std::string_view text);

}  // namespace TableCell
}  // namespace sweetspot
