#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace sweetspot {

// An update server of the tests' own in a process of its own, so that only the client's writes
// count. It must be started before the bench starts a thread, since it forks.
struct Resource {
  std::string file;
  std::string content;
  std::string md5;

  std::string Name() const { return file + "_" + md5; }
  std::string Entry() const;
};

// Small files of made-up content, their names numbered.
struct ResourceSet {
  int files = 0;
  std::string prefix;
  std::string suffix;

  Resource At(int i) const;
  std::string Index() const;
};

class UpdateServer {
 public:
  // Serves a version file with a newer resource version, the index of the set, and its files.
  explicit UpdateServer(ResourceSet set);
  ~UpdateServer();
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  const std::string& Url() const { return url_; }
  const ResourceSet& Set() const { return set_; }

 private:
  ResourceSet set_;
  int pid_ = -1;
  std::string url_;
};

struct UpdateCost {
  int files = 0;
  // The check and the update, with the loop stepped as fast as it can.
  double seconds = 0;
  // The same files fetched one after another by the same HTTP client, outside the update.
  double plainSeconds = 0;
  // What the process wrote while it checked and updated: files, log lines and requests.
  std::int64_t bytesWritten = 0;
  std::int64_t payloadBytes = 0;
  std::int64_t finalIndexBytes = 0;
  double longestStepSeconds = 0;
  std::int64_t steps = 0;
};

struct CheckCost {
  int entries = 0;
  double longestStepSeconds = 0;
  std::int64_t steps = 0;
};

struct HealCost {
  int files = 0;
  // Of the check and the update, with a rest after each.
  std::int64_t steps = 0;
  double longestStepSeconds = 0;
};

UpdateCost MeasureUpdate(const UpdateServer& server);
// A check and an update on a device whose files all lie in place, though no index lists them, as
// after its index was lost: the update enters them without fetching one. Each step is followed by
// a rest, as the rest of a frame would take it.
HealCost MeasureHeal(const UpdateServer& server, std::chrono::milliseconds rest);
// A first check on a device whose built-in index and files are those of the server, which has a
// newer resource version: every entry is compared and found present.
CheckCost MeasureCheck(const UpdateServer& server);

}  // namespace sweetspot
