/*
 * Starts the built programs as separate processes and judges them from outside: by exit status, by
 * the exact text on standard error, and by the files they make or leave alone. Most tests copy the
 * package into a temporary folder, damage one file of the copy so that a chosen check should find
 * it, and expect a refusal in one line before a data folder appears. Others run on a read-only
 * mount, without a display, or with a pipe as output. The last test calls ReportFault directly,
 * inside the test process.
 */
#include "app/host/program.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <sstream>
#include <thread>
#include <variant>

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle_writer.h"
#include "platform/scene/assets/template_data.h"
#include "platform/scene/assets/zip_archive.h"
#include "platform/scene/drawing/texture.h"
#include "support/environment.h"
#include "support/gl_driver.h"
#include "support/paths.h"
#include "support/throws.h"

extern char** environ;

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::StartsWith;

// What a finished run left behind. A status of -1 means that the program did not exit by itself,
// as when a signal ended it, so a crash cannot pass for the failure status 1 that many tests
// expect.
struct Outcome {
  int status = -1;
  std::string errors;
};

// Starts `program` as a player would, its standard files set up by `actions`.
pid_t Spawn(const char* program, std::vector<std::string> arguments,
            const posix_spawn_file_actions_t& actions) {
  arguments.insert(arguments.begin(), program);
  // Holds pointers into `arguments`, so the program's name has to be inserted before they are
  // taken and the strings must stay put until the spawn. The null pointer marks the end of the
  // list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn returns its error number and does not report it through errno, so the exception is
  // made from the returned value.
  const int failure = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
  return child;
}

Outcome AwaitGame(pid_t game, const fs::path& errorFile) {
  int status = 0;
  waitpid(game, &status, 0);
  // The error file is read after waitpid has returned, when the program can write no more to it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::ReadText(errorFile)};
}

// Runs `program` itself in `folder`.
Outcome RunIn(const fs::path& folder, const char* program, std::vector<std::string> arguments,
              const fs::path& errorFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Changes the folder of the child alone. A relative name among the arguments therefore lands in
  // `folder`, where a test can look for what was made by mistake.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t game = Spawn(program, std::move(arguments), actions);
  // The actions are used up once the spawn has returned, so they can go while the game still runs.
  posix_spawn_file_actions_destroy(&actions);
  return AwaitGame(game, errorFile);
}

// Runs the program as RunIn does, with `readOnly` read-only as on a disk mounted so: a mount
// namespace of the child's own binds the folder onto itself read-only, which holds for root too.
// `whileRunning` may stop the game. Gives the reason instead where the machine refuses the mount:
// it takes the right to mount, and a root that is no mount point of its own, as in a chroot, cannot
// be made private (EINVAL).
std::variant<Outcome, std::string> RunGameOnReadOnly(
    std::vector<std::string> arguments, const fs::path& folder, const fs::path& errorFile,
    const fs::path& readOnly, const std::function<void(pid_t)>& whileRunning) {
  // The whole argument list is built before the fork, because the child may not allocate: another
  // thread could have held the allocator's lock at the moment of the fork, and in the child nobody
  // would release it.
  arguments.insert(arguments.begin(), PROGRAM_FILE);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int report[2];
  // This pipe tells a started program from a failed one. O_CLOEXEC closes the child's end when
  // execve succeeds, so the parent reads the end of the file; a step that fails sends two integers
  // first.
  if (pipe2(report, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());

  // The child makes no allocation: it runs system calls alone until it becomes the program.
  const pid_t game = fork();
  if (game == 0) {
    // Reports the number of the step, which indexes `steps` below, together with errno, taken
    // before the write can change it. _exit leaves without running the exit handlers and flushing
    // the buffers that the child copied from the test process.
    const auto fail = [&](int step) {
      const int message[2] = {step, errno};
      (void)!write(report[1], message, sizeof message);
      _exit(127);
    };
    if (unshare(CLONE_NEWNS) != 0) fail(0);
    // Without this, a mount made in the new namespace could spread back to the machine's own
    // mounts, where the root is shared.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) fail(1);
    // Binding the folder onto itself makes it a mount of its own, which can then be made read-only
    // apart from the disk around it. It takes a second call, since Linux does not apply the
    // read-only flag while it makes a bind.
    if (mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0) fail(2);
    if (mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      fail(3);
    }
    const int output = open("/dev/null", O_WRONLY);
    // Opened after the remount, so `errorFile` must lie outside `readOnly`; within it the open
    // would fail as step 4.
    const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
      fail(4);
    }
    execve(PROGRAM_FILE, argv.data(), environ);
    fail(5);
  }
  // The parent has to give up its own writing end first. While it was open, the read below would
  // wait for ever after a successful start.
  close(report[1]);
  int message[2];
  // Waits until the child has either become the program or failed. A full message means failure; a
  // read of 0 bytes means that execve went through.
  const bool refused = read(report[0], message, sizeof message) == sizeof message;
  close(report[0]);
  if (!refused) {
    // Called once the program itself is running, so a signal sent from here reaches the game and
    // not the child that is still preparing it.
    whileRunning(game);
    return AwaitGame(game, errorFile);
  }

  // Collects the child that has already ended, so that it does not stay behind as a zombie.
  waitpid(game, nullptr, 0);
  const auto [step, error] = message;
  const char* const steps[] = {"unshare",
                               "mount --make-rprivate /",
                               "mount --bind",
                               "mount -o remount,ro",
                               "the standard files",
                               "exec"};
  const std::string reason = fmt::format("{0}: {1}", steps[step], std::strerror(error));
  // Steps 0 to 3 are the namespace and its mounts. If one of them fails for want of rights or
  // support, the reason is returned and the caller can skip. EPERM from step 0 gives "unshare:
  // Operation not permitted", for example, while the same error from step 5 is thrown, since the
  // mounts had worked and the program should start.
  const bool isMount = step <= 3;
  if (!isMount || (error != EPERM && error != EACCES && error != ENOSYS && error != EINVAL)) {
    throw std::runtime_error(reason);
  }
  return reason;
}

// Writes "x" over `count` bytes of the file from `at` on.
void Overwrite(const fs::path& file, std::size_t at, std::size_t count) {
  // Opening for reading as well as writing keeps the contents; for writing alone, the stream would
  // empty the file first.
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  bytes.seekp(static_cast<std::streamoff>(at));
  bytes << std::string(count, 'x');
}

