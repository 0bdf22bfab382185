#pragma once

#include <map>
#include <string>

#include "platform/core/bytes.h"

// Zip archives in memory. Both operations throw std::runtime_error.
namespace sweetspot::ZipArchive {

using Entries = std::map<std::string, Bytes>;

// The same entries always give the same bytes.
Bytes Write(const Entries& entries);
// Every entry's checksum is verified.
Entries Read(ByteView archive);

}  // namespace sweetspot::ZipArchive
