#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

// Sections of "key = value" lines, in the order of the text. Names are case-sensitive, and a
// comment begins with ";" or "#".
class IniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };

  struct Section {
    // The key's value, or null.
    const std::string* Find(std::string_view key) const;

    std::string name;
    std::vector<Entry> entries;
  };

  // Throws std::runtime_error, naming the line, when the text is malformed.
  static IniFile Parse(std::string_view text);

  // Takes over the other's values, and adds the sections and keys that are new.
  void Merge(const IniFile& other);

  const std::vector<Section>& Sections() const { return sections_; }
  // The section of that name, or null.
  const Section* Find(std::string_view section) const;
  std::string ToText() const;

 private:
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::vector<Section> sections_;
};

}  // namespace sweetspot
