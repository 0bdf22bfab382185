#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "entry.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/check/resource_index.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/version_def.h"
#include "hotupdate/version_runtime.h"
#include "platform/core/loop.h"
#include "platform/core/runtime.h"
#include "platform/scene/routine.h"

namespace sweetspot {
namespace {

// Saves the index, as an update ends, and tells whether it threw.
bool Saves(ResourceIndex& index) {
  bool failed = false;
  const auto saving = [](ResourceIndex& index, bool& failed) -> Routine {
    try {
      co_await index.SaveCRI();
    } catch (const std::exception&) {
      failed = true;
    }
  };
  RoutineHost host;
  const RoutineHandle run = host.Start(saving(index, failed));
  while (run.IsRunning()) Loop::Step();
  return !failed;
}

}  // namespace

// An index and its journal: the first two bytes give the length of the index, the rest is the
// journal. What the journal enters is as safe as a server's entry; an index that says it has room
// saves, and reads back as it was.
void Fuzz(ByteView input) {
  if (input.size() < 2) return;
  const std::size_t length = (input[0] | std::size_t{input[1]} << 8) % (input.size() - 1);
  const std::string path = LocalInfo::PathOf(VersionDef::CRI_XML);
  WriteInput(path, input.subspan(2, length));
  WriteInput(ResourceIndex::JournalOf(path), input.subspan(2 + length));
  VersionRuntime::Inst().LoadResIndex();

  const VersionDef::XmlBounds bounds = Runtime::Get<DownloadLimits>().LocalIndexBounds();
  // Every put counts as one whose file is in place, so that each reaches the index.
  const auto inPlace = [](const ResEntry&) { return true; };
  std::optional<ResourceIndex> index;
  std::set<std::string> inTheFile;
  try {
    for (const ResEntry& entry : ResourceIndex(path, bounds).Entries())
      inTheFile.insert(entry.Md5Filename());
    index.emplace(ResourceIndex::OpenLocal(path, bounds, inPlace));
  } catch (const std::runtime_error&) {
    return;
  }
  const std::vector<ResEntry> entries = index->Entries();
  for (const ResEntry& entry : entries) {
    Require(inTheFile.contains(entry.Md5Filename()) || entry.IsSafe());
  }
  const std::optional<ResEntry> marked = index->Downloading();
  if (!index->HasRoomFor({})) return;
  Require(Saves(*index));
  const ResourceIndex again = ResourceIndex::OpenLocal(path, bounds, inPlace);
  Require(again.RefusedEdits().empty() && !again.HasJournal());
  const std::vector<ResEntry> read = again.Entries();
  Require(read.size() == entries.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    Require(read[i].Md5Filename() == entries[i].Md5Filename() && read[i].size == entries[i].size);
  }
  const std::optional<ResEntry> markedAgain = again.Downloading();
  Require(markedAgain.has_value() == marked.has_value());
  Require(!marked || markedAgain->Md5Filename() == marked->Md5Filename());
}

}  // namespace sweetspot
