/*
 * Turns the command line into one of five runs. Parsing comes first, then the checks that can
 * refuse the run cheaply, then a temporary data folder, and last the run itself. Failures arrive
 * as exceptions and become one line on standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/host/program.h"
#include "platform/device/folders.h"
#include "playtest/runs.h"
#include "scratch/temp_folder.h"

int main(int argc, char** argv) {
  using namespace sweetspot;
  // A run takes minutes: its report goes out as it is made, into a pipe or a file too.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

  Options options{.packageFolder = PackageBesideProgram(), .seed = 1};
  std::string folder;
  std::int64_t frames = 100'000;
  int times = 200;
  int errorMilliseconds = 40;
  int players = 10;
  bool firstLevelOnly = false;
  // Counts and times are read as the game reads its own.
  const auto whole = [](auto& field, auto least) {
    // Capturing the reference parameter binds to the variable in main, so the callback stays valid
    // after this lambda has returned.
    return [&field, least](const std::string& text) { field = ReadWhole(text, least); };
  };

  CLI::App app("Plays Sweet Spot by touches, without a window, as a new player.");
  // Exactly one run must be named. Fallthrough lets the common options follow it, as in "kills
  // --seed 7"; subcommands inherit it when they are added, so it is set before them.
  app.require_subcommand(1)->fallthrough();
  AddGameOption(app, "--package", options, "The application package");
  AddGameOption(app, "--seed", options, "The seed of the game and of the player (default: 1)");
  AddGameOption(app, "--size", options, "The screen (default: 640x960)");
  const auto* campaign = app.add_subcommand("campaign", "Plays through level 99 and past it");
  auto* monkey = app.add_subcommand("monkey", "Touches at random");
  AddValueOption(*monkey, "--frames", "N", "For this many steps", whole(frames, std::int64_t{1}));
  auto* kills = app.add_subcommand("kills", "Kills the game at random moments and reads its save");
  AddValueOption(*kills, "--times", "N", "This often", whole(times, 1));
  auto* difficulty = app.add_subcommand("difficulty", "Measures how hard the levels are");
  AddValueOption(*difficulty, "--error", "MS", "The timing's standard deviation in ms",
                 whole(errorMilliseconds, 0));
  // At least one, as Difficulty divides by the number of levels played.
  AddValueOption(*difficulty, "--players", "N", "This many", whole(players, 1));
  auto* shots = app.add_subcommand("shots", "Takes a picture of every screen");
  shots->add_option("folder", folder, "Where the pictures go")->required();
  shots->add_flag("--first-level", firstLevelOnly, "Only of the first level");

  try {
    ParseCommandLine(app, {argv, argv + argc});
    if (*shots) RequireWritableFolder("shots", folder);
    // A package that the game would refuse at its start is refused here in the same words, and
    // no run begins on it.
    CheckBuiltInPackage(options.packageFolder);
    // Outlives the run, and is destroyed whether the run returns or throws.
    const TempFolder dataFolder;
    options.dataFolder = dataFolder.Path();
    // A subcommand converts to true when it was given on the command line.
    if (*campaign) Runs::Campaign(options);
    if (*monkey) Runs::Monkey(options, frames);
    if (*kills) Runs::Kills(options, times);
    // The default of 40 becomes 0.04 seconds.
    if (*difficulty) Runs::Difficulty(options, errorMilliseconds * 1ms, players);
    if (*shots) Runs::Shots(options, folder, firstLevelOnly);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // Must stand before the general handler: a request for help is thrown as well, and derives
    // from std::exception.
    return app.exit(help);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
