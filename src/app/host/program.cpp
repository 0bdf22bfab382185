#include "app/host/program.h"

#include <filesystem>
#include <thread>

#include "app/host/host_loop.h"
#include "app/host/session.h"
#include "game/table_checks.h"
#include "platform/core/text.h"
#include "platform/device/folders.h"
#include "platform/device/gl_window.h"
#include "platform/device/image_codec.h"
#include "platform/device/quit_signals.h"
#include "platform/device/window_device.h"
#include "platform/io/files.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

// The package as the game reads it: the tables in Setting/, each model in a bundle of its own.
TableSource PackageTables(const fs::path& assets) {
  const fs::path tables = assets / "Setting";
  const fs::path bundles = assets / "Bundles/Android";
  return {.tableFolder = tables,
          .modelFolder = bundles,
          .read =
              [tables](const std::string& name) {
                const fs::path path = tables / name;
                if (!Files::Exists(path)) throw TableFault(path, "", "there is no such file");
                return Files::ReadText(path);
              },
          .has =
              [bundles](std::string_view loadPath) {
                return Files::Exists(bundles / (ToLower(loadPath) + ".bytes"));
              }};
}

// The built-in tables are checked as the packer checks them, before anything reads or writes the
// player's files: a damaged package would otherwise hang the game, or save a record made of its
// fallbacks.
void CheckBuiltInTables(const Options& options) {
  RequirePackage(options.packageFolder);
  try {
    CheckTables(PackageTables(fs::path(options.packageFolder) / "assets"));
  } catch (const std::exception& fault) {
    if (!options.headless) ShowFaultBox("Sweet Spot", fault.what());
    throw;
  }
}

class ProcessHost : public Host {
 public:
  void Poll() override {
    if (signals_.Arrived()) Runtime::Get<Device>().RequestQuit();
  }
  virtual Bitmap Picture() = 0;

 private:
  QuitSignals signals_;
};

// Its time passes only by sleeping, which takes none.
class HeadlessHost final : public ProcessHost {
 public:
  Seconds Now() override { return now_; }
  void Sleep(Seconds time) override { now_ += time; }
  void Draw() override {}
  Bitmap Picture() override { return Screenshot::Take(); }

 private:
  Seconds now_{0};
};

class WindowHost final : public ProcessHost {
 public:
  explicit WindowHost(WindowDevice& device) : device_(device) {}

  Seconds Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
  void Sleep(Seconds time) override { std::this_thread::sleep_for(time); }
  void Poll() override {
    ProcessHost::Poll();
    device_.PollEvents();
  }
  void Draw() override {
    renderer_.Draw(device_.Screen());
    device_.Window().Present();
  }
  Bitmap Picture() override { return renderer_.Picture(device_.Screen()); }

 private:
  WindowDevice& device_;
  Renderer renderer_;
};

std::unique_ptr<ProcessHost> HostFor(Device& device) {
  if (auto* window = dynamic_cast<WindowDevice*>(&device)) {
    return std::make_unique<WindowHost>(*window);
  }
  return std::make_unique<HeadlessHost>();
}

}  // namespace

int RunProgram(const Options& options) {
  CheckBuiltInTables(options);
  Session session(options);
  Device& device = Runtime::Get<Device>();
  const auto host = HostFor(device);
  session.Start();
  RunLoop(*host, device, options.frames);
  if (!options.screenshot.empty()) SavePng(host->Picture(), options.screenshot);
  device.AnnounceQuit();
  return device.ExitCode();
}

}  // namespace sweetspot
