#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/device/folders.h"
#include "playtest/runs.h"

int main(int argc, char** argv) {
  using namespace sweetspot;

  Options options{.packageFolder = PackageBesideProgram(), .seed = 1};
  std::string size = "640x960";
  std::string folder;
  std::int64_t frames = 100'000;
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
  auto* difficulty = app.add_subcommand("difficulty", "Measures how hard the levels are");
  difficulty->add_option("--error", errorMilliseconds, "The timing's standard deviation in ms");
  difficulty->add_option("--players", players)->check(CLI::PositiveNumber);
  auto* shots = app.add_subcommand("shots", "Takes a picture of every screen");
  shots->add_option("folder", folder, "Where the pictures go")->required();
  shots->add_flag("--first-level", firstLevelOnly, "Only of the first level");
  CLI11_PARSE(app, argc, argv);

  options.dataFolder = std::filesystem::temp_directory_path() / "sweetspot-playtest-XXXXXX";
  if (!mkdtemp(options.dataFolder.data())) {
    std::cerr << "playtest: cannot make " << options.dataFolder << '\n';
    return EXIT_FAILURE;
  }
  int exitCode = EXIT_SUCCESS;
  try {
    options.screen = ScreenSize::Parse(size);
    if (*campaign) Runs::Campaign(options);
    if (*monkey) Runs::Monkey(options, frames);
    if (*difficulty) Runs::Difficulty(options, errorMilliseconds * 1ms, players);
    if (*shots) Runs::Shots(options, folder, firstLevelOnly);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    exitCode = EXIT_FAILURE;
  }
  std::filesystem::remove_all(options.dataFolder);
  return exitCode;
}
