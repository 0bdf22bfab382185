/*
 * Passes module messages through switches to the engine's log and to per-module buffers, and
 * follows the engine's log to fill the on-screen list and the file. A message for screen or file
 * thus goes out through EngineLog and comes back in OnEngineLine. That may happen on any thread,
 * so the lines wait behind the mutex until the Update step reports their number. Init has to run
 * before lines are collected.
 */
#include "framework/debug_log/debug_log.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <future>
#include <thread>

#include "framework/debug_log/log_file.h"
#include "framework/timing/driver_object.h"
#include "platform/core/loop.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/scene/component.h"

namespace sweetspot {
namespace {

constexpr int kKeptFiles = 5;
constexpr char kOwnModule[] = "Log";

std::string StampedPath(const std::string& name) {
  return fmt::format("{0}{1}{2:%Y-%m-%d %H-%M-%S}Z", DebugLog::Folder(), name,
                     fmt::localtime(std::time(nullptr)));
}

// Sorted, which puts the files of one name in the order of their times.
std::vector<std::string> FileNames() {
  // The directory iterator gives no fixed order, so the sort below is what makes "the last five"
  // meaningful.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DebugLog::Folder())) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

void DeleteOldFiles() {
  const std::vector<std::string> names = FileNames();
  // The signed size matters: with 3 files the bound is -2 and nothing is deleted, where an
  // unsigned one would wrap. With 7 files, indexes 0 and 1 go.
  for (int i = 0; i < std::ssize(names) - kKeptFiles; ++i) {
    std::filesystem::remove(DebugLog::Folder() + names[i]);
  }
}

}  // namespace

void DebugLog::Init(std::function<void(int)> showLines) {
  // Ends the hooks of an earlier Init, which would otherwise store every line twice.
  hooks_.DisposeAllDisposables();
  DeleteOldFiles();
  filePath_ = StampedPath("ZuZazLogFile.txt");
  Files::Append(filePath_, {});
  showLines_ = std::move(showLines);
  // The file is not among the targets, so it gets no lines until SetTarget turns eFile on.
  targets_ = {OutputTarget::eConsole, OutputTarget::eUI};
  for (const auto level : {OutputLevel::eLog, OutputLevel::eLogWaning, OutputLevel::eLogError}) {
    SetLevel(level, true);
  }
  Log::AddLogCallback([this](std::string_view line, LogLevel) {
    OnEngineLine(line);
  }).DisposeTo(hooks_);
  Loop::Attach(Phase::Update, [this] { ShowNewLines(); }).DisposeTo(hooks_);
}

void DebugLog::SetTarget(OutputTarget target, bool on) {
  const std::scoped_lock lock(mutex_);
  targets_.erase(target);
  if (on) targets_.insert(target);
}

void DebugLog::Log(const std::string& module, std::string_view message) {
  Write(OutputLevel::eLog, LogChannel::Plain, module, fmt::format("common : {0}", message));
}

void DebugLog::LogWarning(const std::string& module, std::string_view message) {
  Write(OutputLevel::eLogWaning, LogChannel::Warning, module,
        fmt::format("warning : {0}", message));
}

void DebugLog::LogError(const std::string& module, std::string_view message) {
  Write(OutputLevel::eLogError, LogChannel::Error, module, fmt::format("error : {0}", message));
}

std::string DebugLog::Line(int index) const {
  const std::scoped_lock lock(mutex_);
  return index >= 0 && index < std::ssize(lines_) ? lines_[index] : "";
}

void DebugLog::OutputBufferToFile(const std::string& module, const std::string& fileName) {
  // The buffer is not cleared, so a second call writes the same text again, followed by what is
  // new.
  Files::Append(StampedPath(fileName), AsBytes(GetBuffer(module)));
}

std::string DebugLog::Folder() {
  const std::string folder = Runtime::Get<Device>().PersistentDataFolder() + "/Log/";
  Files::CreateFolders(folder);
  return folder;
}

void DebugLog::UploadFiles(const std::string& playerID) {
  if (playerID.empty()) {
    LogError(kOwnModule, "上传日志玩家id不能为空");
    return;
  }
  if (!uploader_) uploader_ = CreateDriverObject("DebugLog");
  for (const std::string& name : FileNames()) uploader_->StartRoutine(Upload(playerID, name));
}

void DebugLog::Write(OutputLevel level, LogChannel channel, const std::string& module,
                     std::string line) {
  // An unknown module gets an entry here that is switched off, so its messages are dropped until
  // SetModule turns it on.
  Module& source = modules_[module];
  if (!enabled_ || !levels_[level] || !source.isOn) return;
  // IsOn has released the mutex by now. It must, because this write calls OnEngineLine on the same
  // thread, which locks it again.
  if (IsOn(OutputTarget::eConsole)) EngineLog::Write(channel, line);
  if (IsOn(OutputTarget::eBuffer) && source.isBuffered) source.buffer += line + "\n";
}

bool DebugLog::IsOn(OutputTarget target) const {
  const std::scoped_lock lock(mutex_);
  return targets_.contains(target);
}

void DebugLog::OnEngineLine(std::string_view line) {
  const std::scoped_lock lock(mutex_);
  if (std::ssize(lines_) >= kMostLines) lines_.clear();
  lines_.emplace_back(line);
  hasNewLines_ = true;
  if (targets_.contains(OutputTarget::eFile))
    Files::Append(filePath_, AsBytes(lines_.back() + "\n"));
}

// The list is part of the scene, which the thread that wrote a line may not touch.
void DebugLog::ShowNewLines() {
  std::unique_lock lock(mutex_);
  if (!std::exchange(hasNewLines_, false) || !showLines_) return;
  const int count = static_cast<int>(lines_.size());
  // Unlocked first, since the callback may call Line, which takes the same mutex.
  lock.unlock();
  showLines_(count);
}

Routine DebugLog::Upload(std::string playerID, std::string fileName) {
  // The folder is looked up here and not on the worker, as it comes from the Runtime. The
  // parameters are copies because the routine outlives the call.
  const auto post = [url = uploadUrl, path = Folder() + fileName, playerID,
                     fileName](std::stop_token stop) {
    Http::PostForm({.url = url, .stop = stop},
                   {{"playerID", ToBytes(playerID)}, {fileName, Files::Read(path), fileName}});
  };
  std::packaged_task<void(std::stop_token)> task(post);
  std::future<void> outcome = task.get_future();
  // The jthread hands its stop token to the task. If the routine is destroyed while it waits, the
  // thread's destructor requests a stop and joins.
  const std::jthread worker(std::move(task));
  while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await NextFrame();
  }
  try {
    // Rethrows what the post threw on the worker.
    outcome.get();
    Log(kOwnModule, "日志上传成功FileName:" + fileName);
  } catch (const std::exception& error) {
    LogError(kOwnModule,
             fmt::format("日志上传错误FileName:{0} , Error:{1}", fileName, error.what()));
  }
}

}  // namespace sweetspot
