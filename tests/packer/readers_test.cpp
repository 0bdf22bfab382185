/*
 * Checks that good JSON and SVG text becomes the right values, and that bad text throws a
 * ContentFault whose message begins with the file's name. The JSON tests go through ReadBall, so
 * the order in which it asks for keys decides which of several faults is reported. The SVG test
 * looks at raw pixel bytes.
 */
#include <gmock/gmock.h>

#include "packer/content_fault.h"
#include "packer/json_file.h"
#include "packer/svg.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

Color ReadBall(const std::string& text) {
  const JsonNode root = ParseJson({"ball.json", text});
  // Parts are read before the color, so a faulty part is reported even where the color is missing
  // too. Text without parts passes this loop, as {} does, and then faults on the color.
  for (const JsonNode& part : root.Items("parts")) {
    part["count"].As<int>();
    part.Get("at", Vec3(0));
  }
  const Color color = root["color"].AsColor();
  // This comes last, since it refuses each key that nothing above has asked for, such as "att" in
  // a part.
  root.RefuseUnreadKeys();
  return color;
}

TEST(CheckedJson, ReadsAroundComments) {
  EXPECT_EQ(ReadBall("// Red.\n"
                     R"({"color": "#ff000033", "parts": [{"count": 2, "at": [1, 2.5, 3]}]})"),
            Color(1, 0, 0, 0.2f));
}

TEST(CheckedJson, FaultsNameFileAndPlace) {
  // In the nesting case the object is level 1 and its first 10 characters precede the brackets, so
  // the 256th bracket is level 257, at column 266.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n  \"color\": ]", "ball.json:2:12: "},
      {"{}", R"(ball.json:$: the key "color" is missing)"},
      {R"({"color": "#ff00zz"})", "ball.json:$.color: expected a colour"},
      {R"({"color": 1, "color": 2})", R"(ball.json:$: the key "color" is given twice)"},
      {R"({"parts": [{"count": 1, "at": [1, 2, 1e999]}]})",
       "ball.json:$.parts[0].at[2]: the number 1e999 is too large to be read"},
      {"{\"parts\": " + std::string(300, '[') + std::string(300, ']') + "}",
       "ball.json:1:266: lists and objects nest more than 256 deep here"},
      {R"({"parts": [{"count": 1}, {"count": 1.5}]})",
       "ball.json:$.parts[1].count: expected a whole"},
      {R"({"parts": [{"count": 1, "at": [1, 2]}]})",
       "ball.json:$.parts[0].at: expected an array of 3"},
      {R"({"color": "#ffffff", "parts": [{"count": 1, "att": 0}]})",
       R"(ball.json:$.parts[0]: unknown key "att")"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ReadBall(fault.first); },
                ThrowsMessage<ContentFault>(StartsWith(fault.second)));
  }
}

TEST(Svg, IsDrawnToScaleInStraightAlphaWithoutADarkFringe) {
  const Bitmap bitmap = RasterizeSvg({"a.svg", R"(
    <svg xmlns="http://www.w3.org/2000/svg" width="4" height="1">
      <rect width="1" height="1" fill="#ff0000" opacity="0.2"/>
    </svg>)"},
                                     2);
  ASSERT_EQ(bitmap.width, 8);
  ASSERT_EQ(bitmap.height, 2);
  // These are the second and third pixels of the top row. At scale 2 the rect covers two pixels,
  // with alpha 0.2 * 255 = 51; the clear pixel beside it must still be red, or filtering would
  // darken the edge.
  EXPECT_THAT(Bytes(&bitmap.pixels[4], &bitmap.pixels[12]),
              ElementsAre(255, 0, 0, 51, 255, 0, 0, 0));

  EXPECT_THAT(
      [] {
        RasterizeSvg({"a.svg", "<svg"});
      },
      ThrowsMessage<ContentFault>(StartsWith("a.svg: ")));
}

}  // namespace
}  // namespace sweetspot
