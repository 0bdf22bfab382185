#include "app/host/program.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>
#include <variant>

#include <gmock/gmock.h>

#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/zip_archive.h"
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

Outcome AwaitGame(pid_t game, const fs::path& errorFile) {
  int status = 0;
  waitpid(game, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::ReadText(errorFile)};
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
  return AwaitGame(game, errorFile);
}

// Runs the program as RunGame does, with `readOnly` read-only as on a disk mounted so: a mount
// namespace of the child's own binds the folder onto itself read-only, which holds for root too.
// `whileRunning` may stop the game. Gives the reason instead where the machine refuses the mount,
// which takes the right to mount.
std::variant<Outcome, std::string> RunGameOnReadOnly(
    std::vector<std::string> arguments, const fs::path& folder, const fs::path& errorFile,
    const fs::path& readOnly, const std::function<void(pid_t)>& whileRunning) {
  arguments.insert(arguments.begin(), PROGRAM_FILE);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());

  // The child makes no allocation: it runs system calls alone until it becomes the program.
  const pid_t game = fork();
  if (game == 0) {
    const auto fail = [&](int step) {
      const int message[2] = {step, errno};
      (void)!write(report[1], message, sizeof message);
      _exit(127);
    };
    if (unshare(CLONE_NEWNS) != 0) fail(0);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail(1);
    if (mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0) fail(2);
    if (mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      fail(3);
    }
    const int output = open("/dev/null", O_WRONLY);
    const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
      fail(4);
    }
    execve(PROGRAM_FILE, argv.data(), environ);
    fail(5);
  }
  close(report[1]);
  int message[2];
  const bool refused = read(report[0], message, sizeof message) == sizeof message;
  close(report[0]);
  if (!refused) {
    whileRunning(game);
    return AwaitGame(game, errorFile);
  }

  waitpid(game, nullptr, 0);
  const auto [step, error] = message;
  const char* const steps[] = {"unshare",
                               "mount --make-rprivate /",
                               "mount --bind",
                               "mount -o remount,ro",
                               "the standard files",
                               "exec"};
  const std::string reason = fmt::format("{0}: {1}", steps[step], std::strerror(error));
  const bool isMount = step <= 3;
  if (!isMount || (error != EPERM && error != EACCES && error != ENOSYS)) {
    throw std::runtime_error(reason);
  }
  return reason;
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

// A disk that refuses every write, under a data folder that an earlier run left.
TEST_F(ProgramStart, OnAReadOnlyDataFolderTheGamePlaysSaysSoOnceAndEndsInFailure) {
  ASSERT_EQ(Play().status, 0);
  const fs::path saveFile = data / "bin/LocalPlayerSave.bin";
  const std::string save = Files::ReadText(saveFile);
  const std::string events = Files::ReadText(data / "events.jsonl");
  const std::string lines =
      "Events are lost while their file cannot be written: Cannot open " +
      (data / "events.jsonl").string() + ": Read-only file system\n" +
      "Cannot save the player: Cannot open " + saveFile.string() +
      ".tmp: Read-only file system; the game goes on and tries again at each save\n";

  // A signal asks for the same orderly quit as the window's close button.
  const auto quitOnceBothAreSaid = [&](pid_t game) {
    for (int tries = 0; tries < 6000 && Files::ReadText(folder / "errors.txt") != lines; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(game, SIGTERM);
  };
  struct Case {
    const char* ending;
    std::vector<std::string> arguments;
    std::function<void(pid_t)> whileRunning;
  };
  const Case cases[] = {
      {"after its frames", {"--frames", "600"}, [](pid_t) {}},
      {"when it is asked to quit", {}, quitOnceBothAreSaid},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.ending);
    std::vector<std::string> arguments = {"--headless", "--package", package, "--data-dir", data};
    arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
    const auto outcome =
        RunGameOnReadOnly(arguments, folder.Path(), folder / "errors.txt", data, test.whileRunning);
    if (const auto* refusal = std::get_if<std::string>(&outcome)) {
      GTEST_SKIP() << "No read-only folder can be made here: " << *refusal;
    }
    EXPECT_EQ(std::get<Outcome>(outcome).status, 1);
    EXPECT_EQ(std::get<Outcome>(outcome).errors, lines);
    EXPECT_EQ(Files::ReadText(saveFile), save);
    EXPECT_EQ(Files::ReadText(data / "events.jsonl"), events);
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
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  const Outcome outcome = Run({"--frames", "3", "--package", package, "--data-dir", data});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, StartsWith("sweetspot: No display to open a window on"));
  EXPECT_THAT(outcome.errors, testing::EndsWith("; --headless runs without one\n"));
}

TEST_F(ProgramStart, AWindowStopsOnTheFaultToo) {
  // Without a display the box cannot be shown; the fault still stops the start.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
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
  setenv("TMPDIR", folder.Path().c_str(), true);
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
