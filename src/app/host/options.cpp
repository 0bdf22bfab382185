#include "app/host/options.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/scenes.h"
#include "platform/core/text.h"
#include "platform/device/folders.h"
#include "platform/io/http.h"

namespace sweetspot {
namespace {

// `parser` or the subcommand of it that has the option called `name`.
const CLI::App* OwnerOf(const CLI::App& parser, const std::string& name) {
  if (parser.get_option_no_throw(name)) return &parser;
  for (const CLI::App* command : parser.get_subcommands([](const CLI::App*) { return true; })) {
    if (const CLI::App* owner = OwnerOf(*command, name)) return owner;
  }
  return nullptr;
}

const CLI::Option* FindOption(const CLI::App& parser, const std::string& name) {
  const CLI::App* owner = OwnerOf(parser, name);
  return owner ? owner->get_option_no_throw(name) : nullptr;
}

// A player who writes "-headless" means "--headless", and is told so.
std::string NoSuchOption(const CLI::App& parser, const std::string& name) {
  const std::string doubled = "-" + name;
  const bool twoDashes = !name.starts_with("--") && FindOption(parser, doubled);
  return name + ": there is no such option" + (twoDashes ? ", but there is " + doubled : "");
}

// The first argument that nothing took, after a failed parse; none when all were taken. An option
// is left over where a lone "--" before it made it a plain argument (one of `plain`), or else where
// its subcommand was not given before it.
std::optional<std::string> Untaken(const CLI::App& parser, const std::vector<std::string>& plain) {
  for (const std::string& argument : parser.remaining(true)) {
    if (argument == "--") continue;
    if (argument.starts_with("-") && std::ranges::find(plain, argument) != plain.end()) {
      return argument + ": it comes after --, which ends the options";
    }
    const CLI::App* owner = argument.starts_with("-") ? OwnerOf(parser, argument) : nullptr;
    if (owner && owner != &parser) {
      return argument + ": it is an option of " + owner->get_name() + ", and goes after it";
    }
    const bool commands = !parser.get_subcommands([](const CLI::App*) { return true; }).empty();
    if (commands && parser.get_subcommands().empty()) {
      return argument + ": there is no such subcommand";
    }
    return argument + ": no option takes it";
  }
  return std::nullopt;
}

std::string Shown(const std::string& text) { return '"' + text + '"'; }

// An empty name would quietly stand for the default folder, or for no file at all.
std::string Named(const std::string& text, const char* what) {
  if (text.empty()) throw std::invalid_argument(std::string("the ") + what + " has no name");
  return text;
}

// The data folder is made at the start of the run, and kept as it is where it is there already: a
// read-only one is played on. So a name is refused where nothing could be made: where a file
// stands at it or above it, or where the nearest folder above it that is there cannot be written
// in.
std::string DataFolder(const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  // As the device names the folder that it makes.
  const fs::path folder =
      (fs::absolute(Named(text, "folder")) / "").lexically_normal().parent_path();
  fs::path at = folder;
  while (!fs::exists(fs::symlink_status(at, unknown)) && at != at.parent_path()) {
    at = at.parent_path();
  }
  if (!fs::is_directory(at, unknown)) {
    throw std::invalid_argument(at == folder ? Shown(text) + " is no folder"
                                             : Shown(text) + " cannot be made, since " +
                                                   at.string() + " is no folder");
  }
  if (at != folder && access(at.c_str(), W_OK | X_OK) != 0) {
    throw std::invalid_argument(Shown(text) + " cannot be made, since " + at.string() +
                                " cannot be written in");
  }
  return text;
}

// The address of a server, which the version check puts before its files' names: a scheme that
// the downloads speak, then a host, and no blank anywhere; and the HTTP client must be able to read
// it, or every request of the run would fail.
std::string WebAddress(const std::string& text) {
  const bool blank = std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; });
  const std::string_view host =
      Http::IsWebAddress(text) ? std::string_view(text).substr(text.find("://") + 3) : "";
  if (blank || host.empty() || host.starts_with('/')) {
    throw std::invalid_argument(Shown(text) + " is no http or https address");
  }
  if (std::optional<std::string> fault = Http::AddressFault(text)) {
    fault->front() = static_cast<char>(std::tolower(static_cast<unsigned char>(fault->front())));
    throw std::invalid_argument(Shown(text) +
                                " is no address that the HTTP client can read: " + *fault);
  }
  return text;
}

