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
  const auto borrowed = nlohmann::ordered_json::parse(R"({"a": {"b": [1, "x"]}, "c": "pink"})");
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

TEST(JsonNode, RefusesUnreadKeysAtAnyDepthButNotWithinWhatWasTakenRaw) {
  const JsonNode root = JsonNode::Own(
      nlohmann::ordered_json::parse(R"({"a": [{"b": 1, "c": 2}], "d": {"e": {"f": 3}}})"), "x",
      RaiseOwnFault);
  root["a"].Items()[0]["b"].As<int>();
  root["d"].Raw();
  EXPECT_THAT([&] { root.RefuseUnreadKeys(); },
              ThrowsMessage<OwnFault>(R"(x|$.a[0]|unknown key "c")"));

  root.Find("a")->Items()[0].Find("c");
  root.RefuseUnreadKeys();
}

}  // namespace
}  // namespace sweetspot
