/*
 * Runs the screen compiler, the atlas packer and the font packer on files in temporary folders.
 * The small cases go through Compile, which writes a tiny package called Test around the files
 * given, and FaultOf, which turns a refusal into its message. Other cases copy the game's own
 * Common package and spoil one piece of text in it. Where packing succeeds, the result is read
 * back through the toolkit's WidgetPackage or straight from the sheets' pixels.
 */
#include "packer/screens/screens.h"

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "packer/content_fault.h"
#include "packer/package.h"
#include "packer/screens/atlas.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/widget_package.h"
#include "support/paths.h"

namespace sweetspot {
namespace {

using Sources = std::map<std::string, std::string>;

// A package of one picture, 20 x 10 and red, with these files added or replaced.
CompiledScreens Compile(Sources files) {
  // emplace leaves an entry that is already there, so a case that brings its own package.json or
  // picture replaces the default.
  files.emplace("package.json", R"({"id": "pkg", "art": {"dot": {"slice": 4}}})");
  files.emplace("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
                                    <rect width="20" height="10" fill="red"/></svg>)");
  // The folder has to outlive the call to CompileScreens below, which reads the files from it.
  const TempFolder content;
  Files::CreateFolders(content / "ui/Test/art");
  for (const auto& [path, text] : files)
    Files::WriteAtomically(content / "ui/Test" / path, AsBytes(text));
  return CompileScreens(ContentFolder(content.Path()), "Test");
}

// Only a ContentFault becomes text; any other exception leaves this function and fails the test.
// Content that is accepted gives "no fault", which matches none of the expected messages.
std::string FaultOf(const Sources& files) {
  try {
    Compile(files);
  } catch (const ContentFault& fault) {
    return fault.what();
  }
  return "no fault";
}

// A pixel is four bytes with red first, and rows follow each other without padding. at() throws if
// the index is past the end of the pixels, though an x outside its row can land in a neighbouring
// one.
std::uint8_t RedAt(const Bitmap& bitmap, int x, int y) {
  return bitmap.pixels.at(4 * (y * bitmap.width + x));
}

TEST(Screens, TheToolkitFindsWhatWasPacked) {
  const CompiledScreens screens = Compile({{"Main.json", R"({"id": "m1", "size": 10})"}});
  const Bitmap& atlas = screens.atlases.at(0);
  WidgetPackage package("FUI/Test", [&](const std::string&, const std::string& extension) {
    if (extension == ".bytes") return PackageFile(ToBytes(screens.descriptor));
    return PackageFile(std::make_shared<const Texture>(atlas));
  });

  EXPECT_THAT(package.Files(), testing::ElementsAre("FUI/Test_atlas0.png"));
  EXPECT_EQ(package.ItemUrl("Main"), "ui://pkgm1");
  const Cutout dot = package.FindCutout("dot").value();
  EXPECT_EQ(dot.size, Vec2(20, 10));
  EXPECT_EQ(dot.slice, Vec4(4));
  // The picture is 20 wide, yet takes 40 pixels of the sheet: it is drawn at twice its size, while
  // the cutout's size stays 20 x 10.
  EXPECT_NEAR(dot.uv.Size().x * atlas.width, 40, 0.01);
  // The uv corner scaled by the sheet's size is the picture's first pixel, so this also checks
  // that v runs down the rows as the pixels do.
  EXPECT_EQ(RedAt(atlas, dot.uv.min.x * atlas.width, dot.uv.min.y * atlas.height), 255);
}

TEST(Screens, AFaultyComponentIsRefusedWithItsFileAndPlace) {
  // Each first string is a piece of a component's JSON, put after its size. In the last case the
  // track is named ".", so the path has three dots in a row, and the key times 1 and then 0 go
  // back.
  const std::pair<const char*, const char*> cases[] = {
      {R"("children": [{"image": "dott"}])", R"($.children[0].image: there is no picture "dott")"},
      {R"("children": [{"image": "dot", "wrap": true}])", "$.children[0].wrap: this key has no"},
      {R"("children": [{"image": "dot", "text": "a"}])", "$.children[0].text: "},
      {R"("children": [{"text": "a", "color": "pink"}])", R"($.children[0].color: "pink" is not)"},
      {R"("children": [{"text": "a", "size": [1]}])", "$.children[0].size: expected at least 2"},
      {R"("children": [{"name": "a"}])", "$.children[0]: no key says what"},
      {R"("children": [{"use": "Main"}])", "$: the component contains itself"},
      {R"("controllers": {"c": 2}, "show": "c=2")", R"($.show: "c" has no page "2")"},
      {R"("when": {"pressed": {}})", R"($.when.pressed: there is no controller "pressed")"},
      {R"("transitions": {"t": {"tracks": {"a": {}}}})", "$.transitions.t.tracks.a: there is no"},
      {R"("transitions": {"t": {"tracks": {".": {"alpha": [[1, 0], [0, 1]]}}}})",
       "$.transitions.t.tracks...alpha[1][0]: times must not go back"},
  };
  for (const auto& [keys, fault] : cases) {
    // The doubled braces come out as the single ones of the JSON object. Braces inside keys need
    // no doubling, since format does not parse its arguments.
    EXPECT_THAT(FaultOf({{"Main.json", fmt::format(R"({{"size": 10, {}}})", keys)}}),
                testing::StartsWith(std::string("ui/Test/Main.json:") + fault));
  }
}

TEST(Screens, AFaultyPackageIsRefused) {
  // In the slice case, 6 from both the top and the bottom make 12, more than the picture's height
  // of 10; the default of 4 makes 8 and fits.
  const std::pair<Sources, const char*> cases[] = {
      {{{"dot.json", R"({"size": 1})"}}, "dot.svg: it has the same name as ui/Test/dot.json"},
      {{{"A.json", R"({"id": "x"})"}, {"B.json", R"({"id": "x"})"}}, "B.json: another item has"},
      {{{"package.json", R"({"id": "p", "art": {"dott": {}}})"}},
       "package.json:$.art: unknown key"},
      {{{"package.json", R"({"id": "p", "art": {"dot": {"slice": 6}}})"}}, "$.art.dot.slice"},
      {{{"package.json", R"({"id": "p", "art": {"dot": {"scale": 103}}})"}}, "too large"},
      {{{"package.json", R"({"id": "p", "colors": {"a": "a"}})"},
        {"A.json", R"({"size": 1, "tint": "a"})"}},
       "package.json:$.colors.a: expected a colour"},
  };
  for (const auto& [files, fault] : cases) EXPECT_THAT(FaultOf(files), testing::HasSubstr(fault));
}

// The game would stop at its start on such a package: it makes classes of its own of the
// components, by their URLs.
TEST(Screens, TheGamesPackageMustFitTheClassesThatTheGameMakes) {
  // One edit to a file of the game's package: the first occurrence of before becomes after, and
  // fault is the whole message expected.
  struct Case {
    const char* file;
    const char* before;
    const char* after;
    const char* fault;
  };
  const Case cases[] = {
      {"package.json", R"("id": "urobut7n")", R"("id": "urobut7x")",
       "ui/Common/package.json:$.id: the package's URLs begin with ui://urobut7x, and the game's "
       "UI_BtnAvatarBall is ui://urobut7nqqj6tg"},
      {"views/ViewLobby.json", R"("id": "sx2e2")", R"("id": "sx2e3")",
       "ui/Common/views/ViewLobby.json:$.id: its URL is ui://urobut7nsx2e3, and the game's "
       "UI_ViewLobby is ui://urobut7nsx2e2"},
      // What the game's classes bind, and what the game makes of its buttons.
      {"views/ViewBattle.json", R"("b_txt_level")", R"("b_txt_lvl")",
       R"(ui/Common/views/ViewBattle.json: there is no text "b_txt_level")"},
      {"views/ViewLobby.json", R"("b_c_state": ["idle", "starting"])", R"("b_c_state": ["idle"])",
       R"(ui/Common/views/ViewLobby.json: the game needs 2 pages of the controller "b_c_state", and it has 1)"},
      {"views/PanelRank.json", R"("list": "ItemListRank")", R"("list": "ItemListBat")",
       R"(ui/Common/views/PanelRank.json: the list "b_lst_rank" holds ItemListBat, and the game takes its items for ItemListRank)"},
      {"controls/BtnGold.json", R"("kind": "button",)", "",
       R"(ui/Common/controls/BtnGold.json:$: the game makes it as a button, and it has no "kind": "button")"},
      // Sizes that leave no layout.
      {"controls/BtnGold.json", R"("size": [300, 96])", R"("size": [-5, 96])",
       "ui/Common/controls/BtnGold.json:$.size: a size must not be negative"},
      {"controls/BtnGold.json", R"("size": [300, 96])", R"("size": [1e308, 96])",
       "ui/Common/controls/BtnGold.json:$.size[0]: 1e+308 is no number that a float holds"},
      {"controls/BtnGold.json", R"("size": 54)", R"("size": [54, -1])",
       "ui/Common/controls/BtnGold.json:$.children[1].size: a size must not be negative"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    const TempFolder content;
    Files::CreateFolders(content / "ui");
    // Each case starts from a fresh copy, so edits do not add up and the source folder stays as it
    // is.
    std::filesystem::copy(SourceFolder() / "content/ui/Common", content / "ui/Common",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = content / "ui/Common" / test.file;
    std::string text = Files::ReadText(file);
    // If before is no longer in the file, find gives npos and replace throws std::out_of_range. A
    // case that has gone stale therefore fails and does not compile unchanged content.
    text.replace(text.find(test.before), std::string_view(test.before).size(), test.after);
    Files::WriteAtomically(file, AsBytes(text));
    // StrEq compares the whole message, so a change to its wording, or to an id or size that it
    // quotes, has to be made here as well.
    EXPECT_THAT([&] { CompileScreens(ContentFolder(content.Path()), "Common"); },
                testing::ThrowsMessage<ContentFault>(testing::StrEq(test.fault)));
  }
}

TEST(Screens, PicturesAndTheirMarginsNeverOverlapAndSpillOntoMoreSheets) {
  // The fixed seed gives the same sizes on each run, which the exact count of sheets below relies
  // on.
  Random random(1);
  std::vector<Bitmap> pictures;
  for (int shade = 1; shade <= 24; ++shade) {
    const int width = random.Int(100, 800), height = random.Int(100, 800);
    // Every byte of a picture is its own shade, from 1 to 24, so a single byte read from a sheet
    // tells which picture it came from.
    pictures.push_back({width, height, Bytes(4 * width * height, shade)});
  }

  const Atlas atlas = Atlas::Of(pictures);

  EXPECT_EQ(atlas.sheets.size(), 2);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto [sheet, left, top] = atlas.places[i];
    // Both points lie two pixels outside the picture: with left 10 and width 100 it fills 10 to
    // 109, and 8 and 111 are read. Together with y these are the corners of the margin, which must
    // repeat the picture's edge and not be overwritten by a neighbour.
    for (const int x : {left - 2, left + pictures[i].width + 1}) {
      for (const int y : {top - 2, top + pictures[i].height + 1}) {
        EXPECT_EQ(RedAt(atlas.sheets[sheet], x, y), i + 1);
      }
    }
  }
}

// The game would stop at its start on such a font.
TEST(Fonts, ADamagedFontIsNotPacked) {
  const TempFolder content;
  const Bytes whole = Files::Read(PackageFolder() / "assets/Fonts/FZLTYJT_C");
  const std::pair<Bytes, const char*> cases[] = {
      {Bytes(whole.begin(), whole.begin() + 1000), "the font is cut short"},
      {ToBytes("a text file"), "the font is cut short"},
      {whole, ""},
  };
  for (const auto& [font, fault] : cases) {
    SCOPED_TRACE(fault);
    Files::WriteAtomically(content / "first.otf", font);
    // fonts.json gives the font by its full path, and the expected message below repeats that
    // path.
    Files::WriteAtomically(
        content / "fonts.json",
        AsBytes(fmt::format(R"({{"FZLTYJT_C": "{}"}})", (content / "first.otf").string())));
    // A new package for each case, so that nothing packed earlier is in it.
    Package package;
    const auto pack = [&] { PackFonts(ContentFolder(content.Path()), package); };
    // A case whose message has no characters must pack without throwing.
    if (*fault == '\0') {
      EXPECT_NO_THROW(pack());
    } else {
      EXPECT_THAT(pack,
                  testing::ThrowsMessage<ContentFault>(testing::EndsWith(fmt::format(
                      "fonts.json:$.FZLTYJT_C: {}: {}", (content / "first.otf").string(), fault))));
    }
  }
}

}  // namespace
}  // namespace sweetspot
