/*
 * Parses content files as JSON, passing the parser a handler that throws its faults as
 * ContentFaults with file and place.
 */
#include "packer/json_file.h"

#include "packer/content_fault.h"

namespace sweetspot {
namespace {

void RaiseContentFault(const std::string& file, const std::string& place,
                       std::string_view problem) {
  throw ContentFault(file, place, problem);
}

}  // namespace

JsonNode ParseJson(const ContentFile& file) {
  return JsonNode::Parse(file.text, file.path, RaiseContentFault, /*comments=*/true);
}

}  // namespace sweetspot
