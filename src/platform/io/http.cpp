#include "platform/io/http.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/core/owned.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

using ResponseHandler = std::function<void(const HttpResponse&)>;
using BlockHandler = std::function<void(ByteView)>;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kPartialContent = 206;
constexpr int kPollMilliseconds = 50;

// One request, driven through the library's multi interface so that a stop can wake it.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : request_(request) {
    if (!Http::IsWebAddress(request.url)) Fail("not an HTTP or HTTPS address");
    if (!multi_ || !easy_) Fail("the HTTP library did not start");
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_HTTP_VERSION, long{request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // a stop does not wait for a name look-up
    Set(CURLOPT_ERRORBUFFER, errorText_.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    if (request.rangeStart) Set(CURLOPT_RANGE, fmt::format("{}-", *request.rangeStart).c_str());
    if (!request.caFile.empty()) {
      Set(CURLOPT_CAINFO, request.caFile.c_str());
      Set(CURLOPT_CAPATH, nullptr);
    }
  }

  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  void AskForHeadOnly() { Set(CURLOPT_NOBODY, 1L); }

  void AttachForm(const std::vector<FormField>& fields) {
    form_.reset(curl_mime_init(easy_.get()));
    for (const FormField& field : fields) {
      curl_mimepart* part = curl_mime_addpart(form_.get());
      Check(curl_mime_name(part, field.name.c_str()));
      const std::string_view content = field.content.empty() ? "" : AsText(field.content);
      Check(curl_mime_data(part, content.data(), content.size()));
      if (field.fileName.empty()) continue;
      Check(curl_mime_filename(part, field.fileName.c_str()));
      Check(curl_mime_type(part, "application/octet-stream"));
    }
    Set(CURLOPT_MIMEPOST, form_.get());
  }

  void Run(ResponseHandler onResponse, BlockHandler onBlock) {
    onResponse_ = std::move(onResponse);
    onBlock_ = std::move(onBlock);
    const CURLcode result = Perform();
    if (thrown_) std::rethrow_exception(thrown_);
    Check(result);
    Announce();
  }

  Bytes RunForBody() {
    Bytes body;
    Run({}, [&](ByteView block) { body.insert(body.end(), block.begin(), block.end()); });
    return body;
  }

 private:
  using Time = std::chrono::steady_clock;

  CURLcode Perform() {
    const std::stop_callback wake(request_.stop, [this] { curl_multi_wakeup(multi_.get()); });
    const Time::time_point begun = Time::now();
    Check(curl_multi_add_handle(multi_.get(), easy_.get()));
    for (;;) {
      if (request_.stop.stop_requested()) Fail("stopped");
      if (request_.deadline && Time::now() - begun > *request_.deadline) {
        Fail(fmt::format("it took longer than {} ms", request_.deadline->count()));
      }
      int count = 0;
      Check(curl_multi_perform(multi_.get(), &count));
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return end->data.result;
      WatchForStall();
      Check(curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr));
    }
  }

  void WatchForStall() {
    const auto sent = Info<long>(CURLINFO_REQUEST_SIZE);
    const std::int64_t moved = sent + Info<long>(CURLINFO_HEADER_SIZE) +
                               Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
                               Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
    // Until the request has gone out, it is the connect time-out that counts.
    if (std::exchange(moved_, moved) != moved || sent == 0) {
      lastMove_ = Time::now();
    } else if (Time::now() - lastMove_ > request_.stallTimeout) {
      Fail("the transfer has stalled");
    }
  }

  // Exceptions must not cross the library's frames, so they wait in `thrown_`.
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    try {
      transfer.Announce();
      transfer.Deliver(AsBytes({data, size}));
      return size;
    } catch (...) {
      transfer.thrown_ = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  void Announce() {
    if (std::exchange(announced_, true)) return;
    HttpResponse response{.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE))};
    if (response.status / 100 != 2) {
      throw HttpStatusError(Describe(fmt::format("status {}", response.status)), response.status);
    }
    if (const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) {
      response.length = length;
    }
    if (response.status == kPartialContent) response.rangeStart = ServedRangeStart();
    if (onResponse_) onResponse_(response);
  }

  // From "Content-Range: bytes 4000-9999/10000".
  std::int64_t ServedRangeStart() const {
    constexpr std::string_view kUnit = "bytes ";
    curl_header* header = nullptr;
    curl_easy_header(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &header);
    const std::string range = header ? ToLower(header->value) : "";
    if (range.starts_with(kUnit)) {
      if (const auto start = ParseInt64(Split(range.substr(kUnit.size()), '-')[0])) return *start;
    }
    Fail("a partial answer does not name its range");
  }

  void Deliver(ByteView bytes) {
    while (onBlock_ && !bytes.empty()) {
      const std::size_t size = std::clamp<std::size_t>(request_.blockSize, 1, bytes.size());
      onBlock_(bytes.first(size));
      bytes = bytes.subspan(size);
    }
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(easy_.get(), option, value));
  }

  template <class Value>
  Value Info(CURLINFO info) const {
    Value value{};
    Check(curl_easy_getinfo(easy_.get(), info, &value));
    return value;
  }

  void Check(CURLcode result) const {
    if (result != CURLE_OK) Fail(errorText_[0] ? errorText_.data() : curl_easy_strerror(result));
  }

  void Check(CURLMcode result) const {
    if (result != CURLM_OK) Fail(curl_multi_strerror(result));
  }

  std::string Describe(std::string_view reason) const {
    return fmt::format("Request for \"{}\" failed: {}", request_.url, reason);
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw std::runtime_error(Describe(reason));
  }

  static CURLM* StartLibrary() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? curl_multi_init() : nullptr;
  }

  const HttpRequest& request_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  Owned<CURLM, curl_multi_cleanup> multi_{StartLibrary()};
  Owned<curl_mime, curl_mime_free> form_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  ResponseHandler onResponse_;
  BlockHandler onBlock_;
  bool announced_ = false;
  std::exception_ptr thrown_;
  std::int64_t moved_ = 0;
  Time::time_point lastMove_;
};

}  // namespace

HttpResponse Http::Head(const HttpRequest& request) {
  Transfer transfer(request);
  transfer.AskForHeadOnly();
  HttpResponse head;
  transfer.Run([&](const HttpResponse& response) { head = response; }, {});
  return head;
}

Bytes Http::Get(const HttpRequest& request) { return Transfer(request).RunForBody(); }

void Http::Download(const HttpRequest& request, const ResponseHandler& onResponse,
                    const BlockHandler& onBlock) {
  Transfer(request).Run(onResponse, onBlock);
}

Bytes Http::PostForm(const HttpRequest& request, const std::vector<FormField>& fields) {
  Transfer transfer(request);
  transfer.AttachForm(fields);
  return transfer.RunForBody();
}

bool Http::IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<std::string> Http::AddressFault(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  if (!parsed) throw std::bad_alloc();
  if (const CURLUcode fault = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) {
    return curl_url_strerror(fault);
  }
  char* port = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_PORT, &port, 0) == CURLUE_OK) {
    const Owned<char, curl_free> text(port);
    const std::optional<int> number = ParseInt(text.get());
    if (!number || *number < 1 || *number > 65535) return "the port is not from 1 to 65535";
  }
  return std::nullopt;
}

std::string Http::Escape(std::string_view text) {
  if (text.empty()) return {};
  const Owned<char, curl_free> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

}  // namespace sweetspot
