/*
 * Parses tab-separated tables and converts the text of their cells to numbers. Parse splits the
 * text into lines, checks the two leading lines and collects the rows, whose first cells serve as
 * unique keys. Cells stay text until a caller converts them with TableCell, whose exceptions carry
 * no position; CellFault builds a fault that has one.
 */
#include "platform/io/table_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/text.h"

namespace sweetspot {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> SplitLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // "\r\n" has to be replaced first, or its "\r" would become a second line break.
  auto lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
  // Only one empty line at the end is dropped. Further ones stay as rows, and two of those clash
  // over the empty key.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// "1,234.5" becomes "1234.5". Commas after the point or exponent stay in, as does one ahead of the
// first digit, so that the number parser gets to judge them.
std::string WithoutGrouping(std::string_view number) {
  const std::size_t firstDigit = std::min(number.find_first_not_of(" +-"), number.size());
  if (number.substr(firstDigit).starts_with(',')) return std::string(number);
  const std::string_view whole = number.substr(0, number.find_first_of(".eE"));
  return ReplaceAll(whole, ",", "").append(number.substr(whole.size()));
}

}  // namespace

TableFile TableFile::Parse(std::string_view text, std::string name) {
  TableFile file{.name = std::move(name)};
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return file;

  const auto fault = [&](int line, std::string what) {
    return TableFileFault(file.name, line, 0, std::move(what));
  };
  if (lines[0].empty()) throw fault(1, "the header line is missing");
  if (lines.size() < 2) throw fault(2, "the meta line is missing");
  file.columnNames = Split(lines[0], '\t');
  if (Split(lines[1], '\t').size() > file.columnNames.size()) {
    throw fault(2, "the meta line has more cells than the header line");
  }

  std::set<std::string> keys;
  for (int line = 3; line <= std::ssize(lines); ++line) {
    const TableRow& row = file.rows.emplace_back(TableRow{line, Split(lines[line - 1], '\t')});
    if (!keys.insert(row.cells[0]).second) {
      throw TableFileFault(file.name, line, 1,
                           fmt::format("the key \"{}\" is repeated", row.cells[0]));
    }
  }
  return file;
}

// The base class is initialized first, so the message is formatted before problem is moved from.
TableFileFault::TableFileFault(std::string_view file, int line, int column, std::string problem)
    : std::runtime_error(column == 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                     : fmt::format("{}:{}:{}: {}", file, line, column, problem)),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}

TableFileFault TableFile::CellFault(const TableRow& row, std::size_t column,
                                    std::string_view problem) const {
  const int place = static_cast<int>(column) + 1;
  // A row may have more cells than the header has names; such a cell is given by its number alone.
  if (column >= columnNames.size()) return {name, row.line, place, std::string(problem)};
  return {name, row.line, place, fmt::format("{} {}", columnNames[column], problem)};
}

int TableCell::Int(std::string_view text) {
  if (text.empty()) return 0;
  if (const auto value = ParseInt(text)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
}

float TableCell::Float(std::string_view text) {
  if (text.empty()) return 0;
  const auto value = ParseDouble(WithoutGrouping(text));
  // The range is checked before narrowing: 1e39 fits a double but not a float. A NaN fails the
  // comparison too.
  if (value && std::abs(*value) <= std::numeric_limits<float>::max()) {
    return static_cast<float>(*value);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

}  // namespace sweetspot
