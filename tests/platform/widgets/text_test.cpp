/*
 * Lays out short texts and looks at the glyphs: their lines, bounds, characters and places on the
 * screen. Some tests call the layout directly with a style and a box, others draw a view and
 * compare its vertices with the glyph atlas. In those vertices a glyph is a quad of four, and the
 * first and third are opposite corners.
 */
#include <set>

#include "platform/widgets/font.h"
#include "platform/widgets/label.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

using Text = WidgetTest;

// Glyphs of one line share exactly the same pen height, so the number of different heights is the
// number of lines. An empty text has none.
std::size_t LineCount(const TextLayout& layout) {
  std::set<float> baselines;
  for (const PlacedGlyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
  return baselines.size();
}

TEST_F(Text, VariablesShowTheirDefaultsUntilTheyAreSet) {
  auto& label = Widget::Make<Label>();
  label.SetText("Level {v=1} of {max} {");
  EXPECT_EQ(label.ShownText(), "Level 1 of {max} {");

  // A value is put in as it is: the braces in it are not looked up again, even though max is set
  // too.
  label.SetVariable("v", "{max}");
  label.SetVariable("max", "99");
  EXPECT_EQ(label.ShownText(), "Level {max} of 99 {");
}

TEST_F(Text, LinesBreakAtSpacesNewlinesAndBetweenChineseCharacters) {
  const std::pair<const char*, std::size_t> cases[] = {{"Hit it", 1},
                                                       {"Hit\nit", 2},
                                                       {"Swing again batter", 3},
                                                       {"标题正文提示", 2},
                                                       {"Unbreakable", 1}};
  // Shrinking is off because a smaller font could fit more on a line and change the count. A word
  // without a place to break stays whole, even if it is too wide.
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LineCount(LayOutText(text, {.wrap = true, .shrink = false}, {120, 0})), lines)
        << text;
  }
}

TEST_F(Text, TextIsAlignedInItsBoxAndShrinksToFitIt) {
  const TextLayout fitting = LayOutText("Gold", {.alignment = {1, 1}}, {200, 100});
  EXPECT_EQ(fitting.fontSize, 28);
  EXPECT_THAT(fitting.bounds.max, IsAt(200, 100));

  const TextLayout shrunk = LayOutText("Not Enough Gold~", {}, {100, 100});
  EXPECT_THAT(shrunk.bounds.Center(), IsAt(50, 50));
  // The lower limit makes sure that the text shrinks no further than it has to.
  EXPECT_THAT(shrunk.bounds.Size().x, testing::AllOf(testing::Gt(90), testing::Le(100)));
}

TEST_F(Text, BrokenUtf8ReadsAsQuestionMarks) {
  std::u32string shown;
  // The first byte can only continue a character, so it counts as broken by itself. The last two
  // begin a character of three bytes that is cut short, and give one question mark together.
  for (const auto& glyph : LayOutText("\x80é\xe6\xa0", {}, {}).glyphs) shown += glyph.character;
  EXPECT_EQ(shown, U"?é?");
}

TEST_F(Text, TheFallbackFontIsOpenedOnlyForCharactersThatNeedIt) {
  std::filesystem::remove(ownPackage / "assets/Fonts/Fallback");

  EXPECT_EQ(LayOutText("Home run!", {}, {}).glyphs.size(), 9);
  EXPECT_THROW(LayOutText("标题", {}, {}), std::runtime_error);
}

TEST_F(Text, GlyphsLieOnTheScreensPixelsAtEveryWindowSize) {
  Show(
      R"("Main": {"size": 400, "children": [{"text": "Go", "at": 100.3, "outline": [3, "red"]}]})");
  for (const ScreenSize screen : {ScreenSize{540, 1200}, {1280, 720}, {1440, 2560}}) {
    device.SetScreen(screen);
    const std::vector<UiVertex>& vertices = Draw().vertices;
    // Two letters, each with a quad for its outline and one for its fill, at four vertices.
    ASSERT_EQ(vertices.size(), 16);
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
      const UiVertex &first = vertices[quad], &last = vertices[quad + 2];
      const Vec2 texels = (last.uv - first.uv) * Vec2(GlyphAtlas::kWidth, GlyphAtlas::kHeight);
      // One texel must cover one screen pixel, and the corner must lie on a whole pixel although
      // the label is placed at 100.3; otherwise the letters would be blurred.
      EXPECT_THAT(last.position - first.position, IsAt(texels.x, texels.y));
      EXPECT_THAT(first.position - glm::round(first.position), IsAt(0, 0));
    }
  }
}

TEST_F(Text, AFrameInWhichTheAtlasOverflowsIsStillWhole) {
  Container& view = Show(R"("Main": {"size": 400, "children": [{"text": "I"}, {"text": "WMQ"}]})");
  const GlyphAtlas& atlas = Runtime::Get<Font>().Atlas();
  const std::uint64_t generation = atlas.Generation();
  Vec2 stem;
  // Ever larger letters fill the atlas until its generation changes. The condition is tested after
  // drawing, so the last stem comes from the very frame in which that happened.
  for (float size = 150; atlas.Generation() == generation; size += 0.25f) {
    dynamic_cast<Label&>(view.ChildAt(1)).SetStyle({.fontSize = size});
    const std::vector<UiVertex>& vertices = Draw().vertices;
    stem = (vertices[0].uv + vertices[2].uv) / 2.0f * Vec2(GlyphAtlas::kWidth, GlyphAtlas::kHeight);
  }
  // The "I" is drawn first, before the overflow, so outdated coordinates would miss its solid
  // middle. The row is cut to a whole number before multiplying, or its fraction would shift the
  // column.
  EXPECT_EQ(atlas.Pixels()[static_cast<int>(stem.y) * GlyphAtlas::kWidth + stem.x], 255);
}

}  // namespace
}  // namespace sweetspot
