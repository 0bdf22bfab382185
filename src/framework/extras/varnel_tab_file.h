#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

struct VarnelTabFileDef {
  static constexpr char Separator = '\t';
};

// Tab-separated text under a header line, to read and to change. Rows and columns count from 0,
// and the header is no row; one that does not exist throws.
class VarnelTabFile {
 public:
  class Row {
   public:
    // `column` is an index or a name. An empty cell is 0 or false; a malformed one throws.
    const std::string& GetString(const auto& column) const { return cells_.at(IndexOf(column)); }
    int GetInteger(const auto& column) const { return Parse<int>(GetString(column)); }
    unsigned GetUInteger(const auto& column) const { return Parse<unsigned>(GetString(column)); }
    float GetFloat(const auto& column) const { return Parse<float>(GetString(column)); }
    double GetDouble(const auto& column) const { return Parse<double>(GetString(column)); }
    bool GetBool(const auto& column) const { return Parse<bool>(GetString(column)); }
    // Throws for a value with a tab or a line break in it.
    void SetValue(const auto& column, std::string value) {
      cells_.at(IndexOf(column)) = Checked(std::move(value));
    }

   private:
    friend class VarnelTabFile;

    explicit Row(const VarnelTabFile& file) : file_(&file), cells_(file.columns_.size()) {}
    static int IndexOf(int column) { return column; }
    int IndexOf(std::string_view column) const { return file_->ColumnIndex(column); }

    const VarnelTabFile* file_;
    std::vector<std::string> cells_;
  };

  // Blank lines are skipped.
  explicit VarnelTabFile(std::string_view text = {});
  VarnelTabFile(const VarnelTabFile&) = delete;
  VarnelTabFile& operator=(const VarnelTabFile&) = delete;

  int Width() const { return static_cast<int>(columns_.size()); }
  int Height() const { return static_cast<int>(rows_.size()); }
  int ColumnIndex(std::string_view name) const;
  Row& operator[](int row) { return rows_.at(row); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  // These give the new index.
  int NewRow();
  int NewColumn(std::string name);

  std::string ToString() const;
  void Save(const std::string& path) const;

 private:
  template <class T>
  static T Parse(const std::string& cell);
  static std::string Checked(std::string cell);

  std::vector<std::string> columns_;
  std::vector<Row> rows_;
};

}  // namespace sweetspot
