#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/io/nrbf/nrbf_graph.h"

namespace sweetspot::Nrbf {

// A class record may leave out its members' types. Then only the caller can tell which members are
// bare primitives.
using PrimitiveHint = std::function<std::optional<PrimitiveType>(std::string_view className,
                                                                 std::string_view member)>;

// Reads an MS-NRBF stream up to its end record, or throws std::runtime_error. Any bytes are safe to
// pass: memory and time grow with their number alone, and the call stack does not grow at all.
Graph Read(ByteView stream, const PrimitiveHint& hint = {});

}  // namespace sweetspot::Nrbf
