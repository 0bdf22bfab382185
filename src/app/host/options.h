#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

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

// Reads a command line, the program's name included, into `parser`. Unlike CLI::App alone, it never
// takes an option's value from a following argument that begins with "--", and it gives
// "--name=" to the option as an empty value. Throws a CLI::ParseError for a bad option.
void ParseCommandLine(CLI::App& parser, std::span<const char* const> arguments);

// Reads a command line, the program's name included. Gives none after writing the help to `help`,
// and throws a one-line reason for a bad option.
std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& help);

}  // namespace sweetspot
