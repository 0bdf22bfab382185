#include "app/host/program.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/host/host_loop.h"
#include "app/host/session.h"
#include "game/table_checks.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/device/folders.h"
#include "platform/device/gl_window.h"
#include "platform/device/image_codec.h"
#include "platform/device/quit_signals.h"
#include "platform/device/window_device.h"
#include "platform/io/files.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/bundle_check.h"
#include "platform/scene/assets/package_layout.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/building/description.h"
#include "platform/widgets/font.h"
#include "platform/widgets/widget_factory.h"
#include "platform/widgets/widget_package.h"
#include "ui/bindings/binders.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

// The package as the game reads it: the tables in Setting/, each model in a bundle of its own.
TableSource PackageTables(const fs::path& assets) {
  const fs::path tables = assets / "Setting";
  const fs::path bundles = assets / PackageLayout::BundleFolder();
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
                return Files::Exists(bundles / PackageLayout::BundleOf(loadPath));
              },
          .bundle =
              [bundles](std::string_view loadPath) {
                return Files::Read(bundles / PackageLayout::BundleOf(loadPath));
              }};
}

// Reads the file whole and checks it, its fault named after it.
template <class Check>
auto CheckFile(const fs::path& file, Check check) {
  if (!Files::Exists(file)) throw PackageFault(file.string() + ": there is no such file");
  try {
    return check(Files::Read(file));
  } catch (const std::runtime_error& fault) {
    throw PackageFault(fmt::format("{}: {}", file.string(), fault.what()));
  }
}

// A bundle calls itself by its path in the folder.
std::optional<ManifestData> CheckBundleFile(const fs::path& folder, const std::string& bundle,
                                            std::string_view asset) {
  return CheckFile(folder / bundle,
                   [&](const Bytes& bytes) { return CheckBundle(bytes, bundle, asset); });
}

// The manifest names every bundle of the package, and each is read whole, one at a time.
void CheckBundles(const fs::path& assets) {
  const fs::path folder = assets / PackageLayout::BundleFolder();
  const std::string manifestBundle(PackageLayout::kPlatform);
  const std::optional<ManifestData> manifest =
      CheckBundleFile(folder, manifestBundle, PackageLayout::kManifestAsset);
  if (!manifest) throw PackageFault((folder / manifestBundle).string() + ": it is no manifest");
  for (const auto& [bundle, needs] : manifest->dependencies) {
    CheckBundleFile(folder, bundle, PackageLayout::AssetOf(bundle));
  }
  CheckBundleFile(assets, std::string(BuiltIn::kBundleFile), "");
}

// Text is set in these, and a damaged one would leave the screens without it.
void CheckFonts(const fs::path& assets) {
  for (const std::string_view font : {Font::kFirst, Font::kFallback}) {
    CheckFile(assets / PackageLayout::kFontsFolder / font,
              [](const Bytes& bytes) { Font::CheckFile(bytes); });
  }
}

// Each atlas page that the descriptor names is a picture of the package of the size that it gives,
// which the pictures are cut from.
void CheckAtlases(const fs::path& assets, const WidgetPackage& package) {
  const nlohmann::ordered_json& sizes = package.Descriptor().at("atlases");
  for (std::size_t page = 0; const std::string& file : package.Files()) {
    const std::string place = fmt::format("$.atlases[{}]", page);
    const Vec2 size(sizes.at(page).at(0).get<float>(), sizes.at(page).at(1).get<float>());
    ++page;
    const std::string bundle = PackageLayout::BundleOf(file);
    const fs::path path = assets / PackageLayout::BundleFolder() / bundle;
    if (!Files::Exists(path)) {
      throw ScreenFault("", place, fmt::format("the package has no atlas page {}", bundle));
    }
    const StoredBundle stored = StoredBundle::Read(Files::Read(path));
    const auto found = stored.assets.find(PackageLayout::AssetOf(bundle));
    const AssetData data = found == stored.assets.end() ? AssetData() : DecodeAsset(found->second);
    const auto* picture = std::get_if<TextureData>(&data);
    if (!picture) throw ScreenFault("", place, fmt::format("{} holds no picture", bundle));
    if (Vec2(picture->width, picture->height) != size) {
      throw ScreenFault("", place,
                        fmt::format("the atlas page {} is {} x {} pixels, not {} x {}", bundle,
                                    picture->width, picture->height, size.x, size.y));
    }
  }
}

