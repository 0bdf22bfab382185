#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "hotupdate/c_version.h"
#include "hotupdate/check/resource_index.h"

namespace sweetspot {

enum class EClientStatus { Checking, OK, NeedNewClient, NeedResources, Error };

constexpr const char* NameOf(EClientStatus status) {
  constexpr std::array kNames{"Checking", "OK", "NeedNewClient", "NeedResources", "Error"};
  return kNames.at(static_cast<std::size_t>(status));
}

// What a check has found, and how far the download has come.
struct VOUpgrade {
  std::string notice;
  EClientStatus status = EClientStatus::Checking;
  // Where the new client is to be had; set with NeedNewClient.
  std::string clientUrl;
  std::string clientMD5;
  // The files to download, and the sum of their sizes.
  std::vector<ResEntry> diffResEle;
  std::int64_t downloadSize = 0;
  int downloadFileNum = 0;
  std::string currentFileName;
  std::int64_t currentFileTotalSize = 0;
  // Written by the download's thread. It includes a resumed part.
  std::atomic<std::int64_t> currentFileDownloadedSize = 0;
  CVersion lowestAppVersion;
};

}  // namespace sweetspot
