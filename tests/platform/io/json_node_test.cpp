/*
 * Checks how JsonNode reads JSON and how it reports faults. The reader does not choose an
 * exception: it calls the function that its owner passed in, with the owner's name, the place and
 * the problem. RaiseOwnFault joins the three into one text, so each expected string checks all of
 * them at once. A place is a path such as $.a[1] once the text is parsed, and a line and column
 * where nesting stops it earlier.
 */
#include <array>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/io/json_node.h"

namespace sweetspot {
namespace {

using testing::ThrowsMessage;

// The owner's own kind of fault, to show that the reader raises what its owner asks for.
struct OwnFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void RaiseOwnFault(const std::string& name, const std::string& place, std::string_view problem) {
  throw OwnFault(name + "|" + place + "|" + std::string(problem));
}

TEST(JsonNode, FaultsAreTheOwnersWithItsNameAndThePath) {
  // Only borrowed by the node, so it has to outlive root and all that is read from it.
  const auto borrowed = nlohmann::ordered_json::parse(R"({"a": {"b": [1, "x"]}, "c": "pink"})");
  // The given path stands in front of each place, so faults in a part of a document are still
  // named from its top.
  const JsonNode root = JsonNode::Over(borrowed["a"], "Main", RaiseOwnFault, "$.components.m");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { root["b"].Items()[1].As<float>(); }, "Main|$.components.m.b[1]|expected a number"},
      {[&] { root["z"]; }, R"(Main|$.components.m|the key "z" is missing)"},
      {[&] { root["b"].As<Vec3>(); }, "Main|$.components.m.b|expected an array of 3 numbers"},
      {[&] {
         root["b"].Items()[1].AsIndexAmong(std::array<std::string_view, 2>{"y", "z"});
       },
       R"(Main|$.components.m.b[1]|"x" is none of y, z)"},
  };
  for (const auto& [read, fault] : cases) EXPECT_THAT(read, ThrowsMessage<OwnFault>(fault));
}

TEST(JsonNode, ParsedTextIsRefusedWithThePlaceOfItsFault) {
  // Puts depth brackets around the inner text: depth 3 gives [[[0]]].
  const auto nested = [](int depth, std::string_view inner = "0") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
  };
  // The deepest that we allow, in the object and the list around it.
  const std::string deepest = nested(JsonNode::kDeepestNesting - 2);
  // The second text has six characters before its first bracket, and its object is level 1; the
  // 256th bracket is thus level 257, at column 262. The million braces are not valid JSON at all,
  // yet the nesting is reported, at its first excess. 1e309 is beyond a double and fails in
  // parsing, while 1e39 fits a double and fails only when read as a float.
  const std::pair<std::string, const char*> cases[] = {
      {nested(JsonNode::kDeepestNesting + 1),
       "d|1:257|lists and objects nest more than 256 deep here"},
      {"{\"a\": " + nested(100'000) + "}",
       "d|1:262|lists and objects nest more than 256 deep here"},
      {std::string(1'000'000, '{'), "d|1:257|lists and objects nest more than 256 deep here"},
      {R"({"a": [{"b": 1}, {"c": 2, "c": 3}]})", R"(d|$.a[1]|the key "c" is given twice)"},
      {R"({"c": 2, "d": {}, "c": 3})", R"(d|$|the key "c" is given twice)"},
      {R"({"a": [1, [2, 1e309]]})", "d|$.a[1][1]|the number 1e309 is too large to be read"},
      {R"({"a": {"b": -1e400}})", "d|$.a.b|the number -1e400 is too large to be read"},
      {"1e309", "d|$|the number 1e309 is too large to be read"},
      {R"({"a": 1e39})", "d|$.a|expected a number that a float holds"},
  };
  for (const auto& [text, fault] : cases) {
    // Parsing and reading share one lambda, because the last case gets through Parse and only
    // fails in As.
    EXPECT_THAT([&] { JsonNode::Parse(text, "d", RaiseOwnFault)["a"].As<float>(); },
                ThrowsMessage<OwnFault>(fault))
        << text.substr(0, 40);
  }

  // Brackets in texts and comments do not nest.
  const std::string brackets(1000, '[');
  // Each run of 1000 brackets would break the limit if it counted. The escaped quote after the
  // second run must not be taken for the end of the text.
  const JsonNode read = JsonNode::Parse("// " + brackets + "\n{\"a\": [\"" + brackets + "\\\"\", " +
                                            deepest + "]} /* " + brackets + " */",
                                        "d", RaiseOwnFault, /*comments=*/true);
  EXPECT_EQ(read["a"].Items()[0].As<std::string>(), brackets + "\"");
}

TEST(JsonNode, RefusesUnreadKeysAtAnyDepthButNotWithinWhatWasTakenRaw) {
  const JsonNode root = JsonNode::Own(
      nlohmann::ordered_json::parse(R"({"a": [{"b": 1, "c": 2}], "d": {"e": {"f": 3}}})"), "x",
      RaiseOwnFault);
  // Reading through child nodes is noted where root can see it: a and b now count as read, and c
  // does not.
  root["a"].Items()[0]["b"].As<int>();
  // Taking d raw hands over everything in it, so e and f are not reported although nobody read
  // them by name.
  root["d"].Raw();
  EXPECT_THAT([&] { root.RefuseUnreadKeys(); },
              ThrowsMessage<OwnFault>(R"(x|$.a[0]|unknown key "c")"));

  // Looking a key up is enough to count as reading it, so the second check passes.
  root.Find("a")->Items()[0].Find("c");
  root.RefuseUnreadKeys();
}

}  // namespace
}  // namespace sweetspot
