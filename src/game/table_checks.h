#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/io/table_file.h"

namespace sweetspot {

// Something in the tables that would break the game. It reads "file:place: problem", as a
// compiler's error does.
class TableFault : public std::runtime_error {
 public:
  // `place` is "line:column" of a cell or "line"; it is empty when the whole file is meant.
  TableFault(std::string file, std::string place, std::string problem);

  const std::string& File() const { return file_; }
  const std::string& Place() const { return place_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string file_;
  std::string place_;
  std::string problem_;
};

// Where the checks find the tables and what they name.
struct TableSource {
  // What faults call the folder of the tables, and the models as a whole.
  std::string tableFolder;
  std::string modelFolder;
  // The text of a table file by its name, "ball.k". It throws its own fault when there is none.
  std::function<std::string(const std::string& name)> read;
  // Whether the package holds the asset that the game loads by this path: "Role/Kid.prefab".
  std::function<bool(std::string_view loadPath)> has;
  // The bytes of the bundle that holds the asset that the game loads by this path, asked only of
  // an asset that the package holds.
  std::function<Bytes(std::string_view loadPath)> bundle;
};

// Reads a table file as the game does. Throws a TableFault naming `path` when the reader refuses
// it, when a row has fewer cells than the header has columns, or when a cell is not text that can
// be shown: a byte that is not UTF-8, or a control byte. Cells beyond the last column are left
// alone, as the game ignores them.
TableFile ReadTableFile(const std::string& path, std::string_view name, std::string_view text);

// Reads the 19 tables as the game will and refuses what would break it: a cell that does not
// parse or that names a missing row, model or sound, a table without rows or a one-row table with
// another, a route that cannot be flown or hit (it reads the stadium models for their hit centres),
// a value outside the range that keeps every level playable and winnable (docs/content/tables.md
// gives them). It throws the first fault. It runs in a Runtime of its own, so none may exist while
// it runs and the game's tables stay as they were. The packer runs it on content/ and the program
// on its package at start; it stands on this floor because it flies the routes as a ball does.
void CheckTables(const TableSource& source);

}  // namespace sweetspot
