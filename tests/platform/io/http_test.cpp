/*
 * Runs the HTTP client against a local web server that can be told to misbehave: to hide the
 * length, ignore ranges, cut an answer short, stall, redirect or use a certificate of its own.
 * Each test first sets the server's answer for a path, then makes the request and compares what
 * arrived with what the server recorded. In Download, the response is announced to one callback
 * before the body goes to the other in blocks.
 */
#include "platform/io/http.h"

#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "support/throws.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using namespace std::chrono_literals;

class HttpClient : public testing::Test {
 protected:
  void Download(const HttpRequest& request) {
    // Only the text is cleared. The response stays from the last download until a new one is
    // announced, so check it only after a download that got that far.
    received.clear();
    Http::Download(
        request, [&](const HttpResponse& announced) { response = announced; },
        [&](ByteView block) {
          EXPECT_LE(block.size(), request.blockSize);
          received += AsText(block);
        });
  }

  WebServer server;
  HttpResponse response;
  std::string received;
};

TEST_F(HttpClient, DownloadsInBlocksWithOrWithoutAnAnnouncedLength) {
  // 50,003 bytes in blocks of at most 1000, so the last block is a short one and the "end" shows
  // that it is not lost.
  const std::string body = std::string(50'000, 'x') + "end";
  for (const bool announced : {true, false}) {
    server.Serve("/file", {.body = body, .announcesLength = announced});
    const auto length = announced ? std::optional<std::int64_t>(body.size()) : std::nullopt;
    EXPECT_EQ(Http::Head({.url = server.Url("/file")}).length, length);
    Download({.url = server.Url("/file"), .blockSize = 1000});
    EXPECT_EQ(response.length, length);
    EXPECT_EQ(received, body);
  }
  EXPECT_EQ(server.Requests()[0].method, "HEAD");
}

TEST_F(HttpClient, AnnouncesAnEmptyAnswerToo) {
  server.Serve("/empty", {});
  Download({.url = server.Url("/empty")});
  EXPECT_EQ(response.status, 200);
  // A known length of 0, not an unknown one; and the callback is called although no block follows.
  EXPECT_EQ(response.length, 0);
}

TEST_F(HttpClient, TellsAServedRangeFromAnIgnoredOne) {
  const HttpRequest request{.url = server.Url("/file"), .rangeStart = 4};
  server.Serve("/file", {.body = "0123456789"});
  Download(request);
  EXPECT_EQ(server.Requests()[0].range, "bytes=4-");
  // The server honoured the range, so the body starts at byte 4 of the file and may be appended to
  // the first four.
  EXPECT_EQ(response.rangeStart, 4);
  EXPECT_EQ(received, "456789");

  server.Serve("/file", {.body = "0123456789", .servesRanges = false});
  Download(request);
  // No start of a range means that the body is the whole file from byte 0; a caller that resumes
  // must begin again instead of appending.
  EXPECT_EQ(response.rangeStart, std::nullopt);
  EXPECT_EQ(received, "0123456789");

  // Status 206 without a named range leaves open where the bytes belong, so it is refused.
  server.Serve("/file", {.body = "456789", .status = 206});
  EXPECT_THAT([&] { Download(request); }, ThrowsWith("does not name its range"));
}

TEST_F(HttpClient, FailsWithoutAWholeAnswer) {
  server.Serve("/error", {.body = "Sorry", .status = 500});
  EXPECT_THAT([&] { Download({.url = server.Url("/error")}); }, ThrowsWith("status 500"));
  // The body of an error page must not reach the block callback, where it would pass for content.
  EXPECT_EQ(received, "");
  EXPECT_THAT([&] { Http::Head({.url = server.Url("/unknown")}); }, ThrowsWith("status 404"));

  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  EXPECT_THROW(Download({.url = server.Url("/cut")}), std::runtime_error);
  // Blocks are handed over as they come, so the four bytes before the cut have been delivered
  // despite the exception. Callers must not treat delivered blocks as a complete file.
  EXPECT_EQ(received, "0123");

  server.Serve("/stall", {.body = "0123456789", .stallAfter = 4});
  EXPECT_THAT([&] { Http::Get({.url = server.Url("/stall"), .stallTimeout = 50ms}); },
              ThrowsWith("stalled"));

  // The server is a temporary that ends with this line, which leaves an address where nobody
  // answers.
  const std::string closed = WebServer().Url();
  EXPECT_THROW(Http::Get({.url = closed}), std::runtime_error);
}

TEST_F(HttpClient, GoesToWebAddressesOnly) {
  server.Serve("/file", {.body = "here"});
  server.Serve("/moved", {.body = "gone", .status = 302, .headers = {{"Location", "/file"}}});
  EXPECT_EQ(AsText(Http::Get({.url = server.Url("/moved")})), "here");

  // Each address is tried twice, as the target of a redirect and directly. The messages differ
  // because a direct address is refused for its form, while the redirect comes to light only
  // during the transfer.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/file"}) {
    server.Serve("/moved", {.status = 302, .headers = {{"Location", url}}});
    EXPECT_THAT([&] { Http::Get({.url = server.Url("/moved")}); }, ThrowsWith("Protocol"));
    EXPECT_THAT([&] { Http::Get({.url = url}); }, ThrowsWith("not an HTTP or HTTPS address"));
  }
}

