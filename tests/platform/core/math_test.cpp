/*
 * Pins down ParseHexColor, SaturatedSum and SaturatedProduct with tables of inputs and expected
 * results. The two arithmetic tests run each row with its operands in both orders, so one row
 * covers both sides of an edge. The concepts at the end make the accepted operand types a
 * compile-time matter: an overload that takes too much fails the build.
 */
#include <cstdint>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "platform/core/math.h"

namespace sweetspot {
namespace {

TEST(HexColor, ReadsSixOrEightDigitsAndNothingElse) {
  // Refused texts such as "#-fffff" and "#0x0000" have the seven characters of a valid one, so the
  // length cannot decide; a general number parser may accept a sign, a prefix or a space.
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

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

struct IntCase {
  int a;
  int b;
  int result;
};

TEST(SaturatedSum, StopsAtTheEndsOfInt) {
  const IntCase cases[] = {
      {-5, 3, -2},
      {kMost - 10, 10, kMost},
      {kMost, 1, kMost},
      {kMost, kMost, kMost},
      {kLeast + 10, -10, kLeast},
      {kLeast, -1, kLeast},
      {kLeast, kLeast, kLeast},
      {kMost, kLeast, -1},
  };
  for (const auto& [a, b, sum] : cases) {
    EXPECT_EQ(SaturatedSum(a, b), sum) << a << " + " << b;
    EXPECT_EQ(SaturatedSum(b, a), sum) << b << " + " << a;
  }
}

TEST(SaturatedProduct, StopsAtTheEndOfItsSign) {
  // 46340 squared still fits, while 46341 squared is 2,147,488,281 and passes kMost,
  // 2,147,483,647. 65536 squared is 2 to the 32nd, whose low 32 bits are zero, so a wrapped result
  // would look like a plain 0.
  const IntCase cases[] = {
      {-3, 7, -21},
      {kLeast, 0, 0},
      {kLeast, 1, kLeast},
      {46340, 46340, 2'147'395'600},
      {46341, 46341, kMost},
      {kMost, 2, kMost},
      {kMost, kMost, kMost},
      {65536, 65536, kMost},
      {-65536, -65536, kMost},
      {-65536, 65536, kLeast},
      {kMost, -2, kLeast},
      {kLeast, 2, kLeast},
      {kLeast, -1, kMost},
      {kLeast, kLeast, kMost},
      {kLeast, kMost, kLeast},
  };
  for (const auto& [a, b, product] : cases) {
    EXPECT_EQ(SaturatedProduct(a, b), product) << a << " * " << b;
    EXPECT_EQ(SaturatedProduct(b, a), product) << b << " * " << a;
  }
}

// A wider value, which may have wrapped round already, cannot be handed in to be brought back.
template <class T>
concept Sums = requires(T value) {
  SaturatedSum(1, value);
};
template <class T>
concept Multiplies = requires(T value) {
  SaturatedProduct(value, 2);
};
static_assert(Sums<int> && Multiplies<int>);
// Plain int parameters would convert these silently, so the functions have to turn other integer
// types away.
static_assert(!Sums<std::int64_t> && !Multiplies<std::int64_t>);
static_assert(!Sums<unsigned> && !Multiplies<unsigned>);

}  // namespace
}  // namespace sweetspot
