/*
 * Checks two loggers against real files: the static one with its daily file and callbacks, and the
 * singleton with its module switches, screen lines, buffers and uploads. Engine lines can reach
 * either, also from other threads. The fixture reads the log folder back in name order and steps
 * through uploads until their results appear in the buffer.
 */
#include "framework/debug_log/debug_log.h"

#include <gmock/gmock.h>

#include <thread>

#include "framework/debug_log/log_file.h"
#include "platform/io/files.h"
#include "support/own_package_test.h"
#include "support/throws.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Logs : public OwnPackageTest {
 protected:
  void SwitchOn(const std::string& module) {
    log.SetEnabled(true);
    log.SetTarget(OutputTarget::eBuffer, true);
    log.SetModule(module, true);
    log.SetModuleBuffer(module, true);
  }

  // The contents of the log folder's files, in the order of their names.
  std::vector<std::string> FolderContents() const {
    // Directory order is unspecified, so the set sorts the paths.
    const std::set<std::filesystem::path> files(
        std::filesystem::directory_iterator(dataFolder / "Log"), {});
    std::vector<std::string> contents;
    for (const auto& file : files) contents.push_back(Files::ReadText(file));
    return contents;
  }

  std::string ReportOfUpload(int lines) {
    // Each finished file adds a line to this buffer, so newlines are counted. The module's buffer
    // must be on, and lines must not exceed the number of files, or the loop does not end.
    log.ClearBuffer("Log");
    log.UploadFiles("p7");
    while (std::ranges::count(log.GetBuffer("Log"), '\n') < lines) Step();
    return log.GetBuffer("Log");
  }

  DebugLog& log = DebugLog::Inst();
};

TEST_F(Logs, TheDailyFileTakesTheEnginesLinesWhileItIsOn) {
  Log::SetIsLogFile(true);
  // Switching on twice must not write twice: kept is in the file once.
  Log::SetIsLogFile(true);
  std::thread([] { EngineLog::Info("kept"); }).join();
  Log::SetIsLogFile(false);
  EngineLog::Info("lost");
  Log::LogToFile("by hand");
  EXPECT_THAT([] { Log::LogToFile("anew", false); }, ThrowsWith("exists already"));
  EXPECT_EQ(Files::ReadText(Log::GetLogPath()), "kept\n\nby hand");
  EXPECT_THAT(Log::GetLogPath(), testing::ContainsRegex("/logs/game_[0-9]+_[0-9]+_[0-9]+\\.log$"));
}

TEST_F(Logs, ACallbackThatThrowsStopsNeitherTheWriterNorOtherCallbacks) {
  // A plain file where the folder belongs makes writing the daily file fail.
  Write(dataFolder / "logs", "a file in the folder's way");
  EXPECT_THAT([] { Log::LogToFile("x"); }, ThrowsWith("LogFileError: x, "));
  Log::SetIsLogFile(true);
  std::vector<LogLevel> levels;
  const auto callback = Log::AddLogCallback([&](auto, LogLevel level) { levels.push_back(level); });
  for (const auto channel : {LogChannel::Warning, LogChannel::Error, LogChannel::Exception}) {
    EngineLog::Write(channel, "line");
  }
  // The recording callback still gets all three lines, with the exception arriving as Info.
  EXPECT_THAT(levels, ElementsAre(LogLevel::Warning, LogLevel::Error, LogLevel::Info));
  EXPECT_EQ(errors.Take("line"), 2);
}

TEST_F(Logs, SeveralValuesMakeOneLine) {
  log.Init();
  Log::SetLevel(LogLevel::Info);
  Log::Logs("{gold}", 3, true);
  // The level is static, so it is put back for later tests.
  Log::SetLevel(LogLevel::Error);
  EXPECT_THAT(log.Line(0), HasSubstr("]{gold}, 3, true\n"));
}

TEST_F(Logs, AMessageNeedsTheMasterSwitchItsLevelAndItsModule) {
  log.Init();
  log.SetModule("Net", true);
  log.Log("Net", "master is off");
  SwitchOn("Net");
  log.SetLevel(OutputLevel::eLogError, false);
  log.LogError("Net", "level is off");
  log.Log("Shop", "module is off");
  log.LogWarning("Net", "slow");
  // With the console target off, quiet misses the screen but still enters the module's buffer.
  log.SetTarget(OutputTarget::eConsole, false);
  log.Log("Net", "quiet");
  EXPECT_EQ(log.Line(0) + log.Line(1), "warning : slow");

  log.OutputBufferToFile("Net", "Net.txt");
  // The empty entry is the file Init opened, which gets nothing while the file target is off.
  EXPECT_THAT(FolderContents(), ElementsAre("warning : slow\ncommon : quiet\n", ""));
}

TEST_F(Logs, StartingKeepsFiveOldFilesAndTheScreenHoldsAThousandLines) {
  for (const std::string name : {"1", "2", "3", "4", "5", "6", "7"})
    Write(dataFolder / "Log" / name, name);
  std::vector<int> shown;
  log.Init([&](int count) { shown.push_back(count); });
  for (int i = 0; i < DebugLog::kMostLines; ++i) EngineLog::Info("");
  Step(2);
  log.SetTarget(OutputTarget::eFile, true);
  std::thread([] { EngineLog::Info("one more"); }).join();
  Step();
  // The thousand lines are reported together, and the line after them starts the screen afresh at
  // 1.
  EXPECT_THAT(shown, ElementsAre(1000, 1));
  EXPECT_THAT(FolderContents(), ElementsAre("3", "4", "5", "6", "7", "one more\n"));
}

TEST_F(Logs, EachFileIsUploadedAsAForm) {
  WebServer server;
  server.Serve("/logs", {});
  Write(dataFolder / "Log/a.txt", "first");
  log.Init();
  SwitchOn("Log");
  log.UploadFiles("");
  EXPECT_EQ(errors.Take("error : 上传日志玩家id不能为空"), 1);

  log.uploadUrl = server.Url("/logs");
  // Two results are awaited because Init's own log file is uploaded besides a.txt.
  EXPECT_THAT(ReportOfUpload(2), HasSubstr("日志上传成功FileName:a.txt"));
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2);
  // The uploads may arrive in either order, so the form is picked by its field.
  auto& form = requests[requests[0].form.contains("a.txt") ? 0 : 1].form;
  EXPECT_EQ(form["playerID"].content, "p7");
  EXPECT_EQ(form["a.txt"].fileName + " " + form["a.txt"].content, "a.txt first");

  log.uploadUrl = server.Url("/nowhere");
  EXPECT_THAT(ReportOfUpload(2), HasSubstr("日志上传错误FileName:a.txt , Error:"));
  EXPECT_EQ(errors.Take("日志上传错误"), 2);
}

}  // namespace
}  // namespace sweetspot