// Stores one asset of a bundle's archive again after `change`, with the archive's checksums made to
// fit, as only a faulty packer would write it.
void ChangeAsset(const fs::path& file, const std::string& asset,
                 const std::function<void(Bytes& stored)>& change) {
  // Reads the entries before the stream below truncates the same file. `at` throws for an asset
  // that the archive does not hold, so a misspelt name in a case cannot pass as damage done.
  ZipArchive::Entries entries = ZipArchive::Read(Files::Read(file));
  change(entries.at(asset));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << AsText(ZipArchive::Write(entries));
}

// A model whose first node stands at x = `number`, which the encoder itself would refuse.
void PlaceFirstNodeAt(Bytes& stored, float number) {
  auto model = std::get<TemplateData>(DecodeAsset(stored));
  constexpr float kMark = 4321.5f;
  model.nodes.at(0).position.x = kMark;
  stored = EncodeAsset(model);
  const auto mark = std::bit_cast<std::array<std::uint8_t, 4>>(kMark);
  const auto at = std::ranges::search(stored, mark).begin();
  // A missing mark ends this function with the test marked as failed, before the copy could write
  // past the end.
  ASSERT_NE(at, stored.end());
  std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 4>>(number), at);
}

// A picture whose chunks are whole but whose compressed pixels are noise.
void Scramble(Bytes& stored) {
  auto picture = std::get<TextureData>(DecodeAsset(stored));
  Bytes image(picture.image.begin(), picture.image.end());
  // The seed is fixed, so the noise is the same in every run.
  std::mt19937 random(5);
  ByteView rest = ByteView(image).subspan(8);
  // Walks the PNG's chunks, which start after the signature of 8 bytes. Each has a length of 4
  // bytes, a type of 4, the data and a checksum of 4.
  for (std::size_t at = 8; !rest.empty();) {
    const std::size_t length = BigEndian<std::uint32_t>(rest);
    // The type and the data together, without the length, because this is the range that a PNG
    // checksum covers.
    const auto chunk = std::span(image).subspan(at + 4, 4 + length);
    if (AsText(chunk.first(4)) == "IDAT") {
      for (std::uint8_t& byte : chunk.subspan(4)) byte = static_cast<std::uint8_t>(random());
      const auto sum = static_cast<std::uint32_t>(crc32(0, chunk.data(), chunk.size()));
      // Stores the new checksum after the data, highest byte first, so that the chunk still counts
      // as whole and the fault shows up only when its pixels are unpacked.
      for (int i = 0; i < 4; ++i) image[at + 8 + length + i] = sum >> (24 - 8 * i);
    }
    // 12 bytes are length, type and checksum. A header chunk with 13 bytes of data at 8 is thus
    // followed by the next chunk at 33.
    at += 12 + length;
    rest = ByteView(image).subspan(at);
  }
  picture.image = std::move(image);
  stored = EncodeAsset(picture);
}

// Gives one cell of a table file a new text, leaving the rest of the file as it is.
void SetCell(const fs::path& file, int line, int column, const std::string& text) {
  std::ostringstream changed;
  // Lines and columns count from 1, as they do in the faults that the tests expect. A line past
  // the end changes nothing, while a column past the end throws.
  for (int at = 1; const std::string& each : Split(Trim(Files::ReadText(file)), '\n')) {
    std::vector<std::string> cells = Split(each, '\t');
    if (at++ == line) cells.at(column - 1) = text;
    // Compares addresses and not texts, since an earlier cell may hold the same text as the last
    // one and still needs its tab.
    for (const std::string& cell : cells) changed << cell << (&cell == &cells.back() ? "" : "\t");
    changed << '\n';
  }
  // Writes the text by its length, so a zero byte placed in a cell reaches the file.
  std::ofstream(file, std::ios::binary) << changed.view();
}

// Damage done to one file of a folder of the package, and the fault that it gives.
struct FileDamage {
  const char* file;
  // What the message says after the path of the file and a colon; ForEachDamage puts the two
  // together.
  const char* fault;
  std::function<void(const fs::path& file)> damage;
};

// Gives each test a package of its own to damage and a data folder that does not exist yet, both
// in one temporary folder. A test changes the package, runs the program through Run or Play, and
// looks at what has appeared under `folder`.
class ProgramStart : public testing::Test {
 protected:
  ProgramStart() { CopyPackage(package); }

  Outcome Run(std::vector<std::string> arguments) {
    return RunIn(folder.Path(), PROGRAM_FILE, std::move(arguments), folder / "errors.txt");
  }
  Outcome Play() {
    // The 300 frames bound the run: a damaged package that is accepted by mistake ends with status
    // 0 and fails the test, and does not play on for ever.
    return Run({"--headless", "--frames", "300", "--package", package, "--data-dir", data});
  }

  // The damaged package stops the game with `fault` as its one line, before the player's files
  // are made, and leaves a save that is there as it was, down to the time of its last change.
  void ExpectStopBeforeTheSave(const std::string& fault) {
    // Clears what the case before left, so the first run shows whether a stopped start creates the
    // folder and the second whether it touches an existing one.
    fs::remove_all(data);
    Outcome outcome = Play();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "sweetspot: " + fault + "\n");
    EXPECT_FALSE(fs::exists(data));

    const fs::path saveFile = data / "bin/LocalPlayerSave.bin";
    const std::string save = "a record of the player's own";
    fs::create_directories(saveFile.parent_path());
    std::ofstream(saveFile, std::ios::binary) << save;
    // Set back by a day, so that a save rewritten with the same bytes is noticed too: its time
    // would jump to the present.
    const auto saved = fs::last_write_time(saveFile) - std::chrono::hours(24);
    fs::last_write_time(saveFile, saved);
    outcome = Play();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(Files::ReadText(saveFile), save);
    EXPECT_EQ(fs::last_write_time(saveFile), saved);
    // The recursive walk must find two entries, which rules out a temporary file or a log of
    // events beside the save.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(data), {}), 2);  // bin/ and the save
  }

  // Each case damages a fresh copy of the folder under assets/.
  template <class Expect>
  void ForEachDamage(const std::string& within, std::span<const FileDamage> cases, Expect expect) {
    const fs::path copy = package / "assets" / within;
    for (const FileDamage& test : cases) {
      SCOPED_TRACE(test.file + std::string(": ") + test.fault);
      // The folder is taken away and copied anew, or the damage of the case before would remain
      // and might be reported first.
      fs::remove_all(copy);
      fs::copy(PackageFolder() / "assets" / within, copy, fs::copy_options::recursive);
      test.damage(copy / test.file);
      // `expect` receives the full text of the fault, path included, as the program should print
      // it after its own name.
      expect((copy / test.file).string() + ": " + test.fault);
    }
  }
  void ExpectEachToStopBeforeTheSave(const std::string& within, std::span<const FileDamage> cases) {
    ForEachDamage(within, cases, [&](const std::string& fault) { ExpectStopBeforeTheSave(fault); });
  }

  // Has to stay the first member: the paths below are built from it in the order of declaration.
  const TempFolder folder;
  const fs::path package = folder / "package";
  const fs::path tables = package / "assets/Setting";
  const fs::path bundles = package / "assets/Bundles/Android";
  const fs::path data = folder / "data";
};

