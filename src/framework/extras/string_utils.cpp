/*
 * Converts digits and integers in texts, and looks for forbidden words. InitSenDict builds a trie
 * of bytes that Runtime holds, and CheckSensitiveWord walks it from one offset of the text after
 * another, so the words must be set before a check can find them.
 */
#include "framework/extras/string_utils.h"

#include <algorithm>
#include <map>

#include "framework/log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

// Bytes serve as well as characters, since no character of UTF-8 begins inside another.
struct WordTrie {
  std::map<char, WordTrie> next;
  bool isEnd = false;
};

// The shortest word that the text begins with, or the empty text.
std::string_view LeadingWord(const WordTrie& root, std::string_view text) {
  const WordTrie* node = &root;
  for (std::size_t i = 0; i < text.size() && node->next.contains(text[i]); ++i) {
    node = &node->next.at(text[i]);
    // The first end mark stops the walk: with the words "ab" and "abc", the text "abcd" gives
    // "ab".
    if (node->isEnd) return text.substr(0, i + 1);
  }
  return {};
}

}  // namespace

std::string StringUtils::Num2ChineseNum(std::string_view text) {
  constexpr const char* kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  std::string result;
  // No place values are added: "10" becomes "一零", not "十".
  for (const char c : text) result += c >= '0' && c <= '9' ? kDigits[c - '0'] : std::string(1, c);
  return result;
}

int StringUtils::String2Int(std::string_view text) { return ParseInt(text).value_or(0); }

void SensitiveDef::InitSenDict(const std::set<std::string>& words) {
  WordTrie& root = Runtime::Get<WordTrie>() = {};
  for (const std::string& word : words) {
    // A word of spaces alone would match every text that has a space in it.
    if (Trim(word).empty()) continue;
    WordTrie* node = &root;
    for (const char c : word) node = &node->next[c];
    node->isEnd = true;
  }
}

bool SensitiveDef::CheckSensitiveWord(std::string_view text) {
  for (; !text.empty(); text.remove_prefix(1)) {
    const std::string_view word = LeadingWord(Runtime::Get<WordTrie>(), text);
    if (word.empty()) continue;
    LogW::Info("违法字符:{0}", word);
    return true;
  }
  return false;
}

bool SensitiveDef::MyValidate(std::string_view text) {
  constexpr unsigned char kFirstOfFourBytes = 0xF0;
  // UTF-8 needs four bytes from U+10000 on, and continuation bytes stay below 0xC0. The byte must
  // be unsigned, as a signed char could never reach 0xF0.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= kFirstOfFourBytes; });
}

}  // namespace sweetspot
