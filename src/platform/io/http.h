#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

namespace sweetspot {

struct HttpRequest {
  // HTTP or HTTPS, as must be every address that it is redirected to.
  std::string url;
  // Asks for the bytes from this offset on. A server may ignore it: see HttpResponse::rangeStart.
  std::optional<std::int64_t> rangeStart;
  // Speaks HTTP/1.0 in place of HTTP/1.1.
  bool http10 = false;
  // Certificates are always verified: against this PEM file's authorities, or else the system's.
  std::string caFile;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
  // The longest time in which no byte moves over the open connection.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
  // The longest time that the whole request may take, its body included; none without one.
  std::optional<std::chrono::milliseconds> deadline;
  // The most bytes that a download hands over at a time.
  std::size_t blockSize = 16384;
  // Ends the request at once, from any thread.
  std::stop_token stop;
};

// What a server announces before the body.
struct HttpResponse {
  int status = 0;
  // Of this body, so of the rest of the file when a range is served.
  std::optional<std::int64_t> length;
  // Where in the file a partial answer (206) begins; none when the answer is the whole file.
  std::optional<std::int64_t> rangeStart;
};

struct FormField {
  std::string name;
  Bytes content;
  // Makes the field a file of binary data.
  std::string fileName;
};

// An answer whose status is not 2xx.
class HttpStatusError : public std::runtime_error {
 public:
  HttpStatusError(const std::string& what, int status) : std::runtime_error(what), status(status) {}

  int status;
};

// A blocking client for any thread. Whatever keeps a request from a whole answer with a status of
// 2xx throws std::runtime_error: a refusal, a time-out, a deadline passed, an untrusted
// certificate, an error status (as HttpStatusError), a body cut short, a stop.
namespace Http {

HttpResponse Head(const HttpRequest& request);
Bytes Get(const HttpRequest& request);
// Calls `onResponse` once, then `onBlock` as the body arrives. An exception that leaves either ends
// the transfer and passes on to the caller.
void Download(const HttpRequest& request,
              const std::function<void(const HttpResponse&)>& onResponse,
              const std::function<void(ByteView block)>& onBlock);
// Posts a multipart form and returns the answer's body.
Bytes PostForm(const HttpRequest& request, const std::vector<FormField>& fields);

// Whether it begins with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view url);
// Why the client cannot ask for `url` as its address parser reads it, with a host and a port from
// 1 to 65535; none where it can.
std::optional<std::string> AddressFault(const std::string& url);
// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace sweetspot