TEST_F(ProgramStart, AGoodPackagePlays) {
  // The counterpart of the tests below: with an undamaged copy the same command ends in 0, so
  // their failures come from the damage.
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
  // A fault starts with the table's name, the line and the column, the same two numbers that
  // SetCell is given. Several values lie just past a limit: 2147483648 is one more than a signed
  // 32-bit integer holds, 301 chips are one too many, and 99999901 extra gold with the 100 of
  // global_player.k makes 100000001.
  const Case cases[] = {
      {"scene.k:3:5: target \"many\" is not an integer",
       [](const fs::path& tables) { SetCell(tables / "scene.k", 3, 5, "many"); }},
      {"ball.k:11:4: param \"2147483648\" is not an integer",
       [](const fs::path& tables) { SetCell(tables / "ball.k", 11, 4, "2147483648"); }},
      {"global_player.k:3:3: PLAYER_INIT_CHIP must be from 0 to 300",
       [](const fs::path& tables) { SetCell(tables / "global_player.k", 3, 3, "301"); }},
      {"global_remote.k:3:4: EXTRA_GOLD and the PLAYER_INIT_GOLD of global_player.k give a new "
       "player 100000001 gold, above 100000000",
       [](const fs::path& tables) { SetCell(tables / "global_remote.k", 3, 4, "99999901"); }},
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
         // The same point twice: the route has a start and an end, but no distance between them.
         const std::string still = "0,2,24:0,0,0,1:1,1,1:0,2,24:0,2,24";
         SetCell(tables / "curves_fire.k", 3, 5, still + ";" + still);
       }},
      // Tables that read well and cannot be played: the next ball comes before the swing is
      // over, or never; no ball can be hit; a prize shows an icon that the wheel does not have.
      {"global_remote.k:3:10: FIRE_HIT_DELAY must be from 0.5 to 10",
       [](const fs::path& tables) { SetCell(tables / "global_remote.k", 3, 10, "-1"); }},
      {"global_remote.k:3:11: FIRE_MISS_DELAY must be from 0.5 to 10",
       [](const fs::path& tables) { SetCell(tables / "global_remote.k", 3, 11, "1e30"); }},
      {"global_remote.k:3:6: BATTLE_CIRCLE_R1 must have every entry from 5 to 50",
       [](const fs::path& tables) { SetCell(tables / "global_remote.k", 3, 6, ""); }},
      {"free_coin.k:3:4: icon must be from 1 to 3",
       [](const fs::path& tables) { SetCell(tables / "free_coin.k", 3, 4, "4"); }},
      {"global.k:4:1: id 2: the table has the one row 1 and no other",
       [](const fs::path& tables) {
         std::ofstream(tables / "global.k", std::ios::app) << "2\t3\tEffect/ball_tail\t\t\t\n";
       }},
      {"role.k:3:4: name holds the control byte 0x00",
       [](const fs::path& tables) {
         // The length is given because a plain literal would end at the zero byte and leave "Roo",
         // a good name.
         SetCell(tables / "role.k", 3, 4, std::string("Roo\0kie", 7));
       }},
      {"role.k:3:4: name is not UTF-8 text at byte 4",
       [](const fs::path& tables) { SetCell(tables / "role.k", 3, 4, "Roo\xFFkie"); }},
      // Level 1's pitch passes ten metres beside the bat.
      {"curves_fire.k:3:5: points never bring the ball within 1.2 of the hit centre of "
       "Scene/Stadium, the smallest hit radius of global_remote.k: it comes no nearer than 10",
       [](const fs::path& tables) {
         // Only z differs between the points. The ball flies from z 24 to z -4 with x held at 10,
         // which is why the fault gives 10 as the nearest distance, far outside the radius of 1.2.
         const auto point = [](int z) {
           return fmt::format("10,1.9,{0}:0,0,0,1:1,1,1:10,1.9,{0}:10,1.9,{0}", z);
         };
         SetCell(tables / "curves_fire.k", 3, 5, point(24) + ";" + point(-4));
       }},
      {"rank.k:4:1: id \"01\" repeats the id 1 of line 3",
       [](const fs::path& tables) { SetCell(tables / "rank.k", 4, 1, "01"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    // Every case starts from whole tables again, so that its own damage is the only one to be
    // found.
    fs::remove_all(tables);
    fs::copy(PackageFolder() / "assets/Setting", tables);
    test.damage(tables);
    // Joining the folder and the fault gives the full path, because the fault begins with the name
    // of the file.
    ExpectStopBeforeTheSave((tables / test.fault).string());
  }
}

TEST_F(ProgramStart, ADamagedBundleStopsTheGameBeforeTheSave) {
  // The first cases harm the archive itself, in its middle, by its length or all through, and get
  // the same answer. The later ones leave a whole archive with bad contents or take the file away,
  // and there the message has to name the asset or the missing file.
  const FileDamage cases[] = {
      {"role/rookie.prefab.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) { Overwrite(file, fs::file_size(file) / 2, 32); }},
      {"scene/stadium.prefab.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) * 3 / 4); }},
      {"bat/maple.prefab.bytes", "the archive is cut or corrupt",
       [](const fs::path& file) {
         std::mt19937 random(7);
         // The noise is as long as the file was, so its length gives nothing away.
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
         // Half of the picture's bytes go into an archive that BundleWriter finishes properly. The
         // archive's own checks pass, and the fault has to be found in the picture.
         picture.image = picture.image.Part(0, picture.image.size() / 2);
         BundleWriter bundle("fui/common_atlas0.png.bytes");
         bundle.Add("common_atlas0.png", picture);
         std::ofstream(file, std::ios::binary | std::ios::trunc) << AsText(bundle.Finish());
       }},
      {"fui/common_fui.bytes.bytes", "there is no such file",
       [](const fs::path& file) { fs::remove(file); }},
      // Models that would stand nowhere to be seen.
      {"role/rookie.prefab.bytes", "the asset rookie.prefab holds the number nan",
       [](const fs::path& file) {
         // Not a number compares false with everything, so a check written as "too small or too
         // large" would let it through.
         ChangeAsset(file, "rookie.prefab", [](Bytes& stored) {
           PlaceFirstNodeAt(stored, std::numeric_limits<float>::quiet_NaN());
         });
       }},
      {"scene/stadium.prefab.bytes", "the asset stadium.prefab holds the number 1e+38",
       [](const fs::path& file) {
         // 1e38 is still a finite float, the greatest being about 3.4e38, so a check for infinity
         // alone would not stop it.
         ChangeAsset(file, "stadium.prefab",
                     [](Bytes& stored) { PlaceFirstNodeAt(stored, 1e38f); });
       }},
      {"Android", "the archive is cut or corrupt",
       [](const fs::path& file) { Overwrite(file, 40, 32); }},
  };
  ExpectEachToStopBeforeTheSave("Bundles/Android", cases);
}

// The pitches are flown past the hit circle where the package's stadium puts it.
TEST_F(ProgramStart, AStadiumWhoseHitCircleNoPitchReachesStopsTheGameBeforeTheSave) {
  ChangeAsset(bundles / "scene/stadium.prefab.bytes", "stadium.prefab", [](Bytes& stored) {
    auto model = std::get<TemplateData>(DecodeAsset(stored));
    const auto circle = std::ranges::find(model.nodes, "_hit_circle", &NodeData::name);
    // Guards the next line, which would otherwise write through the end iterator if the stadium
    // had no node of this name.
    ASSERT_NE(circle, model.nodes.end());
    circle->position.x += 10;
    stored = EncodeAsset(model);
  });
  // The stadium was changed and the pitches were not, yet the fault names curves_fire.k, since it
  // is the route that is measured against the circle. Moving the circle by 10 gives the same
  // distance as moving the route did.
  ExpectStopBeforeTheSave((tables / "curves_fire.k").string() +
                          ":3:5: points never bring the ball within 1.2 of the hit centre of "
                          "Scene/Stadium, the smallest hit radius of global_remote.k: it comes no "
                          "nearer than 10");
}

// Gives the description of the Common UI package the text that `change` makes of it, in an archive
// that is whole.
std::function<void(const fs::path&)> RewriteCommonUI(
    std::function<std::string(std::string text)> change) {
  // Copies `change` into the function it returns, which is called long after this one has ended.
  // The text is unpacked from archive and asset, changed, and packed again in the reverse order,
  // so that only the description is at fault.
  return [change](const fs::path& file) {
    ChangeAsset(file, "common_fui.bytes", [&](Bytes& stored) {
      const std::string text(AsText(std::get<Bytes>(DecodeAsset(stored))));
      stored = EncodeAsset(ToBytes(change(text)));
    });
  };
}

std::function<void(const fs::path&)> ReplaceInCommonUI(std::string before, std::string after) {
  // Replaces the first place where `before` occurs. If the package's text has changed and the
  // place is gone, the check prints what was looked for, and the replace at npos then throws, so
  // the case cannot run on undamaged text.
  return RewriteCommonUI([=](std::string text) {
    const std::size_t at = text.find(before);
    EXPECT_NE(at, text.npos) << before;
    return text.replace(at, before.size(), after);
  });
}

// A UI package that does not fit the classes that the game makes of its components would leave
// its screens black.
TEST_F(ProgramStart, AUIPackageThatDoesNotFitTheGameStopsItBeforeTheSave) {
  // The opening of the description, brace included but not closed. It is 16 characters long, so a
  // file cut down to it ends at column 17, and a bad value for the id starts at column 7.
  const std::string id = R"({"id":"urobut7n")";
  // Some positions and limits can be worked out. The outer object is level 1, so the brackets from
  // column 7 on may reach level 256 at column 261, and the one at 262 is too deep. 1e309 is beyond
  // a double and fails while it is read; 1e308 fits a double but not a float, so it fails later,
  // as the size of BtnGold.
  const FileDamage cases[] = {
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.id: the package's URLs begin with ui://zzzzzzzz, and the game's "
       "UI_BtnAvatarBall is ui://urobut7nqqj6tg",
       ReplaceInCommonUI(id, R"({"id":"zzzzzzzz")")},
      {"fui/common_fui.bytes.bytes", R"(common_fui.bytes:$: the key "id" is given twice)",
       ReplaceInCommonUI(id, id + R"(,"id":"urobut7n")")},
      {"fui/common_fui.bytes.bytes",
       R"(common_fui.bytes:$.components.BtnGold: the key "id" is given twice)",
       ReplaceInCommonUI(R"("id":"j0oxlr")", R"("id":"j0oxlr","id":"j0oxlr")")},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.components.BtnGold.size[0]: the number 1e309 is too large to be read",
       ReplaceInCommonUI(R"("kind":"button","size":[300,96])",
                         R"("kind":"button","size":[1e309,96])")},
      // Nesting deep enough to take a reader past its stack.
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:1:262: lists and objects nest more than 256 deep here",
       ReplaceInCommonUI(R"("id":"urobut7n")",
                         "\"id\":" + std::string(100'000, '[') + std::string(100'000, ']'))},
      {"fui/common_fui.bytes.bytes", R"(common_fui.bytes:$: unknown key "tpye")",
       ReplaceInCommonUI(id, id + R"(,"tpye":1)")},
      {"fui/common_fui.bytes.bytes",
       R"(common_fui.bytes:1:7: syntax error while parsing value - invalid literal; last read: '"id":N')",
       ReplaceInCommonUI(id, R"({"id":NaN)")},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:1:17: syntax error while parsing object - unexpected end of input; "
       "expected '}'",
       RewriteCommonUI([id](const std::string&) { return id; })},
      // A picture would be cut from nowhere.
      {"fui/common_fui.bytes.bytes",
       R"(common_fui.bytes:$.pictures.coin: the key "scale" is missing)",
       ReplaceInCommonUI(R"("coin":{"scale")", R"("coin":{"size")")},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.pictures.coin.scale: expected a number above 0",
       ReplaceInCommonUI(R"("coin":{"scale":2)", R"("coin":{"scale":-2)")},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.pictures.coin.area: it does not lie within its atlas page of 2044 x "
       "1980 pixels",
       RewriteCommonUI([](std::string text) {
         // Looks for the area from the coin's own entry onwards, or the area of an earlier picture
         // might be changed.
         const std::size_t area = text.find(R"("area":[)", text.find(R"("coin":{)"));
         // The closing bracket is left standing, which is why the new text has none.
         return text.replace(area, text.find(']', area) - area, R"("area":[0,0,100000,100000)");
       })},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.atlases[1]: the package has no atlas page fui/common_atlas1.png.bytes",
       ReplaceInCommonUI(R"("atlases":[[2044,1980]])", R"("atlases":[[2044,1980],[10,10]])")},
      {"fui/common_fui.bytes.bytes",
       "common_fui.bytes:$.atlases[0]: the atlas page fui/common_atlas0.png.bytes is 2044 x 1980 "
       "pixels, not 2044 x 2000",
       ReplaceInCommonUI(R"("atlases":[[2044,1980]])", R"("atlases":[[2044,2000]])")},
      // Its components, which are tried out as the game will make them.
      {"fui/common_fui.bytes.bytes",
       "ViewLobby:$.kind: the class registered for this component is of another kind",
       ReplaceInCommonUI(R"("ViewLobby":{)", R"("ViewLobby":{"kind":"progress",)")},
      {"fui/common_fui.bytes.bytes",
       R"(ViewLobby: the game takes its child "b_com_logo" for a UI_ComShowTitle, and it is a UI_ComHint)",
       ReplaceInCommonUI(R"("use":"ComShowTitle")", R"("use":"ComHint")")},
      {"fui/common_fui.bytes.bytes",
       R"(BtnGold:$: the game makes it as a button, and it has no "kind": "button")",
       ReplaceInCommonUI(R"("id":"j0oxlr","kind":"button",)", R"("id":"j0oxlr",)")},
      {"fui/common_fui.bytes.bytes", "BtnGold:$.size: a size must not be negative",
       ReplaceInCommonUI(R"("kind":"button","size":[300,96])",
                         R"("kind":"button","size":[-5,96])")},
      {"fui/common_fui.bytes.bytes", "BtnGold:$.size[0]: 1e+308 is no number that a float holds",
       ReplaceInCommonUI(R"("kind":"button","size":[300,96])",
                         R"("kind":"button","size":[1e308,96])")},
      // What the game's classes bind: each child, controller and transition by its kind, the
      // pages that the code turns a controller to, and the class of a list's items.
      {"fui/common_fui.bytes.bytes", R"(ViewBattle: there is no text "b_txt_level")",
       ReplaceInCommonUI(R"("name":"b_txt_level","text":"1","style":"heading")",
                         R"("name":"b_txt_lvl","text":"1","style":"heading")")},
      {"fui/common_fui.bytes.bytes", R"(ViewLobby: there is no transition "t2")",
       ReplaceInCommonUI(R"("t2":{)", R"("t9":{)")},
      {"fui/common_fui.bytes.bytes",
       R"(ComSpinnerContent: the game needs 2 pages of the controller "b_c_hint", and it has 1)",
       ReplaceInCommonUI(R"("b_c_hint":["passed","pointed"])", R"("b_c_hint":["passed"])")},
      {"fui/common_fui.bytes.bytes",
       R"(PanelRank: the list "b_lst_rank" holds ItemListBat, and the game takes its items for ItemListRank)",
       ReplaceInCommonUI(R"("list":"ItemListRank")", R"("list":"ItemListBat")")},
      // The settings panel would never open.
      {"fui/common_fui.bytes.bytes", "PanelSetting:$.tpye: this key has no meaning here",
       ReplaceInCommonUI(R"("PanelSetting":{)", R"("PanelSetting":{"tpye":1,)")},
  };
  ExpectEachToStopBeforeTheSave("Bundles/Android", cases);
}

