#include "app/host/options.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/core/text.h"
#include "platform/device/folders.h"

namespace sweetspot {
namespace {

template <class Whole>
Whole ParseWhole(const char* option, const std::string& text, std::optional<Whole> number,
                 Whole least) {
  if (number >= least) return *number;
  throw std::invalid_argument(std::string(option) + ": " + text + " is no whole number from " +
                              std::to_string(least) + " to " +
                              std::to_string(std::numeric_limits<Whole>::max()));
}

// An empty name would quietly stand for the default folder, or for no file at all.
auto IntoPath(const char* option, const char* what, std::string& field) {
  return [option, what, &field](const std::string& text) {
    if (text.empty())
      throw std::invalid_argument(std::string(option) + ": the " + what + " has no name");
    field = text;
  };
}

// The option of `parser` or of one of its subcommands that is called `name` and takes a value.
const CLI::Option* ValueOption(const CLI::App& parser, const std::string& name) {
  if (const CLI::Option* option = parser.get_option_no_throw(name)) {
    return option->get_items_expected_min() > 0 ? option : nullptr;
  }
  for (const CLI::App* command : parser.get_subcommands([](const CLI::App*) { return true; })) {
    if (const CLI::Option* option = ValueOption(*command, name)) return option;
  }
  return nullptr;
}

}  // namespace

void ParseCommandLine(CLI::App& parser, std::span<const char* const> arguments) {
  if (parser.get_name().empty() && !arguments.empty()) parser.name(arguments[0]);
  // CLI::App takes the arguments last first.
  std::vector<std::string> reversed;
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    const std::size_t equals = argument.find('=');
    const std::string name(argument.substr(0, equals));
    const CLI::Option* option = argument.starts_with("--") ? ValueOption(parser, name) : nullptr;
    if (!option) {
      reversed.emplace_back(argument);
      continue;
    }
    reversed.push_back(name);
    if (equals != std::string_view::npos) {
      reversed.emplace_back(argument.substr(equals + 1));
      continue;
    }
    const bool last = at + 1 == arguments.size();
    if (last || std::string_view(arguments[at + 1]).starts_with("--")) {
      throw CLI::ArgumentMismatch(name + ": its " + option->get_type_name() + " is missing" +
                                  (last ? "" : std::string(" before ") + arguments[at + 1]));
    }
    reversed.emplace_back(arguments[++at]);
  }
  std::ranges::reverse(reversed);
  parser.parse(std::move(reversed));
}

std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& help) {
  Options options{.packageFolder = PackageBesideProgram(), .seed = std::random_device()()};
  CLI::App parser("Sweet Spot: tap to swing.", "sweetspot");
  const auto add = [&](const char* name, const char* value, const char* about, auto&& store) {
    parser.add_option_function<std::string>(name, store, about)->type_name(value);
  };
  const auto into = [](std::string& field) { return [&](const auto& text) { field = text; }; };

  add("--data-dir", "DIR", "Where progress is kept (default: sweetspot in the XDG data folder)",
      IntoPath("--data-dir", "folder", options.dataFolder));
  add("--package", "DIR", "The application package (default: the one built with the program)",
      IntoPath("--package", "folder", options.packageFolder));
  add("--size", "WxH", "The window's size (default: 640x960)",
      [&](const auto& text) { options.screen = ScreenSize::Parse(text); });
  add("--seed", "N", "The seed of all chance (default: a new one each run)", [&](const auto& text) {
    options.seed = ParseWhole("--seed", text, ParseUint64(text), std::uint64_t{0});
  });
  add("--scene", "NAME", "The scene to open (default: Game)", into(options.scene));
  parser.add_flag("--headless", options.headless, "No window and no sound; as fast as it can");
  add("--frames", "N", "Quit after N steps of 1/60 s", [&](const auto& text) {
    options.frames = ParseWhole("--frames", text, ParseInt64(text), std::int64_t{1});
  });
  add("--screenshot", "FILE.png", "Write the last frame",
      IntoPath("--screenshot", "file", options.screenshot));
  add("--update-root", "URL", "The update server that the scene VersionTest asks",
      into(options.updateRoot));

  try {
    ParseCommandLine(parser, arguments);
  } catch (const CLI::CallForHelp&) {
    help << parser.help();
    return std::nullopt;
  }
  if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
  return options;
}

}  // namespace sweetspot
