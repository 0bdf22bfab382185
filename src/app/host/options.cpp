#include "app/host/options.h"

#include <random>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/core/text.h"
#include "platform/device/folders.h"

namespace sweetspot {
namespace {

std::int64_t ParseCount(const std::string& option, const std::string& text, int least) {
  const auto count = ParseInt64(text);
  if (count >= least) return *count;
  throw std::invalid_argument(option + ": " + text + " is no whole number from " +
                              std::to_string(least) + " up");
}

// An empty name would quietly stand for the default folder.
auto IntoFolder(const char* option, std::string& field) {
  return [option, &field](const std::string& text) {
    if (text.empty()) throw std::invalid_argument(std::string(option) + ": the folder has no name");
    field = text;
  };
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& help) {
  Options options{.packageFolder = PackageBesideProgram(), .seed = std::random_device()()};
  CLI::App parser("Sweet Spot: tap to swing.", "sweetspot");
  const auto add = [&](const char* name, const char* value, const char* about, auto&& store) {
    parser.add_option_function<std::string>(name, store, about)->type_name(value);
  };
  const auto into = [](std::string& field) { return [&](const auto& text) { field = text; }; };

  add("--data-dir", "DIR", "Where progress is kept (default: sweetspot in the XDG data folder)",
      IntoFolder("--data-dir", options.dataFolder));
  add("--package", "DIR", "The application package (default: the one built with the program)",
      IntoFolder("--package", options.packageFolder));
  add("--size", "WxH", "The window's size (default: 640x960)",
      [&](const auto& text) { options.screen = ScreenSize::Parse(text); });
  add("--seed", "N", "The seed of all chance (default: a new one each run)",
      [&](const auto& text) { options.seed = ParseCount("--seed", text, 0); });
  add("--scene", "NAME", "The scene to open (default: Game)", into(options.scene));
  parser.add_flag("--headless", options.headless, "No window and no sound; as fast as it can");
  add("--frames", "N", "Quit after N steps of 1/60 s",
      [&](const auto& text) { options.frames = ParseCount("--frames", text, 1); });
  add("--screenshot", "FILE.png", "Write the last frame", into(options.screenshot));
  add("--update-root", "URL", "The update server that the scene VersionTest asks",
      into(options.updateRoot));

  try {
    parser.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    help << parser.help();
    return std::nullopt;
  }
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  return options;
}

}  // namespace sweetspot