// The UI packages are built whole, in a Runtime of their own, as the game will make their
// components, so that one that does not fit the game's classes stops the start rather than leaving
// the screens black. Their bundles have been checked by then, and each atlas page is found to be
// there with the size that the descriptor gives it.
void CheckUIPackages(const fs::path& assets) {
  const Runtime trial;
  for (const std::string_view name : {TypeFUIPackage::Loading, TypeFUIPackage::Common}) {
    const std::string path = fmt::format("FUI/{}", name);
    const std::string bundle = PackageLayout::BundleOf(path + "_fui.bytes");
    const std::string asset = PackageLayout::AssetOf(bundle);
    CheckFile(assets / PackageLayout::BundleFolder() / bundle, [&](const Bytes& bytes) {
      const StoredBundle stored = StoredBundle::Read(bytes);
      const auto found = stored.assets.find(asset);
      if (found == stored.assets.end()) {
        throw std::runtime_error(fmt::format("the bundle holds no {}", asset));
      }
      const AssetData data = DecodeAsset(found->second);
      const auto* descriptor = std::get_if<Bytes>(&data);
      if (!descriptor) throw std::runtime_error(fmt::format("the asset {} is no text", asset));
      try {
        WidgetPackage::CheckDescriptor(*descriptor);
        WidgetPackage& package = WidgetFactory::Inst().AddPackage(
            path, [&](const std::string&, const std::string& extension) {
              if (extension == ".bytes") return PackageFile(*descriptor);
              return PackageFile(std::make_shared<const Texture>(TextureData{}));
            });
        CheckAtlases(assets, package);
        TryAsTheGameMakesIt(package);
      } catch (const ScreenFault& fault) {
        // A fault that is no component's is placed in the descriptor, by the asset's name.
        if (!fault.component.empty()) throw;
        throw ScreenFault(asset, fault.place, fault.problem);
      }
    });
  }
}

}  // namespace

void CheckBuiltInPackage(const std::string& packageFolder) {
  RequirePackage(packageFolder);
  const fs::path assets = fs::path(packageFolder) / "assets";
  // The tables' check reads the stadium models, whose bundles are whole by then.
  CheckBundles(assets);
  try {
    CheckTables(PackageTables(assets));
  } catch (const std::exception& fault) {
    throw PackageFault(fault.what());
  }
  CheckFonts(assets);
  CheckUIPackages(assets);
}

namespace {

// The last frame is written after the whole run, so a file that could not be written is refused
// before the run starts, and nothing is made to find that out.
void RequireWritableFile(const std::string& option, const std::string& file) {
  const auto refuse = [&](const std::string& where, const char* reason) {
    throw std::runtime_error(fmt::format("{}: {}: {}", option, where, reason));
  };
  const fs::path path = fs::absolute(file);
  std::error_code unknown;
  if (fs::is_directory(path, unknown)) refuse(file, "it is a folder");
  RequireWritableFolder(option, path.parent_path().string());
  if (fs::exists(path, unknown) && access(path.c_str(), W_OK) != 0) {
    refuse(file, "it cannot be written");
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

// A bundle that turns out damaged only once the game is running ends the run in failure, told as a
// damaged package is at the start. Only the first is told: the run ends after its step.
void EndRunOnDamage(const Options& options) {
  const fs::path assets = fs::path(options.packageFolder) / "assets";
  BundleDamage::SetHandler([assets, window = !options.headless, told = false](
                               const std::string& bundle, const std::string& problem) mutable {
    if (std::exchange(told, true)) return;
    const fs::path file = bundle == BuiltIn::kBundleFile
                              ? assets / bundle
                              : assets / PackageLayout::BundleFolder() / bundle;
    ReportFault(PackageFault(fmt::format("{}: {}", file.string(), problem)), window);
    Runtime::Get<Device>().RequestQuit(EXIT_FAILURE);
  });
}

std::unique_ptr<ProcessHost> HostFor(Device& device) {
  if (auto* window = dynamic_cast<WindowDevice*>(&device)) {
    return std::make_unique<WindowHost>(*window);
  }
  return std::make_unique<HeadlessHost>();
}

}  // namespace

int RunProgram(const Options& options) {
  if (!options.screenshot.empty()) RequireWritableFile("--screenshot", options.screenshot);
  CheckBuiltInPackage(options.packageFolder);
  Session session(options);
  EndRunOnDamage(options);
  Device& device = Runtime::Get<Device>();
  const auto host = HostFor(device);
  session.Start();
  RunLoop(*host, device, options.frames);
  if (!options.screenshot.empty()) SavePng(host->Picture(), options.screenshot);
  device.AnnounceQuit();
  return device.ExitCode();
}

void ReportFault(const std::exception& fault, bool window, std::ostream& errors,
                 const std::function<bool(const std::string& message)>& showBox) {
  errors << "sweetspot: " << fault.what();
  // Only a window needs a display.
  if (dynamic_cast<const NoDisplay*>(&fault)) errors << "; --headless runs without one";
  errors << std::endl;
  if (window && dynamic_cast<const PackageFault*>(&fault) && !showBox(fault.what())) {
    errors << "sweetspot: the message box cannot be shown on this desktop" << std::endl;
  }
}

void ReportFault(const std::exception& fault, bool window) {
  ReportFault(fault, window, std::cerr,
              [](const std::string& message) { return ShowFaultBox("Sweet Spot", message); });
}

}  // namespace sweetspot
