#pragma once

#include "game/player/vo_player.h"
#include "platform/core/bytes.h"

// The player record as an MS-NRBF object graph.
namespace sweetspot::SaveFormat {

Bytes Encode(const VOPlayer& player);
// Goes by member names alone, so it reads what other programs write under class names of their own.
// Throws std::runtime_error when the bytes are no graph or an observable member is missing.
VOPlayer Decode(ByteView bytes);

}  // namespace sweetspot::SaveFormat