// The last frame is written as PNG whatever the name, so the name must say so.
std::string PngName(const std::string& text) {
  if (!ToLower(Named(text, "file")).ends_with(".png")) {
    throw std::invalid_argument(Shown(text) + " is no name of a PNG file, which ends in .png");
  }
  return text;
}

// Only a scene that there is, checked with the other options before anything is made.
std::string SceneName(const std::string& text) {
  if (std::ranges::find(kSceneNames, text) != std::end(kSceneNames)) return text;
  std::string names;
  for (const std::string_view name : kSceneNames) {
    names += (names.empty() ? "" : " and ") + std::string(name);
  }
  throw std::invalid_argument(Shown(text) + " is no scene: there are " + names);
}

struct GameOption {
  const char* name;
  const char* value;
  const char* about;
  void (*read)(Options& options, const std::string& text);
};

constexpr GameOption kGameOptions[] = {
    {"--data-dir", "DIR", "Where progress is kept (default: sweetspot in the XDG data folder)",
     [](Options& options, const std::string& text) { options.dataFolder = DataFolder(text); }},
    {"--package", "DIR", "The application package (default: the one built with the program)",
     [](Options& options, const std::string& text) {
       options.packageFolder = Named(text, "folder");
     }},
    {"--size", "WxH", "The window's size (default: 640x960)",
     [](Options& options, const std::string& text) { options.screen = ScreenSize::Parse(text); }},
    {"--seed", "N", "The seed of all chance (default: a new one each run)",
     [](Options& options, const std::string& text) {
       options.seed = ReadWhole(text, std::uint64_t{0});
     }},
    {"--scene", "NAME", "The scene to open (default: Game)",
     [](Options& options, const std::string& text) { options.scene = SceneName(text); }},
    {"--frames", "N", "Quit after N steps of 1/60 s",
     [](Options& options, const std::string& text) {
       options.frames = ReadWhole(text, std::int64_t{1});
     }},
    {"--screenshot", "FILE.png", "Write the last frame",
     [](Options& options, const std::string& text) { options.screenshot = PngName(text); }},
    {"--update-root", "URL", "The update server that the scene VersionTest asks",
     [](Options& options, const std::string& text) { options.updateRoot = WebAddress(text); }},
};

}  // namespace

template <class Whole>
Whole ReadWhole(const std::string& text, Whole least) {
  std::optional<Whole> number;
  if constexpr (std::is_same_v<Whole, int>) number = ParseInt(text);
  if constexpr (std::is_same_v<Whole, std::int64_t>) number = ParseInt64(text);
  if constexpr (std::is_same_v<Whole, std::uint64_t>) number = ParseUint64(text);
  if (number >= least) return *number;
  throw std::invalid_argument(Shown(text) + " is no whole number from " + std::to_string(least) +
                              " to " + std::to_string(std::numeric_limits<Whole>::max()));
}

template int ReadWhole(const std::string& text, int least);
template std::int64_t ReadWhole(const std::string& text, std::int64_t least);
template std::uint64_t ReadWhole(const std::string& text, std::uint64_t least);

