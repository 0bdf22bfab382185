#pragma once

#include "packer/content_folder.h"
#include "platform/io/json_node.h"

namespace sweetspot {

// The JSON file of content/, whose faults are ContentFaults with the file and the JSON path.
// Comments are allowed; a key given twice in one object is not.
//
//   const JsonNode root = ParseJson(content.Read("models/ball.json"));
JsonNode ParseJson(const ContentFile& file);

}  // namespace sweetspot
