#pragma once

#include <string>

#include "platform/core/bytes.h"

// MD5 digests as 32 lowercase hexadecimal characters, from any thread.
namespace sweetspot::Md5 {

std::string Of(ByteView bytes);
// Reads the file block by block. Throws when it cannot be read.
std::string OfFile(const std::string& path);

}  // namespace sweetspot::Md5
