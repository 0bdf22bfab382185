/*
 * Downloads files from loopback servers that cut, stall or overrun their answers, and checks the
 * reported result, the bytes on disk and the requests made. Download_NoBS fetches a file from its
 * beginning and can skip a length prefix, while Download_BS goes on from the bytes already at the
 * path by means of a Range header. Finish steps a routine to its end, and Gets tells which ranges
 * were asked for since its last call, so a table of cases can share one server and one path. The
 * last tests turn to the _ST variants and to the older utilities, which are plain calls.
 */
#include <gmock/gmock.h>

#include "hotupdate/download/download_limits.h"
#include "hotupdate/download/version_download_functions.h"
#include "hotupdate/hostile_server.h"
#include "hotupdate/older/update_manager.h"
#include "hotupdate/older/upgrade_utils.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "support/own_package_test.h"
#include "support/step_until.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using namespace VersionDownloadFunctions;
using Reply = WebServer::Reply;
using Texts = std::vector<std::string>;
using namespace std::chrono_literals;

// Each number is the offset at which it begins, as in 8, 9, 10, 12, 14, so a piece that is lost,
// repeated or misplaced changes the text. The loop may overshoot the size by a few digits, which
// substr cuts off.
std::string Counting(std::size_t size) {
  std::string text;
  while (text.size() < size) text += std::to_string(text.size());
  return text.substr(0, size);
}

class Download : public OwnPackageTest {
 protected:
  // Retries follow at once here; the test of spaced attempts sets its own pauses.
  Download() { Runtime::Get<DownloadLimits>().retryPauses = {}; }

  void Finish(Routine routine) {
    const RoutineHandle run = host.Start(std::move(routine));
    StepUntil([&] { return !run.IsRunning(); });
  }

  // The Range header of each GET since the last call.
  Texts Gets() {
    Texts ranges;
    // The position moves past HEAD requests too, so no request is looked at twice.
    for (const auto requests = server.Requests(); seen < requests.size(); ++seen) {
      if (requests[seen].method == "GET") ranges.push_back(requests[seen].range);
    }
    return ranges;
  }

  // Before the server, whose routes read them until it has stopped.
  const std::string body = Counting(30'000);
  const std::string md5 = Md5::Of(AsBytes(body));
  WebServer server;
  std::size_t seen = 0;
  RoutineHost host;
  const std::string url = server.Url("/file");
  const std::string path = dataFolder / "file";
  const Ref<bool> ok;
};

TEST_F(Download, WholeFileIsTestedAndTriedThreeTimes) {
  // The length is spelled out because the literal holds zero bytes. Low byte first, the four bytes
  // are 0x7530, which is 30000, the size of the body.
  const std::string prefix("\x30\x75\0\0", 4);
  const struct {
    const char* what;
    Reply reply;
    std::string md5;
    bool ok;
    std::size_t gets;
  } cases[] = {
      {"sound", {prefix + body}, md5, true, 1},
      {"byte by byte", {.body = prefix + body, .pieceSize = 1}, "", true, 1},
      {"no length", {.body = prefix + body, .announcesLength = false}, md5, true, 1},
      {"wrong MD5", {prefix + body}, std::string(32, '0'), false, 3},
      {"wrong size", {prefix + body + "!"}, "", false, 3},
      {"half a prefix", {"\x30\x75"}, "", false, 3},
      {"cut", {.body = prefix + body, .cutAfter = 100}, "", false, 3},
      {"missing", {.status = 404}, "", false, 0},
  };
  // Two retries make three attempts, so an answer that stays bad costs three GETs. A 404 already
  // shows in the HEAD request and costs none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(path, "left over");
    server.Serve("/file", c.reply);
    Finish(Download_NoBS(ok, url, path, 4, c.md5, 2));
    EXPECT_EQ(ok.Value(), c.ok);
    EXPECT_EQ(Gets().size(), c.gets);
    // With the wrong MD5 the length is right, so the whole body lies on disk although the download
    // failed. After the other failures it must not.
    EXPECT_EQ(Files::ReadText(path) == body, c.ok || c.md5.starts_with("00"));
  }
  const auto requests = server.Requests();
  // Each download puts a query of its own on the address. Requests 0 and 1 are the HEAD and the
  // GET of the first case and share it; request 2 belongs to the next case.
  EXPECT_THAT(requests[0].target, testing::StartsWith("/file?"));
  EXPECT_EQ(requests[0].target, requests[1].target);
  EXPECT_NE(requests[0].target, requests[2].target);
}

