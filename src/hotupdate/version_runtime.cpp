#include "hotupdate/version_runtime.h"

#include <functional>
#include <memory>
#include <utility>

#include "framework/log.h"
#include "hotupdate/check/data_folder.h"
#include "hotupdate/check/resource_index.h"
#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/worker_thread.h"
#include "hotupdate/version_def.h"
#include "platform/core/runtime.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

using Table = VersionRuntime::Table;

// What a reading found, or why it found nothing.
struct Reading {
  std::optional<Table> table;
  std::string error;
};

Reading Read(const std::function<ResourceIndex()>& load) {
  try {
    return {load().Md5ByFile(), ""};
  } catch (const std::exception& error) {
    return {std::nullopt, error.what()};
  }
}

// An index that cannot be read is logged and passed over.
std::optional<Table> Logged(Reading reading) {
  if (!reading.table) LogW::Error("Cannot read the resource index: {0}", reading.error);
  return std::move(reading.table);
}

std::string LocalIndexPath() { return VersionDef::UpgradeFolder() + VersionDef::CRI_XML; }

Reading ReadLocalIndex(const std::string& path, const VersionDef::XmlBounds& bounds,
                       const std::string& dataFolder) {
  return Read(
      [&] { return ResourceIndex::OpenLocal(path, bounds, DataFolder::InPlaceIn(dataFolder)); });
}

std::optional<Table> LocalIndex() {
  if (!Files::IsPlainFile(LocalIndexPath())) return std::nullopt;
  return Logged(ReadLocalIndex(LocalIndexPath(), Runtime::Get<DownloadLimits>().LocalIndexBounds(),
                               DataFolder::Path()));
}

bool HasBuiltInIndex() { return VersionDef::IsStreamingFileExists(VersionDef::RES_INDEX_XML); }

std::optional<Table> BuiltInIndex() {
  if (!HasBuiltInIndex()) return std::nullopt;
  return Logged(Read([] { return ResourceIndex::FromStreamingAssets(VersionDef::RES_INDEX_XML); }));
}

// The worker touches nothing but files: the built-in index's bytes come on this thread, which the
// device answers.
Routine ReadOnWorker(std::function<Reading()> read, std::shared_ptr<std::optional<Table>> table) {
  const auto reading = std::make_shared<Reading>();
  Routine working =
      OnWorkerThread([reading, read = std::move(read)](std::stop_token) { *reading = read(); });
  co_await working;
  *table = Logged(std::move(*reading));
}

}  // namespace

void VersionRuntime::OnCreate() {
  if (!isRead_) {
    LoadResIndex();
    return;
  }
  Install(std::move(read_));
  read_.reset();
}

bool VersionRuntime::LoadResIndex() {
  std::optional<Table> table = LocalIndex();
  if (!table) table = BuiltInIndex();
  const bool found = table.has_value();
  Install(std::move(table));
  return found;
}

void VersionRuntime::Install(std::optional<Table> table) {
  isMD5ResAvailable_ = table.has_value();
  if (table) dictMD5_ = std::move(*table);
}

// The routines are named, since a lambda among the temporaries of a co_await is not safe with every
// compiler.
Routine VersionRuntime::LoadResIndexOnWorker() {
  const auto table = std::make_shared<std::optional<Table>>();
  if (Files::IsPlainFile(LocalIndexPath())) {
    Routine reading = ReadOnWorker(
        [path = LocalIndexPath(), bounds = Runtime::Get<DownloadLimits>().LocalIndexBounds(),
         folder = DataFolder::Path()] { return ReadLocalIndex(path, bounds, folder); },
        table);
    co_await reading;
  }
  if (!*table && HasBuiltInIndex()) {
    std::shared_ptr<const Bytes> text;
    try {
      text = std::make_shared<const Bytes>(
          VersionDef::LoadBytesFromStreamingAssets(VersionDef::RES_INDEX_XML));
    } catch (const std::exception& error) {
      LogW::Error("Cannot read the resource index: {0}", error.what());
    }
    if (text) {
      Routine reading = ReadOnWorker(
          [text] {
            return Read([&] { return ResourceIndex::FromText(*text, VersionDef::RES_INDEX_XML); });
          },
          table);
      co_await reading;
    }
  }
  if (Runtime::Find<VersionRuntime>()) {
    Inst().Install(std::move(*table));
  } else {
    Runtime::Provide<VersionRuntime>(std::move(*table));
  }
}

}  // namespace sweetspot
