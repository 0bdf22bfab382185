/*
 * Checks that replacing a file leaves either the old content or the new, whichever step fails, and
 * that reading and MD5 digests behave. AtomicFile writes to a draft beside the target, and Commit
 * syncs it, renames it over the target and then syncs the folder. Each Replacing test makes one of
 * these steps fail, by an obstacle at the draft's path or a system limit, and then looks at what
 * is left in the folder.
 */
#include "platform/io/files.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/core/subscription.h"
#include "platform/io/md5.h"
#include "support/paths.h"
#include "support/system_limit.h"
#include "support/throws.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

class Replacing : public testing::Test {
 protected:
  Replacing() { Files::WriteAtomically(path, AsBytes("the old content")); }

  void Replace() { Files::WriteAtomically(path, AsBytes("the new one")); }

  void ExpectOnly(std::string_view content) {
    EXPECT_EQ(Files::ReadText(path), content);
    // Exactly one entry, so a draft left lying about fails the test even when the content is
    // right.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
  }

  // The order of these members matters: path is made from folder, and draft from path.
  TempFolder folder;
  std::string path = folder / "file";
  // Has to match the name that AtomicFile gives its draft, or the obstacles that the tests put
  // there would stand in nobody's way.
  std::string draft = path + ".tmp";
};

TEST_F(Replacing, TakesEffectAtTheCommit) {
  // Longer than the new content, so a draft that was opened without being emptied would leave a
  // tail behind it.
  Files::WriteAtomically(draft, AsBytes("a long draft that a crash has left behind"));
  AtomicFile file(path);
  file.Append(AsBytes("the new "));
  file.Append(AsBytes("one"));
  EXPECT_EQ(Files::ReadText(path), "the old content");
  file.Commit();
  ExpectOnly("the new one");
}

TEST_F(Replacing, KeepsTheOldFileWhenTheDraftCannotBeMade) {
  fs::create_directory(draft);
  EXPECT_THAT([&] { Replace(); }, ThrowsWith("Cannot open " + draft));
  // ExpectOnly would fail here, since the folder put in the draft's place is still there.
  EXPECT_EQ(Files::ReadText(path), "the old content");
}

TEST_F(Replacing, KeepsTheOldFileWhenTheDiskFillsUp) {
  const auto replaceOnFullDisk = [&] {
    // The new content has 11 bytes, so writing fails after 4. The limit ends with the lambda,
    // before the checks run.
    const Subscription limit = Limit(RLIMIT_FSIZE, 4);
    Replace();
  };
  EXPECT_THAT(replaceOnFullDisk, ThrowsWith("Cannot write"));
  ExpectOnly("the old content");
}

TEST_F(Replacing, KeepsTheOldFileWhenTheSyncFails) {
  fs::create_symlink("/dev/null", draft);  // takes every write, but cannot be synced
  EXPECT_THAT([&] { Replace(); }, ThrowsWith("Cannot sync"));
  ExpectOnly("the old content");
}

TEST_F(Replacing, KeepsTheOldFileWhenTheRenameFails) {
  AtomicFile file(path);
  // Takes the draft away while it is open: writing and syncing still work through the descriptor,
  // but the rename finds no file.
  fs::remove(draft);
  EXPECT_THAT([&] { file.Commit(); }, ThrowsWith("Cannot replace"));
  ExpectOnly("the old content");
}

TEST_F(Replacing, HasTheNewFileWhenOnlyTheFolderCannotBeSynced) {
  const auto commitWithoutDescriptors = [&] {
    AtomicFile file(path);
    file.Append(AsBytes("the new one"));
    // Set only now, when the draft is already open. Commit can sync and rename it, but needs a new
    // descriptor to sync the folder.
    const Subscription limit = Limit(RLIMIT_NOFILE, 0);
    file.Commit();
  };
  EXPECT_THAT(commitWithoutDescriptors, ThrowsWith("Cannot open " + folder.Path().string()));
  // The rename has already happened when the error is thrown, so a caller must not take the
  // exception to mean that the old file is still there.
  ExpectOnly("the new one");
}

TEST(Files, AFolderOrAMissingFileCannotBeRead) {
  const TempFolder folder;
  for (const std::string path : {folder.Path(), folder / "missing"}) {
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_THAT([&] { Files::Read(path); }, ThrowsWith(path));
  }
}

TEST(Md5, GivesThePublishedDigests) {
  EXPECT_EQ(Md5::Of({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5::Of(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");

  const TempFolder folder;
  Files::WriteAtomically(folder / "file", Bytes(1'000'000, 'a'));
  EXPECT_EQ(Md5::OfFile(folder / "file"), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
}  // namespace sweetspot