TEST_F(Download, PartialFileIsResumedOrBegunAgain) {
  const std::string first = body.substr(0, 4000);
  // The ranges show where each attempt begins. Cut after 12000 bytes, they begin at 0, 12000 and
  // 24000, and the last needs only 6000 more; cut after 10, three attempts bring 30 bytes and
  // fail. An answer whose Content-Range begins at 7 instead of 4000 is not appended, and the next
  // attempt starts from 0. Five wrong bytes are first filled up to the full size, so it takes the
  // MD5 to reject them and begin again.
  const struct {
    const char* what;
    std::string partial;
    Reply reply;
    bool ok;
    Texts gets;
  } cases[] = {
      {"resumed", first, {body}, true, {"bytes=4000-"}},
      {"already whole", body, {body}, true, {}},
      {"range ignored", first, {.body = body, .servesRanges = false}, true, {"bytes=4000-"}},
      {"no length", first, {.body = body, .announcesLength = false}, true, {"bytes=4000-"}},
      {"whole, no length", body, {.body = body, .announcesLength = false}, true, {}},
      {"cut twice",
       "",
       {.body = body, .cutAfter = 12'000},
       true,
       {"bytes=0-", "bytes=12000-", "bytes=24000-"}},
      {"always cut",
       "",
       {.body = body, .cutAfter = 10},
       false,
       {"bytes=0-", "bytes=10-", "bytes=20-"}},
      {"another range",
       first,
       {body, 206, {{"Content-Range", "bytes 7-29999/30000"}}},
       false,
       {"bytes=4000-", "bytes=0-", "bytes=0-"}},
      {"wrong bytes begun again", "wrong", {body}, true, {"bytes=5-", "bytes=0-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(path, c.partial);
    server.Serve("/file", c.reply);
    Finish(Download_BS(ok, url, path, md5, 2));
    EXPECT_EQ(ok.Value(), c.ok);
    EXPECT_EQ(Gets(), c.gets);
    EXPECT_EQ(Files::ReadText(path) == body, c.ok);
  }
}

TEST_F(Download, BodyThatEndsBeforeTheAnnouncedLengthFailsEvenWithoutAnMd5) {
  server.Route("/file", [&](const WebServer::Request& request) {
    // Only HEAD is told the length, so nothing in the headers of the GET shows that 100 of 30000
    // bytes are too few.
    return Reply{.body = body, .announcesLength = request.method == "HEAD", .cutAfter = 100};
  });
  Finish(Download_NoBS(ok, url, path, 0, "", 0));
  EXPECT_FALSE(ok.Value());
  Finish(Download_BS(ok, url, path, "", 0));
  EXPECT_FALSE(ok.Value());
  // The second download finds the 100 bytes that the first one left and asks for what follows
  // them.
  EXPECT_EQ(Gets(), (Texts{"", "bytes=100-"}));
}

TEST_F(Download, EveryTransferStopsAtItsCapAndKeepsNothingPastIt) {
  HostileServer hostile;
  hostile.Serve("/endless", {.content = Counting(1000), .endless = true});
  // HEAD promises 10000 bytes and GET sends 90000, so where no cap is given the promised size has
  // to be the limit.
  server.Route("/longer", [&](const WebServer::Request& request) {
    return Reply{request.method == "HEAD" ? body.substr(0, 10'000) : body + body + body};
  });
  const struct {
    const char* what;
    std::string url;
    bool resumable;
    std::optional<std::int64_t> cap;
    std::uintmax_t left;
  } cases[] = {
      {"endless", hostile.Url("/endless"), false, 20'000, 20'000},
      {"endless, resumed", hostile.Url("/endless"), true, 20'000, 20'000},
      {"longer than HEAD said", server.Url("/longer"), false, std::nullopt, 10'000},
      {"longer than HEAD said, resumed", server.Url("/longer"), true, std::nullopt, 10'000},
      {"longer than the index says", url, true, 4000, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(path, "");
    Finish(c.resumable ? Download_BS(ok, c.url, path, md5, 2, {}, c.cap)
                       : Download_NoBS(ok, c.url, path, 0, "", 2, c.cap));
    EXPECT_FALSE(ok.Value());
    EXPECT_LE(std::filesystem::file_size(path), c.left);
    // The one entry is the file itself, so no temporary file may remain beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
  }
}

TEST_F(Download, EveryTransferHasADeadlineOverItsAttemptsThatGrowsWithTheResource) {
  // The deadline is far longer than an honest request takes on a busy machine, and the server
  // stalls far longer than the deadline, so only the deadline can end these transfers.
  HostileServer hostile;
  const std::string slow = Counting(200);
  hostile.Serve("/stalled", {.content = slow, .pause = 10min, .pieceSize = 10});
  DownloadLimits& limits = Runtime::Get<DownloadLimits>();
  limits.deadline = 1s;
  const auto gets = [&](const std::string& path) {
    return std::ranges::count_if(hostile.Requests(), [&](const HostileServer::Request& request) {
      return request.method == "GET" && request.path == path;
    });
  };

  // The first attempt takes all the time there is, so the other two are not made.
  Finish(Download_NoBS(ok, hostile.Url("/stalled"), path, 0, "", 2));
  EXPECT_FALSE(ok.Value());
  EXPECT_EQ(gets("/stalled"), 1);
  Write(path, "");
  Finish(Download_BS(ok, hostile.Url("/stalled"), path, Md5::Of(AsBytes(slow)), 2, {}, 200));
  EXPECT_FALSE(ok.Value());
  // The count includes the GET of the first transfer, so 2 means that this one made a single GET
  // as well.
  EXPECT_EQ(gets("/stalled"), 2);

  // Each half comes after a whole deadline, so only the time that 200 bytes add lets it arrive.
  hostile.Serve("/slow", {.content = slow, .pause = limits.deadline, .pieceSize = 100});
  limits.slowestBytesPerSecond = 10;  // twenty seconds more for 200 bytes
  Write(path, "");
  Finish(Download_BS(ok, hostile.Url("/slow"), path, Md5::Of(AsBytes(slow)), 0, {}, 200));
  EXPECT_TRUE(ok.Value());
  EXPECT_EQ(Files::ReadText(path), slow);
}

TEST_F(Download, SpacedAttemptsOutlastAShortOutageAndResumeByRange) {
  // Refused attempts never reach the server's list. Without pauses the second and third attempts
  // fall into the outage of one second, and 15000 bytes remain. With them the second is refused
  // after 100 ms, and the third, 3 s later, resumes at 15000.
  const struct {
    std::vector<std::chrono::milliseconds> pauses;
    bool ok;
    Texts gets;
  } cases[] = {
      {{}, false, {"bytes=0-"}},
      {{100ms, 3s}, true, {"bytes=0-", "bytes=15000-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pauses.size());
    HostileServer hostile;
    // Far longer than three refused attempts take, and far shorter than the two pauses together.
    hostile.Serve("/file", {.content = body, .goesAwayAfter = 15'000, .awayFor = 1s});
    Runtime::Get<DownloadLimits>().retryPauses = c.pauses;
    Write(path, "");
    Finish(Download_BS(ok, hostile.Url("/file"), path, md5, 2));
    EXPECT_EQ(ok.Value(), c.ok);
    Texts gets;
    for (const auto& request : hostile.Requests()) {
      if (request.method == "GET") gets.push_back(request.range);
    }
    EXPECT_EQ(gets, c.gets);
    const std::string stored = Files::ReadText(path);
    EXPECT_EQ(stored.size(), c.ok ? body.size() : 15'000);
    // What a failure keeps has to be a true beginning of the file, or a later resume would build
    // on wrong bytes.
    EXPECT_TRUE(body.starts_with(stored));
  }
}

TEST_F(Download, MainThreadVariantsFetchTheSameFile) {
  server.Serve("/file", {body});
  const Ref<EDownloadResult> result(EDownloadResult::Failed);
  host.Start(DoDownload_NoBS_ST(result, url, path, 0, md5));
  // No step comes before this check, so the whole download has to end within Start.
  EXPECT_EQ(result.Value(), EDownloadResult::Success);

  Write(path, body.substr(0, 100));
  host.Start(DoDownload_BS_ST(ok, url, path, md5));
  // The resuming variant adds one block to the 100 bytes before it first yields; the steps below
  // bring the rest.
  EXPECT_EQ(Files::Read(path).size(), 100 + VersionDef::READ_BLOCK_SIZE);
  Step(3);
  EXPECT_TRUE(ok.Value());
}

TEST_F(Download, OlderUtilityTellsOfFailureAndLeavesNoHalfFile) {
  server.Serve("/file", {.body = body, .cutAfter = 20'000});
  EXPECT_FALSE(UpgradeUtils::DownLoadFile(url, path));
  // Unlike Download_BS, which keeps its part for a resume, the older utility must leave nothing of
  // the 20000 bytes that came.
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
  EXPECT_EQ(UpgradeUtils::GetFileMD5(path), "");
  EXPECT_EQ(errors.Take("Get File Md5 error:"), 1);

  server.Serve("/file", {body});
  EXPECT_TRUE(UpgradeUtils::DownLoadFile(url, path));
  EXPECT_EQ(UpgradeUtils::GetFileMD5(path), md5);
}

using OlderManager = OwnPackageTest;

TEST_F(OlderManager, MakesItsFolderAndReadsBuiltInOrPlainFiles) {
  UpdateManager& manager = UpdateManager::Inst();
  manager.SwitchState(TypeStateUpgrade::LocalXML);
  // Asserted, because the file written next needs this folder.
  ASSERT_TRUE(std::filesystem::is_directory(dataFolder / "upgrade"));
  const std::string plain = dataFolder / "upgrade/version.xml";
  Write(plain, "<Plain/>");
  Write(AssetFile("version.xml"), "<BuiltIn/>");

  std::optional<pugi::xml_document> document;
  // The built-in file is taken although a plain one exists too, and the answer is false even
  // though the document is loaded.
  EXPECT_FALSE(manager.LoadVersionXML("version.xml", document));
  EXPECT_TRUE(document.value().child("BuiltIn"));
  EXPECT_TRUE(UpgradeUtils::LoadXML(plain).value().child("Plain"));

  // A folder is refused with an exception, while a file that is already gone, as in the second
  // round below, is no error.
  EXPECT_ANY_THROW(UpgradeUtils::SafeDelete(dataFolder / "upgrade"));
  for (int i = 0; i < 2; ++i) UpgradeUtils::SafeDelete(plain);
  EXPECT_FALSE(UpgradeUtils::LoadXML(plain));
}

}  // namespace
}  // namespace sweetspot
