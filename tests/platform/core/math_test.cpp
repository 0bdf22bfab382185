#include <optional>

#include <gmock/gmock.h>

#include "platform/core/math.h"

namespace sweetspot {
namespace {

TEST(HexColor, ReadsSixOrEightDigitsAndNothingElse) {
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"#ff000033", Color(1, 0, 0, 0.2f)},
      {"#00FF00", Color(0, 1, 0, 1)},
      {"#0000ff80", Color(0, 0, 1, 128 / 255.0f)},
      {"ff0000", std::nullopt},
      {"#ff00zz", std::nullopt},
      {"#ff00", std::nullopt},
      {"#ff0000f", std::nullopt},
      {"#ff0000ff0", std::nullopt},
      {"#-fffff", std::nullopt},
      {"#+fffff", std::nullopt},
      {"#0x0000", std::nullopt},
      {"# fffff", std::nullopt},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseHexColor(text), color) << text;
}

}  // namespace
}  // namespace sweetspot