TEST_F(ProgramStart, ADamagedFontStopsTheGameBeforeTheSave) {
  // The damage ranges from a file cut to 1000 bytes down to a single byte changed far inside it,
  // which has to be noticed as well.
  const FileDamage cases[] = {
      {"FZLTYJT_C", "the font is cut short",
       [](const fs::path& file) { fs::resize_file(file, 1000); }},
      {"Fallback", "the font's table glyf is damaged",
       [](const fs::path& file) { Overwrite(file, 2'500'000, 1); }},
      {"Fallback", "there is no such file", [](const fs::path& file) { fs::remove(file); }},
  };
  ExpectEachToStopBeforeTheSave("Fonts", cases);
  const fs::path fonts = package / "assets/Fonts";

  // A screenshot is taken in a run that draws, which stops as early.
  fs::remove_all(data);
  // Asking for a screenshot must not change the refusal: the same line, no data folder and no
  // picture.
  const Outcome outcome = Run({"--headless", "--frames", "30", "--package", package, "--data-dir",
                               data, "--screenshot", folder / "shot.png"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors,
            "sweetspot: " + (fonts / "Fallback").string() + ": there is no such file\n");
  EXPECT_FALSE(fs::exists(data));
  EXPECT_FALSE(fs::exists(folder / "shot.png"));
}

// Faults that only a faulty packer makes pass the start check, whose archives are whole; the game
// finds them when it loads or draws the bundle, and the run ends as if the load had failed.
TEST_F(ProgramStart, ABundleDamagedPastTheStartCheckEndsTheRunInFailure) {
  // Kept in a variable so that it holds for every run of this test.
  const Subscription forgiven = ForgiveGlDriverLeaksOfPrograms();
  const FileDamage cases[] = {
      {"fui/common_atlas0.png.bytes", "the picture common_atlas0.png is damaged",
       [](const fs::path& file) { ChangeAsset(file, "common_atlas0.png", Scramble); }},
  };
  ForEachDamage("Bundles/Android", cases, [&](const std::string& fault) {
    // Only the status and the line are checked here, not the data folder, because the run has
    // already begun when the fault is found.
    const Outcome outcome = Run({"--headless", "--frames", "300", "--package", package,
                                 "--data-dir", data, "--screenshot", folder / "shot.png"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "sweetspot: " + fault + "\n");
  });
}

// A disk that refuses every write, under a data folder that an earlier run left.
TEST_F(ProgramStart, OnAReadOnlyDataFolderTheGamePlaysSaysSoOnceAndEndsInFailure) {
  // A good run first, so that the save and the events exist before the folder becomes read-only.
  ASSERT_EQ(Play().status, 0);
  const fs::path saveFile = data / "bin/LocalPlayerSave.bin";
  const std::string save = Files::ReadText(saveFile);
  const std::string events = Files::ReadText(data / "events.jsonl");
  // Compared as a whole with everything on standard error, so a message that came again at each
  // save or event would fail the test.
  const std::string lines =
      "Events are lost while their file cannot be written: Cannot open " +
      (data / "events.jsonl").string() + ": Read-only file system\n" +
      "Cannot save the player: Cannot open " + saveFile.string() +
      ".tmp: Read-only file system; the game goes on and tries again at each save\n";

  // A signal asks for the same orderly quit as the window's close button.
  const auto quitOnceBothAreSaid = [&](pid_t game) {
    // Looks every 10 ms, for about a minute at most. After that the signal is sent all the same,
    // so a missing message shows as a failed comparison and not as a test that hangs.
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
  // The first case ends by its count of frames and needs nothing done to it. The second has no
  // such count and runs until the signal comes.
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
    // The machine refused the mount, so nothing was tested; the skip also leaves out the last part
    // below, which needs the same mount.
    if (const auto* refusal = std::get_if<std::string>(&outcome)) {
      GTEST_SKIP() << "No read-only folder can be made here: " << *refusal;
    }
    EXPECT_EQ(std::get<Outcome>(outcome).status, 1);
    EXPECT_EQ(std::get<Outcome>(outcome).errors, lines);
    // The game ran without being able to write, so save and events must hold exactly what the
    // first run left.
    EXPECT_EQ(Files::ReadText(saveFile), save);
    EXPECT_EQ(Files::ReadText(data / "events.jsonl"), events);
  }

  // A data folder that is not there yet could not be made on such a disk.
  const fs::path within = data / "player";
  // No number of frames is given: the refusal itself has to end this run.
  const auto outcome = RunGameOnReadOnly({"--headless", "--package", package, "--data-dir", within},
                                         folder.Path(), folder / "errors.txt", data, [](pid_t) {});
  // The mounts worked in the cases above, so a refusal at this point is a failure and no reason to
  // skip.
  ASSERT_TRUE(std::holds_alternative<Outcome>(outcome));
  EXPECT_EQ(std::get<Outcome>(outcome).status, 1);
  EXPECT_EQ(std::get<Outcome>(outcome).errors,
            fmt::format("sweetspot: --data-dir: \"{0}\" cannot be made, since {1} cannot be "
                        "written in\n",
                        within.string(), data.string()));
  EXPECT_FALSE(fs::exists(within));
}

// Each case would start a run, or make a folder, were the option at fault taken. It is named in
// the one line of the refusal, before anything is made: a data folder, the default one, or a
// screenshot's folder or file.
TEST_F(ProgramStart, ABadOptionIsRefusedInOneLineAndMakesNothing) {
  // Points the default data folder into the test's own, so that a run which fell back to it would
  // leave "xdg" for the loop below to find.
  const Subscription dataHome = ChangeEnvironment({{"XDG_DATA_HOME", (folder / "xdg").string()}});
  const std::string missing = (folder / "missing").string();
  // A path that leads through a plain file as if it were a folder.
  const std::string asFolder = (package / "assets/res_index.xml/shot.png").string();
  const std::string shot = (folder / "shot.png").string();
  const std::string album = (folder / "album.png").string();
  // A folder whose name ends in .png, so it passes the check of the ending and has to be refused
  // for what it is.
  fs::create_directory(album);
  const std::string plainFile = (package / "assets/res_index.xml").string();
  std::vector<std::string> headlessOften(10'000, "--headless");
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  // Each line is the whole message, without the program's name and the line break. Where several
  // things are wrong, the line also fixes which of them is named.
  const Case cases[] = {
      {{"--data-dir", ""}, "--data-dir: the folder has no name"},
      {{"--package", ""}, "--package: the folder has no name"},
      {{"--data-dir=", "--headless"}, "--data-dir: the folder has no name"},
      {{"--screenshot=", "--headless"}, "--screenshot: the file has no name"},
      {{"--data-dir", "--headless"}, "--data-dir: its DIR is missing before --headless"},
      {{"--data-dir", "-h", "--headless"},
       "--data-dir: its DIR is missing before -h; a value that begins with - follows =, as in "
       "--data-dir=-h"},
      {{"--seed", "-1"},
       "--seed: its N is missing before -1; a value that begins with - follows =, as in "
       "--seed=-1"},
      {{"-headless"}, "-headless: there is no such option, but there is --headless"},
      {{"--headless", "--", "--data-dir", "data"},
       "--data-dir: it comes after --, which ends the options"},
      {{"--headless=0"}, "--headless: it takes no value"},
      {{"--headless=1"}, "--headless: it takes no value"},
      {{"--headless", "--frames", "3"}, "--frames: it is given twice"},
      {{"--headless", "--data-dir", data, "--headless"}, "--headless: it is given twice"},
      {headlessOften, "--headless: it is given twice"},
      // The data folder is made at the start, so a name where none can be is refused first.
      {{"--headless", "--data-dir", "/dev/null"}, "--data-dir: \"/dev/null\" is no folder"},
      {{"--headless", "--data-dir", plainFile}, "--data-dir: \"" + plainFile + "\" is no folder"},
      {{"--headless", "--data-dir", plainFile + "/data"},
       "--data-dir: \"" + plainFile + "/data\" cannot be made, since " + plainFile +
           " is no folder"},
      {{"--headless", "--data-dir", data, "--data-dir=" + data.string()},
       "--data-dir: it is given twice"},
      {{"--headless", "--data-dir", data, "--scene", "nonsense"},
       "--scene: \"nonsense\" is no scene: there are Game and VersionTest"},
      {{"--size", ""}, "--size: \"\" is no size such as 640x960, with sides up to 8192"},
      {{"--seed="}, "--seed: \"\" is no whole number from 0 to 18446744073709551615"},
      {{"--update-root", ""}, "--update-root: \"\" is no http or https address"},
      {{"--update-root", "not a url"}, "--update-root: \"not a url\" is no http or https address"},
      {{"--headless", "--data-dir", data, "--update-root", "http://[::1"},
       "--update-root: \"http://[::1\" is no address that the HTTP client can read: bad IPv6 "
       "address"},
      {{"--headless", "--data-dir", data, "--update-root", "http://127.0.0.1:99999/"},
       "--update-root: \"http://127.0.0.1:99999/\" is no address that the HTTP client can read: "
       "port number was not a decimal number between 0 and 65535"},
      {{"--headless", "--data-dir", data, "--update-root", "http://127.0.0.1:0/"},
       "--update-root: \"http://127.0.0.1:0/\" is no address that the HTTP client can read: the "
       "port is not from 1 to 65535"},
      {{"--headless", "--data-dir", data, "--screenshot", (folder / "shot.jpg").string()},
       "--screenshot: \"" + (folder / "shot.jpg").string() +
           "\" is no name of a PNG file, which ends in .png"},
      {{"--screenshot", "/nonexistent/dir/x.png", "--headless", "--data-dir", data},
       "--screenshot: /nonexistent/dir: there is no such folder"},
      {{"--screenshot", missing + "/x.png", "--headless", "--data-dir", data},
       "--screenshot: " + missing + ": there is no such folder"},
      {{"--screenshot", asFolder, "--headless", "--data-dir", data},
       "--screenshot: " + fs::path(asFolder).parent_path().string() + ": it is no folder"},
      {{"--screenshot", album, "--headless", "--data-dir", data},
       "--screenshot: " + album + ": it is a folder"},
      {{"--screenshot", shot, "--headless", "--size", "0x0"},
       "--size: \"0x0\" is no size such as 640x960, with sides up to 8192"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    std::vector<std::string> arguments = test.arguments;
    // Bounds a run that is started by mistake. It also completes the case that already has
    // --frames 3, which becomes an option given twice.
    arguments.insert(arguments.end(), {"--frames", "10"});
    // A case that brings its own --package keeps it, since a second one would be refused as a
    // repetition and hide the fault under test.
    if (std::ranges::count(arguments, "--package") == 0) {
      arguments.insert(arguments.end(), {"--package", package});
    }
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "sweetspot: " + test.line + "\n");
    // Names that a wrong reading would create in the program's folder: "-h" or "--headless" taken
    // for a DIR, "data" read after "--", or the folder and file of a screenshot.
    for (const char* made :
         {"-h", "--headless", "bin", "data", "missing", "xdg", "shot.png", "shot.jpg"}) {
      EXPECT_FALSE(fs::exists(folder / made)) << made;
    }
  }
}

TEST_F(ProgramStart, EveryProgramsHelpAloneEndsWell) {
  for (const char* program : {PROGRAM_FILE, PLAYTEST_FILE, PACKER_FILE}) {
    for (const char* asked : {"--help", "-h"}) {
      SCOPED_TRACE(fmt::format("{} {}", program, asked));
      // Help needs no package and no data folder. It goes to standard output, which RunIn
      // discards, so the test looks at the status and at an empty standard error.
      const Outcome outcome = RunIn(folder.Path(), program, {asked}, folder / "errors.txt");
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.errors, "");
    }
  }
}

// The identifier that tells this device from others cannot be kept: the run plays on with one of
// its own, says so, and ends in failure, since the next run would count as another device.
TEST_F(ProgramStart, ADataFolderThatCannotKeepTheDevicesIdentifierEndsTheRunInFailure) {
  // A folder in its place cannot be written as a file, whoever runs the game.
  fs::create_directories(data / "device_id");
  const Outcome outcome = Play();
  EXPECT_EQ(outcome.status, 1);
  // The line lacks the "sweetspot: " of a refused start, since the game goes on after it; the
  // failure shows in the exit status.
  EXPECT_EQ(outcome.errors, "Cannot write " + (data / "device_id").string() + "\n");
  EXPECT_TRUE(fs::exists(data / "bin/LocalPlayerSave.bin"));  // the rest is kept as ever
}

TEST_F(ProgramStart, AScreenshotInAFolderThatIsThereIsWritten) {
  const Subscription forgiven = ForgiveGlDriverLeaksOfPrograms();
  const fs::path shot = folder / "shot.png";
  const Outcome outcome = Run({"--headless", "--frames", "3", "--package", package, "--data-dir",
                               data, "--screenshot", shot.string()});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  // A file that was created but never filled would exist too, so its size is checked.
  EXPECT_GT(fs::file_size(shot), 0);
}

TEST_F(ProgramStart, WithoutADisplayItPointsToTheHeadlessRun) {
  const Subscription hidden = HideDisplay();
  // Without --headless the run needs a window. The beginning and the end of the message are
  // compared, and what stands between them is left open.
  const Outcome outcome = Run({"--frames", "3", "--package", package, "--data-dir", data});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, StartsWith("sweetspot: No display to open a window on"));
  EXPECT_THAT(outcome.errors, testing::EndsWith("; --headless runs without one\n"));
}

TEST_F(ProgramStart, AWindowStopsOnTheFaultToo) {
  // Without a display the box cannot be shown, and a second line says so; the fault still stops
  // the start.
  const Subscription hidden = HideDisplay();
  fs::remove(bundles / "shared/halo.png.bytes");
  const Outcome outcome = Run({"--frames", "3", "--package", package, "--data-dir", data});
  EXPECT_EQ(outcome.status, 1);
  // The fault of the package comes first and the box that failed second, so the reason for the
  // stop is printed even where no box can appear.
  EXPECT_EQ(outcome.errors, "sweetspot: " + (bundles / "shared/halo.png.bytes").string() +
                                ": there is no such file\n"
                                "sweetspot: the message box cannot be shown on this desktop\n");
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
  // Makes the pipe the child's standard output. The duplicate has to be made before the two
  // actions below close the original ends in the child.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  const pid_t playtest =
      Spawn(PLAYTEST_FILE, {"--package", PackageFolder().string(), "campaign"}, actions);
  posix_spawn_file_actions_destroy(&actions);
  // With this end left open in the test, the reading after the kill would never come to the end of
  // the file.
  close(ends[1]);

  FILE* report = fdopen(ends[0], "r");
  std::string heading;
  // Waits for the first line. A playtester that held its report back would deliver it late, along
  // with later lines, and the check on `rest` is there to catch that.
  for (int c; (c = std::fgetc(report)) != EOF && c != '\n';) heading += static_cast<char>(c);
  kill(playtest, SIGKILL);
  waitpid(playtest, nullptr, 0);
  // Collects what was already in the pipe when the process was killed.
  std::string rest;
  for (int c; (c = std::fgetc(report)) != EOF;) rest += static_cast<char>(c);
  // Closes the pipe's reading end as well, since the stream has owned it since fdopen.
  std::fclose(report);

  EXPECT_THAT(heading, StartsWith("level"));
  EXPECT_THAT(rest, testing::Not(HasSubstr("times real time")));  // it was stopped long before
}

// The playtester reads its options as the game does, and a run it refuses starts nothing: no
// report of steps without a fault, and no folder of pictures.
TEST(Playtester, ABadOptionIsRefusedInOneLine) {
  const TempFolder folder;
  const std::string package = PackageFolder().string();
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  // The shared options may stand before or after the subcommand and still count as one, so --seed
  // on both sides is a repetition. --times belongs to kills alone, and the message says so. A
  // folder for pictures that does not exist is refused, not made.
  const Case cases[] = {
      {{"--seed", "-1", "monkey"},
       "--seed: its N is missing before -1; a value that begins with - follows =, as in "
       "--seed=-1"},
      {{"--seed", "18446744073709551616", "monkey"},
       "--seed: \"18446744073709551616\" is no whole number from 0 to 18446744073709551615"},
      {{"--seed=", "monkey"}, "--seed: \"\" is no whole number from 0 to 18446744073709551615"},
      {{"monkey", "--frames", "0"},
       "--frames: \"0\" is no whole number from 1 to 9223372036854775807"},
      {{"monkey", "--frames", "-1"},
       "--frames: its N is missing before -1; a value that begins with - follows =, as in "
       "--frames=-1"},
      {{"monkey", "--frames", "99999999999999999999"},
       "--frames: \"99999999999999999999\" is no whole number from 1 to 9223372036854775807"},
      {{"kills", "--times", "0"}, "--times: \"0\" is no whole number from 1 to 2147483647"},
      {{"--size", "640", "monkey"},
       "--size: \"640\" is no size such as 640x960, with sides up to 8192"},
      {{"bogus"}, "bogus: there is no such subcommand"},
      {{"monkey", "--times", "3"}, "--times: it is an option of kills, and goes after it"},
      {{"-headless", "monkey"}, "-headless: there is no such option"},
      {{"shots", "--package"}, "--package: its DIR is missing"},
      {{"shots", "pictures", "--first-level", "-x"}, "-x: there is no such option"},
      {{"shots", "pictures", "--first-level"}, "shots: pictures: there is no such folder"},
      {{"shots", "pictures", "--first-level=1"}, "--first-level: it takes no value"},
      {{"monkey", "--", "--frames", "5"}, "--frames: it comes after --, which ends the options"},
      {{"monkey", "--frames", "5", "--frames=6"}, "--frames: it is given twice"},
      {{"--seed", "1", "monkey", "--seed=2"}, "--seed: it is given twice"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    // The good package comes first in every case. In the case that ends in a bare --package, the
    // missing value is named and not the repetition.
    std::vector<std::string> arguments = {"--package", package};
    arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
    const Outcome outcome = RunIn(folder.Path(), PLAYTEST_FILE, arguments, folder / "errors.txt");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "playtest: " + test.line + "\n");
    EXPECT_FALSE(fs::exists(folder / "pictures"));
  }
}

// Every run of the playtester checks the package as the game's start does, and stops on what the
// start stops on, in the same words and before it has made a data folder to play in.
TEST(Playtester, RefusesAPackageThatTheGameRefusesBeforeItPlays) {
  const TempFolder folder;
  const fs::path package = folder / "package";
  CopyPackage(package);
  // A car with far more hp than a bat can deal out. The table reads well, so the fault comes from
  // comparing it with another one.
  SetCell(package / "assets/Setting/car.k", 3, 4, "100000000");
  const fs::path temporary = folder / "tmp";
  fs::create_directory(temporary);
  // Has to exist, or "shots" would be refused for the missing folder and the package's fault would
  // not be seen.
  fs::create_directory(folder / "pictures");
  // Gives the playtester an empty place for temporary files, where a data folder made too early
  // would show.
  const Subscription environment = ChangeEnvironment({{"TMPDIR", temporary.string()}});

  const Outcome game = RunIn(folder.Path(), PROGRAM_FILE,
                             {"--headless", "--package", package, "--data-dir", folder / "data"},
                             folder / "errors.txt");
  ASSERT_EQ(game.status, 1);
  ASSERT_THAT(game.errors, StartsWith("sweetspot: " + (package / "assets/Setting/car.k").string() +
                                      ":3:4: hp is more than the strongest bat"));
  // Takes off "sweetspot:" and the space after it. The line break stays on, which is why the
  // comparison below adds none.
  const std::string line = game.errors.substr(game.errors.find(' ') + 1);

  const std::vector<std::string> runs[] = {
      {"campaign"}, {"monkey"}, {"kills"}, {"difficulty"}, {"shots", "pictures"}};
  for (const std::vector<std::string>& run : runs) {
    SCOPED_TRACE(run[0]);
    std::vector<std::string> arguments = {"--package", package};
    arguments.insert(arguments.end(), run.begin(), run.end());
    const Outcome outcome = RunIn(folder.Path(), PLAYTEST_FILE, arguments, folder / "errors.txt");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "playtest: " + line);
    EXPECT_TRUE(fs::is_empty(temporary));
    EXPECT_TRUE(fs::is_empty(folder / "pictures"));
  }
}

