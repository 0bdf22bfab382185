/*
 * Parses cells by splitting at nested separators: points at ";", the parts of a point at ":", the
 * numbers of a part at ",". Each level hands its parts to the next one in, and a part that does
 * not fit throws from there, so no half-read value is returned.
 */
#include "settings/table_row_parser_extends.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/io/table_file.h"

namespace sweetspot::TableRowParserExtends {
namespace {

std::vector<std::string> SplitAtLeast(std::size_t count, std::string_view text, char separator) {
  std::vector<std::string> parts = Split(text, separator);
  // Extra parts pass, and the caller decides what becomes of them: Numbers<3> takes 1, 2 and 3
  // from "1,2,3,4".
  if (parts.size() < count) {
    throw std::invalid_argument(
        fmt::format("\"{}\" needs {} parts separated by \"{}\"", text, count, separator));
  }
  return parts;
}

template <std::size_t Count>
std::array<float, Count> Numbers(std::string_view text) {
  const std::vector<std::string> parts = SplitAtLeast(Count, text, ',');
  std::array<float, Count> numbers;
  for (std::size_t i = 0; i < Count; ++i) {
    // "1,,3" is refused here, whereas GetIntArray reads an empty part as 0.
    if (parts[i].empty()) throw std::invalid_argument(fmt::format("\"{}\" lacks a number", text));
    numbers[i] = TableCell::Float(parts[i]);
  }
  return numbers;
}

BezierPoint GetBezierPoint(std::string_view text) {
  const std::vector<std::string> parts = SplitAtLeast(5, text, ':');
  BezierPoint point;
  point.SetHandleMode(BezierPoint::HandleMode::Free);
  point.position = GetVector3(parts[0]);
  point.rotation = GetQuaternion(parts[1]);
  point.localScale = GetVector3(parts[2]);
  point.SetPrecedingControlPointPosition(GetVector3(parts[3]));
  point.SetFollowingControlPointPosition(GetVector3(parts[4]));
  // The speed is optional: a point with five parts keeps the one that BezierPoint starts with.
  if (parts.size() == 6) point.speed = TableCell::Float(parts[5]);
  return point;
}

}  // namespace

std::vector<int> GetIntArray(std::string_view text) {
  std::vector<int> values;
  for (const std::string& part : Split(text, ',')) values.push_back(TableCell::Int(part));
  return values;
}

std::vector<BezierPoint> GetBezierPointArray(std::string_view text) {
  std::vector<BezierPoint> points;
  // An empty text still counts as one part, which throws for want of five, unlike the {0} of
  // GetIntArray.
  for (const std::string& part : Split(text, ';')) points.push_back(GetBezierPoint(part));
  return points;
}

Vec3 GetVector3(std::string_view text) {
  const auto [x, y, z] = Numbers<3>(text);
  return {x, y, z};
}

Quat GetQuaternion(std::string_view text) {
  const auto [x, y, z, w] = Numbers<4>(text);
  return QuatXyzw(x, y, z, w);
}

std::map<int, int> GetDictionaryIntInt(std::string_view text) {
  std::map<int, int> entries;
  for (const std::string& entry : Split(text, ',')) {
    const std::vector<std::string> parts = SplitAtLeast(2, entry, ':');
    // A repeated key keeps its last value: "1:2,1:3" gives 3 for key 1.
    entries[TableCell::Int(parts[0])] = TableCell::Int(parts[1]);
  }
  return entries;
}

}  // namespace sweetspot::TableRowParserExtends
