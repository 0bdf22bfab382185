#include "app/host/program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/zip_archive.h"
#include "support/environment.h"
#include "support/paths.h"
#include "support/throws.h"

extern char** environ;

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
  int status = -1;
  std::string errors;
};

// Starts `program` as a player would, its standard files set up by `actions`.
pid_t Spawn(const char* program, std::vector<std::string> arguments,
            const posix_spawn_file_actions_t& actions) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
  return child;
}

// Runs the program itself in `folder`.
Outcome RunGame(std::vector<std::string> arguments, const fs::path& folder,
                const fs::path& errorFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t game = Spawn(PROGRAM_FILE, std::move(arguments), actions);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  waitpid(game, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::ReadText(errorFile)};
}

// Gives one cell of a table file a new text, leaving the rest of the file as it is.
void SetCell(const fs::path& file, int line, int column, const std::string& text) {
  std::ostringstream changed;
  for (int at = 1; const std::string& each : Split(Trim(Files::ReadText(file)), '\n')) {
    std::vector<std::string> cells = Split(each, '\t');
    if (at++ == line) cells.at(column - 1) = text;
    for (const std::string& cell : cells) changed << cell << (&cell == &cells.back() ? "" : "\t");
    changed << '\n';
  }
  std::ofstream(file, std::ios::binary) << changed.view();
}

class ProgramStart : public testing::Test {
 protected:
  ProgramStart() { CopyPackage(package); }

  Outcome Run(std::vector<std::string> arguments) {
    return RunGame(std::move(arguments), folder.Path(), folder / "errors.txt");
  }
  Outcome Play() {
    return Run({"--headless", "--frames", "300", "--package", package, "--data-dir", data});
  }

  // The damaged package stops the game with `fault` as its one line, before the player's files
  // are made, and leaves a save that is there as it was, down to the time of its last change.
  void ExpectStopBeforeTheSave(const std::string& fault) {
    fs::remove_all(data);
    Outcome outcome = Play();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "sweetspot: " + fault + "\n");
    EXPECT_FALSE(fs::exists(data));

    const fs::path saveFile = data / "bin/LocalPlayerSave.bin";
    const std::string save = "a record of the player's own";
    fs::create_directories(saveFile.parent_path());
    std::ofstream(saveFile, std::ios::binary) << save;
    const auto saved = fs::last_write_time(saveFile) - std::chrono::hours(24);
    fs::last_write_time(saveFile, saved);
    outcome = Play();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(Files::ReadText(saveFile), save);
    EXPECT_EQ(fs::last_write_time(saveFile), saved);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(data), {}), 2);  // bin/ and the save
  }

  const TempFolder folder;
  const fs::path package = folder / "package";
  const fs::path tables = package / "assets/Setting";
  const fs::path bundles = package / "assets/Bundles/Android";
  const fs::path data = folder / "data";
};

TEST_F(ProgramStart, AGoodPackagePlays) {
  const Outcome outcome = Play();
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(fs::exists(data / "bin/LocalPlayerSave.bin"));
}