TEST(Playtester, TwoDashesEndItsOptions) {
  const TempFolder folder;
  // A folder named like an option. After "--" the word is a plain argument, so the first --package
  // gives the package and the last one is where the pictures go.
  fs::create_directory(folder / "--package");
  const Subscription forgiven = ForgiveGlDriverLeaksOfPrograms();
  const Outcome outcome =
      RunIn(folder.Path(), PLAYTEST_FILE,
            {"--package", PackageFolder().string(), "shots", "--first-level", "--", "--package"},
            folder / "errors.txt");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(fs::exists(folder / "--package/01_loading.png"));
}

TEST(FaultReport, TheLineComesBeforeTheBoxThatWaitsForThePlayer) {
  // The two faults carry the same text and differ in type alone, so the type must decide whether a
  // box is shown.
  const PackageFault packageFault("role.k: there is no such file");
  const std::runtime_error otherFault("role.k: there is no such file");
  const std::string line = "sweetspot: role.k: there is no such file\n";
  struct Case {
    const char* what;
    // A reference, because a copy as std::exception would lose the type that is under test.
    const std::exception& fault;
    bool window;
    bool boxed;
    // What the callback answers: false plays a desktop that cannot show the box, and a second line
    // is then expected.
    bool boxShows = true;
    std::string errors;
  };
  const Case cases[] = {{"a package fault in a window", packageFault, true, true, true, line},
                        {"a box that the desktop cannot show", packageFault, true, true, false,
                         line + "sweetspot: the message box cannot be shown on this desktop\n"},
                        {"a package fault without one", packageFault, false, false, true, line},
                        {"any other fault", otherFault, true, false, true, line}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::ostringstream errors;
    std::vector<std::string> shown;
    ReportFault(test.fault, test.window, errors, [&](const std::string& message) {
      // Checked inside the callback, when the box would open: the line must already be written,
      // since the real box holds the program up until it is closed.
      EXPECT_EQ(errors.str(), line);
      shown.push_back(message);
      return test.boxShows;
    });
    EXPECT_EQ(errors.str(), test.errors);
    // The box gets the bare fault, without the program's name and the line break that the printed
    // line has.
    EXPECT_EQ(shown, test.boxed ? std::vector<std::string>{"role.k: there is no such file"}
                                : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sweetspot
