#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sweetspot {

// An HTTP server on a loopback port that misbehaves as it is told: it trickles a body, never ends
// one, or goes away in the middle of one and comes back on the same port a moment later. A path
// that it was not told of answers 404.
class HostileServer {
 public:
  struct Body {
    std::string content;
    // Sent again and again, without an announced length, until the client gives up.
    bool endless = false;
    // Before each piece of `pieceSize` bytes. The server's end cuts it short.
    std::chrono::milliseconds pause{0};
    std::size_t pieceSize = 65536;
    // After that many bytes of the first answer, the server closes its port for `awayFor`.
    std::optional<std::size_t> goesAwayAfter;
    std::chrono::milliseconds awayFor{0};
  };

  struct Request {
    std::string method;
    std::string path;
    // The Range header; empty without one.
    std::string range;
  };

  HostileServer();
  ~HostileServer();

  void Serve(const std::string& path, Body body);
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "") const;
  // Every request so far, those before an absence too.
  std::vector<Request> Requests() const;

 private:
  struct Running;

  std::unique_ptr<Running> running_;
};

}  // namespace sweetspot
