#include "packer/json_file.h"

#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "packer/content_fault.h"

namespace sweetspot {
namespace {

using Json = nlohmann::ordered_json;

void RaiseContentFault(const std::string& file, const std::string& place,
                       std::string_view problem) {
  throw ContentFault(file, place, problem);
}

// The parser would silently keep the last of two equal keys.
Json::parser_callback_t RefuseRepeatedKeys(const std::string& file) {
  return [&file, open = std::vector<std::set<std::string>>()](int, Json::parse_event_t event,
                                                              Json& parsed) mutable {
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key &&
        !open.back().insert(parsed.get<std::string>()).second) {
      throw ContentFault(file, "", fmt::format("an object has the key {} twice", parsed.dump()));
    }
    return true;
  };
}

// The parser's message without its own number and position.
std::string_view Reason(const Json::exception& error) {
  const std::string_view text = error.what();
  const std::size_t colon = text.find(": ");
  return colon == text.npos ? text : text.substr(colon + 2);
}

}  // namespace

JsonNode ParseJson(const ContentFile& file) {
  Json root;
  try {
    root = Json::parse(file.text, RefuseRepeatedKeys(file.path),
                       /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    throw ContentFault(file.path, PlaceOfOffset(file.text, error.byte - 1), Reason(error));
  } catch (const Json::exception& error) {
    throw ContentFault(file.path, "", Reason(error));
  }
  return JsonNode::Own(std::move(root), file.path, RaiseContentFault);
}

}  // namespace sweetspot
