#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/device/folders.h"
#include "playtest/runs.h"
#include "scratch/temp_folder.h"

int main(int argc, char** argv) {
  using namespace sweetspot;
  // A run takes minutes: its report goes out as it is made, into a pipe or a file too.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

  Options options{.packageFolder = PackageBesideProgram(), .seed = 1};
  std::string size = "640x960";
  std::string folder;
  std::int64_t frames = 100'000;
  int times = 200;
  int errorMilliseconds = 40;
  int players = 10;
  bool firstLevelOnly = false;

  CLI::App app("Plays Sweet Spot by touches, without a window, as a new player.");
  app.require_subcommand(1)->fallthrough();
  app.add_option("--package", options.packageFolder, "The application package");
  app.add_option("--seed", options.seed, "The seed of the game and of the player");
  app.add_option("--size", size, "The screen, as WxH");
  const auto* campaign = app.add_subcommand("campaign", "Plays through level 99 and past it");
  auto* monkey = app.add_subcommand("monkey", "Touches at random");
  monkey->add_option("--frames", frames, "For this many steps");
  auto* kills = app.add_subcommand("kills", "Kills the game at random moments and reads its save");
  kills->add_option("--times", times, "This often");
  auto* difficulty = app.add_subcommand("difficulty", "Measures how hard the levels are");
  difficulty->add_option("--error", errorMilliseconds, "The timing's standard deviation in ms");
  difficulty->add_option("--players", players)->check(CLI::PositiveNumber);
  auto* shots = app.add_subcommand("shots", "Takes a picture of every screen");
  shots->add_option("folder", folder, "Where the pictures go")->required();
  shots->add_flag("--first-level", firstLevelOnly, "Only of the first level");
  try {
    ParseCommandLine(app, {argv, argv + argc});
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  }

  try {
    const TempFolder dataFolder;
    options.dataFolder = dataFolder.Path();
    options.screen = ScreenSize::Parse(size);
    if (*campaign) Runs::Campaign(options);
    if (*monkey) Runs::Monkey(options, frames);
    if (*kills) Runs::Kills(options, times);
    if (*difficulty) Runs::Difficulty(options, errorMilliseconds * 1ms, players);
    if (*shots) Runs::Shots(options, folder, firstLevelOnly);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
