#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace CLI {
class App;
}

namespace sweetspot {

// What a run is asked to be. A Session keeps it as a service of the Runtime.
struct Options {
  std::string dataFolder;
  std::string packageFolder;
  ScreenSize screen;
  std::uint64_t seed = 0;
  std::string scene = "Game";
  bool headless = false;
  // The run quits after this many steps.
  std::optional<std::int64_t> frames;
  // The PNG file for the last frame; empty for none.
  std::string screenshot;
  // The update server's address; empty for the built-in one.
  std::string updateRoot;
  // A build for the game's developers: the frame rate shows and the start-up is logged. Set by the
  // build, not on the command line.
  bool debugBuild = false;
};

// Reads a command line, the program's name included, into `parser`. Unlike CLI::App alone, it
// takes an option's value from the next argument only when that does not begin with "-" (such a
// value follows "=" instead), gives "--name=" to the option as an empty value, ends the options at
// a lone "--", refuses a value after a flag and an option given twice, and names the first argument
// that nothing takes. Throws a CLI::ParseError for a bad
// option, whose message begins with the argument at fault.
void ParseCommandLine(CLI::App& parser, std::span<const char* const> arguments);

// Adds to `parser` an option that takes a value, shown in the help as `value`. `read` takes the
// value in, or throws std::invalid_argument with a reason, which the fault gives after the
// option's name.
void AddValueOption(CLI::App& parser, const char* name, const char* value, const char* about,
                    std::function<void(const std::string& text)> read);

// Adds to `parser` the game's option `name`, read into `options` as the game reads it; the help
// tells `about` when it is given.
void AddGameOption(CLI::App& parser, std::string_view name, Options& options,
                   const char* about = nullptr);

// A whole number from `least` to the greatest of its type, or std::invalid_argument.
template <class Whole>
Whole ReadWhole(const std::string& text, Whole least);

// Throws a one-line reason, "what: folder: problem", where `folder` is not there, is no folder, or
// cannot be written in: what is to be written there is refused before anything is made.
void RequireWritableFolder(const std::string& what, const std::string& folder);

// Reads a command line, the program's name included. Gives none after writing the help to `help`,
// and throws a one-line reason for a bad option.
std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& help);

}  // namespace sweetspot
