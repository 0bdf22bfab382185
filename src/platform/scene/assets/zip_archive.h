#pragma once

#include <map>
#include <string>

#include "platform/core/bytes.h"

// Zip archives in memory. Every operation throws std::runtime_error.
namespace sweetspot::ZipArchive {

using Entries = std::map<std::string, Bytes>;
using SharedEntries = std::map<std::string, SharedBytes>;

// The same entries always give the same bytes. An entry that deflating would hardly shrink, such as
// a picture or a sound, which is compressed already, is stored as it is.
Bytes Write(const Entries& entries);
// Every entry's checksum is verified.
Entries Read(ByteView archive);
// The same, but an entry stored as it is stays where it lies in the archive's bytes.
SharedEntries ReadInPlace(const SharedBytes& archive);

}  // namespace sweetspot::ZipArchive
