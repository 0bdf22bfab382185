#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sweetspot {

// A real HTTP or HTTPS server on a free loopback port. A path without a route answers 404.
class WebServer {
 public:
  enum class Scheme { Http, Https };

  struct FormField {
    std::string content;
    std::string fileName;
  };

  struct Request {
    std::string method;
    // The path with its query, as it was sent.
    std::string target;
    // "HTTP/1.1"
    std::string version;
    // The Range header, such as "bytes=4000-"; empty without one.
    std::string range;
    std::map<std::string, FormField> form;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    // Whether a request for a range gets 206 and that part of the body.
    bool servesRanges = true;
    bool announcesLength = true;
    // The most bytes in one write.
    std::size_t pieceSize = 65536;
    // After that many bytes of the body, closes the connection, or goes silent until the server
    // ends.
    std::optional<std::size_t> cutAfter;
    std::optional<std::size_t> stallAfter;
  };

  explicit WebServer(Scheme scheme = Scheme::Http);
  ~WebServer();

  // Answers HEAD, GET and POST for the path, in place of an earlier route. `answer` runs on one of
  // the server's threads.
  void Route(const std::string& path, std::function<Reply(const Request&)> answer);
  void Serve(const std::string& path, Reply reply);

  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "") const;
  // The HTTPS certificate, freshly made and signed by itself. Only who is given it trusts it.
  std::string CaFile() const;
  // Every request so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct Running;

  std::unique_ptr<Running> running_;
};

}  // namespace sweetspot
