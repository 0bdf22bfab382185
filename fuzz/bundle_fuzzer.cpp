#include <optional>
#include <stdexcept>

#include "entry.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/zip_archive.h"

// What an archive stores as it is reads the same where it lies as copied out, and a bundle that
// opens gives each of its assets or reports it damaged.
void sweetspot::Fuzz(ByteView input) {
  const SharedBytes file(Bytes(input.begin(), input.end()));
  std::optional<ZipArchive::Entries> copied;
  std::optional<ZipArchive::SharedEntries> inPlace;
  try {
    copied = ZipArchive::Read(input);
  } catch (const std::runtime_error&) {
  }
  try {
    inPlace = ZipArchive::ReadInPlace(file);
  } catch (const std::runtime_error&) {
  }
  Require(copied.has_value() == inPlace.has_value());
  if (!copied) return;
  Require(copied->size() == inPlace->size());
  for (const auto& [name, content] : *copied) Require(inPlace->at(name) == SharedBytes(content));

  if (const auto bundle = Bundle::FromMemory(file)) {
    for (const auto& [name, content] : *copied) bundle->Load(name);
  }
}