void ParseCommandLine(CLI::App& parser, std::span<const char* const> arguments) {
  if (parser.get_name().empty() && !arguments.empty()) parser.name(arguments[0]);
  // CLI::App takes the arguments last first.
  std::vector<std::string> reversed;
  std::unordered_set<const CLI::Option*> given;
  std::vector<std::string> plain;
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "--") {
      reversed.insert(reversed.end(), arguments.begin() + at, arguments.end());
      plain.assign(arguments.begin() + at + 1, arguments.end());
      break;
    }
    if (!argument.starts_with("-")) {
      reversed.emplace_back(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name(argument.substr(0, equals));
    const CLI::Option* option = FindOption(parser, name);
    if (!option) throw CLI::ExtrasError(NoSuchOption(parser, name), CLI::ExitCodes::ExtrasError);
    if (option->get_items_expected_min() == 0) {
      // CLI::App would read "--headless=0" as false, where a flag is set by its name alone.
      if (equals != std::string_view::npos)
        throw CLI::ArgumentMismatch(name + ": it takes no value");
      if (!given.insert(option).second) throw CLI::ArgumentMismatch(name + ": it is given twice");
      reversed.emplace_back(argument);
      continue;
    }
    const bool joined = equals != std::string_view::npos;
    const bool last = at + 1 == arguments.size();
    if (!joined && (last || std::string_view(arguments[at + 1]).starts_with("-"))) {
      std::string missing = name + ": its " + option->get_type_name() + " is missing";
      if (last) throw CLI::ArgumentMismatch(missing);
      // "-1" or "-h" may be meant as the value, where "--headless" hardly is.
      const std::string next = arguments[at + 1];
      missing += " before " + next;
      if (!next.starts_with("--")) {
        missing += "; a value that begins with - follows =, as in " + name + "=" + next;
      }
      throw CLI::ArgumentMismatch(missing);
    }
    if (!given.insert(option).second) throw CLI::ArgumentMismatch(name + ": it is given twice");
    reversed.push_back(name);
    reversed.emplace_back(joined ? argument.substr(equals + 1) : arguments[++at]);
  }
  std::ranges::reverse(reversed);
  try {
    parser.parse(std::move(reversed));
  } catch (const CLI::Success&) {
    throw;
  } catch (const CLI::ParseError&) {
    // An argument that nothing takes is named before anything it leaves missing.
    if (const std::optional<std::string> untaken = Untaken(parser, plain)) {
      throw CLI::ExtrasError(*untaken, CLI::ExitCodes::ExtrasError);
    }
    throw;
  }
}

void AddValueOption(CLI::App& parser, const char* name, const char* value, const char* about,
                    std::function<void(const std::string& text)> read) {
  const auto take = [name = std::string(name), read = std::move(read)](const std::string& text) {
    try {
      read(text);
    } catch (const std::invalid_argument& reason) {
      throw CLI::ValidationError(name, reason.what());
    }
  };
  parser.add_option_function<std::string>(name, take, about)->type_name(value);
}

void AddGameOption(CLI::App& parser, std::string_view name, Options& options, const char* about) {
  const auto option = std::ranges::find_if(
      kGameOptions, [name](const GameOption& each) { return each.name == name; });
  if (option == std::end(kGameOptions)) throw std::logic_error("No option " + std::string(name));
  AddValueOption(parser, option->name, option->value, about ? about : option->about,
                 [&options, read = option->read](const std::string& text) { read(options, text); });
}

void RequireWritableFolder(const std::string& what, const std::string& folder) {
  const auto refuse = [&](const char* reason) {
    throw std::runtime_error(what + ": " + folder + ": " + reason);
  };
  std::error_code unknown;
  if (!std::filesystem::is_directory(folder, unknown)) {
    refuse(std::filesystem::exists(folder, unknown) ? "it is no folder"
                                                    : "there is no such folder");
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) refuse("it cannot be written in");
}

std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& help) {
  Options options{.packageFolder = PackageBesideProgram(), .seed = std::random_device()()};
  CLI::App parser("Sweet Spot: tap to swing.", "sweetspot");
  for (const GameOption& option : kGameOptions) AddGameOption(parser, option.name, options);
  parser.add_flag("--headless", options.headless, "No window and no sound; as fast as it can");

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
