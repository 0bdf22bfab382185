/*
 * Holds the state that all kinds of device share and reports its changes as events. Touches wait
 * in a queue until the input phase, while changes of size and pause are raised at once, and only
 * when the value differs. Quitting is a flag that the host reads, kept apart from the exit code,
 * so a failure can be noted without stopping the run.
 */
#include "platform/device/device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/engine_log.h"
#include "platform/core/loop.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUniqueIdLength = 32;
constexpr int kLongestSide = 8192;

std::string AbsoluteFolder(const std::string& folder) {
  // Appending "" guarantees one separator at the end, which parent_path then takes off. So
  // "/data/game" and "/data/game/" both come out as "/data/game", not as "/data".
  return (fs::absolute(folder) / "").lexically_normal().parent_path().string();
}

DeviceSetup WithAbsoluteFolders(DeviceSetup setup) {
  setup.persistentDataFolder = AbsoluteFolder(setup.persistentDataFolder);
  setup.packageFolder = AbsoluteFolder(setup.packageFolder);
  return setup;
}

void MakeFolder(const std::string& folder) {
  std::error_code error;
  // A folder that already exists is no error.
  fs::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(fmt::format("Cannot make the folder {}: {}", folder, error.message()));
  }
}

bool IsUniqueId(const std::string& text) {
  return text.size() == kUniqueIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// Not from the game's seeded source: two players with one seed are still two players.
std::string NewUniqueId() {
  std::random_device entropy;
  // Each draw adds eight digits, padded with zeros, so four draws make exactly 32.
  std::string id;
  while (id.size() < kUniqueIdLength) id += fmt::format("{:08x}", entropy());
  return id;
}

}  // namespace

ScreenSize ScreenSize::Parse(std::string_view text) {
  const auto sides = Split(text, 'x');
  const auto isSide = [](const std::string& side) {
    // An empty optional compares as less than any number, so a side that is no number fails the
    // first test.
    return ParseInt(side) >= 1 && ParseInt(side) <= kLongestSide;
  };
  if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1])) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is no size such as 640x960, with sides up to {}", text, kLongestSide));
  }
  return {*ParseInt(sides[0]), *ParseInt(sides[1])};
}

// Members are made in the order of their declaration, so `java_` gets the folder already made
// absolute. `input_` is declared last and so ends first, before the queue that its callback reads
// is gone.
Device::Device(DeviceSetup setup)
    : setup_(WithAbsoluteFolders(std::move(setup))),
      java_(setup_.packageFolder),
      input_(Loop::Attach(Phase::Input, [this] { DeliverTouches(); })) {
  MakeFolder(setup_.persistentDataFolder);
}

const std::string& Device::UniqueId() {
  if (!uniqueId_.empty()) return uniqueId_;
  const std::string file = PersistentDataFolder() + "/device_id";
  // With no file to read, `uniqueId_` stays empty and fails the check below, just as damaged
  // content does.
  std::ifstream(file) >> uniqueId_;
  if (!IsUniqueId(uniqueId_)) {
    uniqueId_ = NewUniqueId();
    // The run goes on with an identifier of its own, but the next one would be another device.
    if (!(std::ofstream(file) << uniqueId_ << std::endl)) {
      EngineLog::Warning("Cannot write " + file);
      SetFailure(EXIT_FAILURE);
    }
  }
  return uniqueId_;
}

std::string Device::TemporaryFolder() const {
  std::string folder = PersistentDataFolder() + "/cache";
  MakeFolder(folder);
  return folder;
}

void Device::SetScreen(ScreenSize size) {
  // The new size is stored before the event, so a listener that asks Screen() gets the same value
  // that it is handed.
  if (std::exchange(setup_.screen, size) != size) Guarded([&] { resized.Raise(size); });
}

void Device::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Guarded([&] { pauseChanged.Raise(paused); });
}

void Device::RequestQuit(int exitCode) {
  quitRequested_ = true;
  SetFailure(exitCode);
}

void Device::SetFailure(int exitCode) {
  // Only the first code other than 0 stays: after 0, 3 and 5 the program exits with 3.
  if (exitCode_ == 0) exitCode_ = exitCode;
}

void Device::AnnounceQuit() {
  if (!std::exchange(quitAnnounced_, true)) Guarded([&] { quitting.Raise(); });
}

void Device::DeliverTouches() {
  // The queue is emptied first, so a touch queued by a listener waits for the next delivery
  // instead of changing the list being walked.
  for (const Touch& touch : std::exchange(touches_, {})) Guarded([&] { touched.Raise(touch); });
}

}  // namespace sweetspot