TEST_F(HttpClient, TrustsOnlyAVerifiedCertificate) {
  WebServer secure(WebServer::Scheme::Https);
  // Its CA file vouches for itself alone, so it must not do for the other server.
  const WebServer stranger(WebServer::Scheme::Https);
  secure.Serve("/file", {.body = "secret"});
  const std::string url = secure.Url("/file");
  // The last colon stands before the port, so this keeps port and path and changes only the host
  // to a name that the certificate must not cover.
  const std::string otherName = "https://localhost" + url.substr(url.rfind(':'));

  EXPECT_THAT([&] { Http::Get({.url = url}); }, ThrowsWith("SSL"));
  EXPECT_THROW(Http::Get({.url = url, .caFile = stranger.CaFile()}), std::runtime_error);
  EXPECT_THROW(Http::Get({.url = otherName, .caFile = secure.CaFile()}), std::runtime_error);
  // The refusals came during the handshake, before any request was sent. This has to be checked
  // ahead of the accepted request below.
  EXPECT_TRUE(secure.Requests().empty());

  EXPECT_EQ(AsText(Http::Get({.url = url, .http10 = true, .caFile = secure.CaFile()})), "secret");
  EXPECT_EQ(secure.Requests().at(0).version, "HTTP/1.0");
}

TEST_F(HttpClient, EndsWhenAnotherThreadStopsItOrACallbackThrows) {
  server.Serve("/stall", {.body = "0123456789", .stallAfter = 4});
  std::stop_source source;
  // An hour of patience rules out the stall as the reason for ending; only the callback or the
  // stop can do it.
  const HttpRequest request{
      .url = server.Url("/stall"), .stallTimeout = 1h, .stop = source.get_token()};

  // The callback's exception comes out with its own type, not wrapped in one of the client's.
  EXPECT_THROW(Http::Download(request, {}, [](ByteView) { throw std::length_error("Disk full"); }),
               std::length_error);

  // Declared after the source, so it is destroyed first and its thread is joined while the source
  // still exists.
  std::jthread stopper;
  // Waits for the announcement before stopping, so the stop meets a transfer that is under way
  // with six bytes still owed.
  const auto stopSoon = [&](const HttpResponse&) {
    stopper = std::jthread([&] { source.request_stop(); });
  };
  EXPECT_THAT([&] { Http::Download(request, stopSoon, {}); }, ThrowsWith("stopped"));
}

TEST_F(HttpClient, PostsAFormWithAFile) {
  // The length is given because the text holds a null, at which a plain C string would end after
  // the "a".
  const std::string binary("a\0\r\nb", 5);
  server.Serve("/upload", {.body = "thanks"});
  const Bytes answer =
      Http::PostForm({.url = server.Url("/upload?" + Http::Escape("1/2 3:4"))},
                     {{"player", ToBytes("7")}, {"log", ToBytes(binary), "today.txt"}, {"empty"}});

  EXPECT_EQ(AsText(answer), "thanks");
  const WebServer::Request request = server.Requests().at(0);
  // The slash, the space and the colon are all escaped, the space as %20 and not as a plus; the
  // question mark was added outside Escape and stays.
  EXPECT_EQ(request.target, "/upload?1%2F2%203%3A4");
  EXPECT_EQ(request.form.at("player").content, "7");
  EXPECT_EQ(request.form.at("log").content, binary);
  EXPECT_EQ(request.form.at("log").fileName, "today.txt");
  EXPECT_EQ(request.form.at("empty").content, "");
}

}  // namespace
}  // namespace sweetspot