TEST_F(ProgramStart, ADamagedTableStopsTheGameBeforeTheSave) {
  struct Case {
    const char* fault;
    std::function<void(const fs::path& tables)> damage;
  };
  const Case cases[] = {
      {"scene.k: line 3, column 5 (target): \"many\" is not an integer",
       [](const fs::path& tables) { SetCell(tables / "scene.k", 3, 5, "many"); }},
      {"role.k: there is no such file",
       [](const fs::path& tables) { fs::remove(tables / "role.k"); }},
      {"scene.k:3:3: curve_fire names 999, which is no row of curves_fire.k",
       [](const fs::path& tables) { SetCell(tables / "scene.k", 3, 3, "999"); }},
      {"bat.k: the table has no rows",
       [](const fs::path& tables) { std::ofstream(tables / "bat.k", std::ios::trunc); }},
      {"car.k:3:2: ab names no model: \"Car/tank\"",
       [](const fs::path& tables) { SetCell(tables / "car.k", 3, 2, "Car/tank"); }},
      {"car.k:3:5: reward must be from 0 to 100000000",
       [](const fs::path& tables) { SetCell(tables / "car.k", 3, 5, "2000000000"); }},
      {"curves_fire.k:3:5: points make a route without length",
       [](const fs::path& tables) {
         const std::string still = "0,2,24:0,0,0,1:1,1,1:0,2,24:0,2,24";
         SetCell(tables / "curves_fire.k", 3, 5, still + ";" + still);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    fs::remove_all(tables);
    fs::copy(PackageFolder() / "assets/Setting", tables);
    test.damage(tables);
    ExpectStopBeforeTheSave((tables / test.fault).string());
  }
}

TEST_F(ProgramStart, ADamagedBundleStopsTheGameBeforeTheSave) {
  const auto overwrite = [](const fs::path& file, std::size_t at, std::size_t count) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(static_cast<std::streamoff>(at));
    bytes << std::string(count, 'x');
  };
  struct Case {
    const char* bundle;
    const char* fault;
    std::function<void(const fs::path& file)> damage;
  };
  const Case cases[] = {
      {"role/rookie.prefab.bytes", "the archive is cut or corrupt",
       [&](const fs::path& file) { overwrite(file, fs::file_size(file) / 2, 32); }},
      {"scene/stadium.prefab.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) * 3 / 4); }},
      {"bat/maple.prefab.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) {
         std::mt19937 random(7);
         std::string noise(fs::file_size(file), '\0');
         for (char& byte : noise) byte = static_cast<char>(random());
         std::ofstream(file, std::ios::binary | std::ios::trunc) << noise;
       }},
      {"fui/common_atlas0.png.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      // A whole archive around half a picture.
      {"fui/common_atlas0.png.bytes", "the picture common_atlas0.png is cut short",
       [](const fs::path& file) {
         auto picture = std::get<TextureData>(
             DecodeAsset(ZipArchive::Read(Files::Read(file)).at("common_atlas0.png")));
         picture.image.resize(picture.image.size() / 2);
         BundleWriter bundle("fui/common_atlas0.png.bytes");
         bundle.Add("common_atlas0.png", picture);
         std::ofstream(file, std::ios::binary | std::ios::trunc) << AsText(bundle.Finish());
       }},
      {"fui/common_fui.bytes.bytes", "there is no such file",
       [](const fs::path& file) { fs::remove(file); }},
      {"Android", "the archive is cut or corrupt",
       [&](const fs::path& file) { overwrite(file, 40, 32); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.bundle + std::string(": ") + test.fault);
    fs::remove_all(bundles);
    fs::copy(PackageFolder() / "assets/Bundles/Android", bundles, fs::copy_options::recursive);
    test.damage(bundles / test.bundle);
    ExpectStopBeforeTheSave((bundles / test.bundle).string() + ": " + test.fault);
  }
}

TEST_F(ProgramStart, AnEmptyNameIsABadOptionAndNoOptionIsAName) {
  const std::vector<std::string> cases[] = {
      {"--data-dir", ""},
      {"--package", ""},
      {"--data-dir=", "--headless"},
      {"--screenshot=", "--headless"},
      {"--data-dir", "--headless"},
  };
  for (const std::vector<std::string>& bad : cases) {
    SCOPED_TRACE(bad[0]);
    std::vector<std::string> arguments = bad;
    arguments.insert(arguments.end(), {"--frames", "10", "--package", package});
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                StartsWith("sweetspot: " + bad[0].substr(0, bad[0].find('=')) + ": "));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
    EXPECT_FALSE(fs::exists(folder / "--headless"));
    EXPECT_FALSE(fs::exists(folder / "bin"));
  }
}

TEST_F(ProgramStart, WithoutADisplayItPointsToTheHeadlessRun) {
  const Subscription hidden = HideDisplay();
  const Outcome outcome = Run({"--frames", "3", "--package", package, "--data-dir", data});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, StartsWith("sweetspot: No display to open a window on"));
  EXPECT_THAT(outcome.errors, testing::EndsWith("; --headless runs without one\n"));
}

TEST_F(ProgramStart, AWindowStopsOnTheFaultToo) {
  // Without a display the box cannot be shown; the fault still stops the start.
  const Subscription hidden = HideDisplay();
  fs::remove(bundles / "shared/halo.png.bytes");
  const Outcome outcome = Run({"--frames", "3", "--package", package, "--data-dir", data});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "sweetspot: " + (bundles / "shared/halo.png.bytes").string() +
                                ": there is no such file\n");
  EXPECT_FALSE(fs::exists(data));
}

// A campaign takes minutes; whoever reads its report through a pipe sees each line as it is made.
TEST(Playtester, ReportsIntoAPipeALineAtATime) {
  const TempFolder folder;
  // Its own temporary folder outlives a killed run.
  const Subscription temporary = ChangeEnvironment({{"TMPDIR", folder.Path().string()}});
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  const pid_t playtest =
      Spawn(PLAYTEST_FILE, {"--package", PackageFolder().string(), "campaign"}, actions);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  FILE* report = fdopen(ends[0], "r");
  std::string heading;
  for (int c; (c = std::fgetc(report)) != EOF && c != '\n';) heading += static_cast<char>(c);
  kill(playtest, SIGKILL);
  waitpid(playtest, nullptr, 0);
  std::string rest;
  for (int c; (c = std::fgetc(report)) != EOF;) rest += static_cast<char>(c);
  std::fclose(report);

  EXPECT_THAT(heading, StartsWith("level"));
  EXPECT_THAT(rest, testing::Not(HasSubstr("times real time")));  // it was stopped long before
}

TEST(FaultReport, TheLineComesBeforeTheBoxThatWaitsForThePlayer) {
  const PackageFault packageFault("role.k: there is no such file");
  const std::runtime_error otherFault("role.k: there is no such file");
  struct Case {
    const char* what;
    const std::exception& fault;
    bool window;
    bool boxed;
  };
  const Case cases[] = {{"a package fault in a window", packageFault, true, true},
                        {"a package fault without one", packageFault, false, false},
                        {"any other fault", otherFault, true, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::ostringstream errors;
    std::vector<std::string> shown;
    ReportFault(test.fault, test.window, errors, [&](const std::string& message) {
      EXPECT_EQ(errors.str(), "sweetspot: role.k: there is no such file\n");
      shown.push_back(message);
    });
    EXPECT_EQ(errors.str(), "sweetspot: role.k: there is no such file\n");
    EXPECT_EQ(shown, test.boxed ? std::vector<std::string>{"role.k: there is no such file"}
                                : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sweetspot
