#pragma once

#include <cstddef>
#include <stdexcept>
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

// A fault of a table file, at a line or at one cell of it. It reads as a compiler's error does:
// "ball.k:11:4: param \"12abc\" is not an integer".
class TableFileFault : public std::runtime_error {
 public:
  // `column` is counted from 1, and is 0 when the whole line is meant.
  TableFileFault(std::string_view file, int line, int column, std::string problem);

  int Line() const { return line_; }
  int Column() const { return column_; }
  const std::string& Problem() const { return problem_; }

 private:
  int line_;
  int column_;
  std::string problem_;
};

// A tab-separated table: a line of column names, a meta line that is ignored, then one row a line.
// A text with nothing in it is a table without rows.
struct TableFile {
  // `name` is what errors call the file. Throws a TableFileFault when the header or the meta line
  // is faulty or two rows begin with the same cell.
  static TableFile Parse(std::string_view text, std::string name);

  // The fault of a cell, which names its column first: "bat.k:4:3: dmg \"ten\" is not an integer"
  // for the problem "\"ten\" is not an integer". `column` is an index into the cells.
  TableFileFault CellFault(const TableRow& row, std::size_t column, std::string_view problem) const;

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
