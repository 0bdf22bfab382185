#include "app/host/options.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <CLI/CLI.hpp>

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
// is left over only where its subcommand was not given before it.
std::optional<std::string> Untaken(const CLI::App& parser) {
  for (const std::string& argument : parser.remaining(true)) {
    if (argument == "--") continue;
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

// The address of a server, which the version check puts before its files' names: a scheme that
// the downloads speak, then a host, and no blank anywhere.
std::string WebAddress(const std::string& text) {
  const bool blank = std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; });
  const std::string_view host =
      Http::IsWebAddress(text) ? std::string_view(text).substr(text.find("://") + 3) : "";
  if (blank || host.empty() || host.starts_with('/')) {
    throw std::invalid_argument(Shown(text) + " is no http or https address");
  }
  return text;
}

struct GameOption {
  const char* name;
  const char* value;
  const char* about;
  void (*read)(Options& options, const std::string& text);
};

constexpr GameOption kGameOptions[] = {
    {"--data-dir", "DIR", "Where progress is kept (default: sweetspot in the XDG data folder)",
     [](Options& options, const std::string& text) { options.dataFolder = Named(text, "folder"); }},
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
     [](Options& options, const std::string& text) { options.scene = text; }},
    {"--frames", "N", "Quit after N steps of 1/60 s",
     [](Options& options, const std::string& text) {
       options.frames = ReadWhole(text, std::int64_t{1});
     }},
    {"--screenshot", "FILE.png", "Write the last frame",
     [](Options& options, const std::string& text) { options.screenshot = Named(text, "file"); }},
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
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "--") {
      reversed.insert(reversed.end(), arguments.begin() + at, arguments.end());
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
      reversed.emplace_back(argument);
      continue;
    }
    reversed.push_back(name);
    if (equals != std::string_view::npos) {
      reversed.emplace_back(argument.substr(equals + 1));
      continue;
    }
    const bool last = at + 1 == arguments.size();
    if (last || std::string_view(arguments[at + 1]).starts_with("-")) {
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
    reversed.emplace_back(arguments[++at]);
  }
  std::ranges::reverse(reversed);
  try {
    parser.parse(std::move(reversed));
  } catch (const CLI::Success&) {
    throw;
  } catch (const CLI::ParseError&) {
    // An argument that nothing takes is named before anything it leaves missing.
    if (const std::optional<std::string> untaken = Untaken(parser)) {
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
