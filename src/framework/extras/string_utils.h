#pragma once

#include <set>
#include <string>
#include <string_view>

// Texts are UTF-8.
namespace sweetspot {

namespace StringUtils {

// Digit by digit; whatever is no digit stays.
std::string Num2ChineseNum(std::string_view text);
inline std::string Int2ChineseNum(int number) { return Num2ChineseNum(std::to_string(number)); }
// 0 for a text that is no integer.
int String2Int(std::string_view text);

}  // namespace StringUtils

// A filter for forbidden words.
namespace SensitiveDef {

// Replaces the words. A blank one is skipped; any other counts with the spaces around it.
void InitSenDict(const std::set<std::string>& words);
// Whether one of them occurs anywhere in the text.
bool CheckSensitiveWord(std::string_view text);
// Whether the text has a character beyond the basic multilingual plane, such as an emoji.
bool MyValidate(std::string_view text);

}  // namespace SensitiveDef
}  // namespace sweetspot
