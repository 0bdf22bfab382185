#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/engine_log.h"
#include "platform/scene/component.h"

namespace sweetspot {

enum class OutputTarget { eNone, eConsole, eUI, eFile, eBuffer };
enum class OutputLevel { eNone, eLog, eLogWaning, eLogError };

// A log for hunting faults on a phone, with a switch for each module. The game never starts it. Its
// operations are for the main thread; the engine's lines may come from any.
class DebugLog : public Singleton<DebugLog> {
 public:
  static constexpr int kMostLines = 1000;

  // Deletes all but the last five files, begins a new one and follows the engine's log from now on.
  // `showLines` is told their number in each step that has added some. Console, screen and all
  // levels are then on; the master switch stays as it is.
  void Init(std::function<void(int count)> showLines = {});
  void OnShutdown() { hooks_.DisposeAllDisposables(); }

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void SetTarget(OutputTarget target, bool on);
  void SetLevel(OutputLevel level, bool on) { levels_[level] = on; }
  void SetModule(const std::string& module, bool on) { modules_[module].isOn = on; }
  void SetModuleBuffer(const std::string& module, bool on) { modules_[module].isBuffered = on; }

  // These pass only when the master switch, the level and the module are all on.
  void Log(const std::string& module, std::string_view message);
  void LogWarning(const std::string& module, std::string_view message);
  void LogError(const std::string& module, std::string_view message);

  // A line of the on-screen log; empty when there is no such line any more.
  std::string Line(int index) const;

  std::string GetBuffer(const std::string& module) { return modules_[module].buffer; }
  void ClearBuffer(const std::string& module) { modules_[module].buffer.clear(); }
  // To a file of the log folder, whose name is followed by the time.
  void OutputBufferToFile(const std::string& module, const std::string& fileName);
  // Ends in "/", and is made if it is missing.
  static std::string Folder();

  // Posts each file of the log folder to `uploadUrl` in the background. The module "Log" reports.
  void UploadFiles(const std::string& playerID);

  std::string uploadUrl;

 private:
  struct Module {
    bool isOn = false;
    bool isBuffered = false;
    std::string buffer;
  };

  void Write(OutputLevel level, LogChannel channel, const std::string& module, std::string line);
  bool IsOn(OutputTarget target) const;
  void OnEngineLine(std::string_view line);
  void ShowNewLines();
  Routine Upload(std::string playerID, std::string fileName);

  bool enabled_ = false;
  std::map<OutputLevel, bool> levels_;
  std::map<std::string, Module> modules_;
  std::function<void(int)> showLines_;
  Handle<Component> uploader_;

  // Guards the four members below it.
  mutable std::mutex mutex_;
  std::set<OutputTarget> targets_;
  std::vector<std::string> lines_;
  bool hasNewLines_ = false;
  std::string filePath_;

  Disposables hooks_;
};

}  // namespace sweetspot
