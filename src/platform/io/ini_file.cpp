#include "platform/io/ini_file.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <ini.h>

#include "platform/core/text.h"

namespace sweetspot {
namespace {

// The parser would take an indented line for more of the value above it, and cut a long one in two.
std::string FlushLeft(std::string_view text) {
  std::string lines;
  for (int number = 1; const std::string& line : Split(text, '\n')) {
    if (Trim(line).size() + 2 > INI_MAX_LINE) {
      throw std::runtime_error(fmt::format("INI line {} is too long", number));
    }
    lines.append(Trim(line)).push_back('\n');
    ++number;
  }
  return lines;
}

}  // namespace

const std::string* IniFile::Section::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries, key, &Entry::key);
  return entry == entries.end() ? nullptr : &entry->value;
}

IniFile IniFile::Parse(std::string_view text) {
  const auto store = [](void* file, const char* section, const char* key, const char* value) {
    static_cast<IniFile*>(file)->Set(section, key, value);
    return 1;
  };
  IniFile file;
  if (const int line = ini_parse_string(FlushLeft(text).c_str(), store, &file)) {
    throw std::runtime_error(fmt::format("INI line {} is neither a section nor a key", line));
  }
  return file;
}

void IniFile::Merge(const IniFile& other) {
  for (const Section& section : other.sections_) {
    for (const auto& [key, value] : section.entries) Set(section.name, key, value);
  }
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  const auto found = std::ranges::find(sections_, section, &Section::name);
  return found == sections_.end() ? nullptr : &*found;
}

std::string IniFile::ToText() const {
  std::string text;
  for (const Section& section : sections_) {
    text += fmt::format("{}[{}]\n", text.empty() ? "" : "\n", section.name);
    for (const auto& [key, value] : section.entries) text += fmt::format("{} = {}\n", key, value);
  }
  return text;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!Find(section)) sections_.push_back({.name = std::string(section)});
  auto& entries = std::ranges::find(sections_, section, &Section::name)->entries;
  if (const auto entry = std::ranges::find(entries, key, &Entry::key); entry != entries.end()) {
    entry->value = value;
  } else {
    entries.push_back({std::string(key), std::string(value)});
  }
}

}  // namespace sweetspot
