#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/spline/bezier_point.h"
#include "platform/core/math.h"

// The cell types beyond plain numbers and texts. A faulty text throws std::invalid_argument.
namespace sweetspot::TableRowParserExtends {

// "3,,4" is {3, 0, 4}, and an empty text {0}.
std::vector<int> GetIntArray(std::string_view text);
// Points separated by ";", each "position:rotation:scale:preceding handle:following handle" with an
// optional ":speed".
std::vector<BezierPoint> GetBezierPointArray(std::string_view text);
// "x,y,z" and "x,y,z,w". No number may be empty; further ones are ignored.
Vec3 GetVector3(std::string_view text);
Quat GetQuaternion(std::string_view text);
// "key:value,key:value"
std::map<int, int> GetDictionaryIntInt(std::string_view text);

}  // namespace sweetspot::TableRowParserExtends
