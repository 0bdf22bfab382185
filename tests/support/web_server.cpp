#include "support/web_server.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/paths.h"

namespace sweetspot {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr std::size_t kWorkers = 4;

// The HTTP library makes the table of methods that a server reads each request line against on the
// first request that any server of the process reads, in a static of one of its functions. Debian
// builds the library without ThreadSanitizer, which thus misses that the table is made only once:
// the first requests of two workers would seem to race on it. A server of its own, asked once and
// stopped before any other starts, makes the table where ThreadSanitizer sees it made before every
// later read, so that no report about a server's thread needs to be dropped.
void MakeTheLibrarysTableFirst() {
#if defined(__SANITIZE_THREAD__)
  static std::once_flag made;
  std::call_once(made, [] {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response&) {});
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("No loopback port is free");
    std::jthread listener([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    if (!httplib::Client(kHost, port).Get("/")) throw std::runtime_error("No answer from loopback");
    server.stop();
  });
#endif
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
  if (!made) throw std::runtime_error("Cannot make a certificate");
  return {made, release};
}

std::unique_ptr<httplib::Server> MakeHttpsServer(const std::string& certificateFile) {
  constexpr long kDay = 24 * 60 * 60;
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto owned = Own(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  const auto address = Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                               fmt::format("IP:{}", kHost).c_str()),
                           X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  X509_sign(certificate, key.get(), EVP_sha256());
  PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all).get(),
                     certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

WebServer::Request Describe(const httplib::Request& in) {
  WebServer::Request request{in.method, in.target, in.version, in.get_header_value("Range")};
  for (const auto& [name, field] : in.files) request.form[name] = {field.content, field.filename};
  return request;
}

void NarrowToRange(WebServer::Reply& reply, std::size_t start) {
  const std::size_t size = reply.body.size();
  reply.body.erase(0, start);
  reply.status = start < size ? 206 : 416;
  if (start >= size) return;
  reply.headers["Content-Range"] = fmt::format("bytes {}-{}/{}", start, size - 1, size);
}

}  // namespace

struct WebServer::Running {
  Reply Answer(const std::string& path, const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (!routes.contains(path)) return {.status = 404};
    const auto answer = routes[path];
    lock.unlock();
    return answer(request);
  }

  void Handle(const httplib::Request& in, httplib::Response& out) {
    Reply reply = Answer(in.path, Describe(in));
    // Taken from the library, which would otherwise cut every answer to the range.
    const auto ranges = std::exchange(const_cast<httplib::Request&>(in).ranges, {});
    if (!ranges.empty() && reply.servesRanges && reply.status == 200) {
      NarrowToRange(reply, ranges[0].first);
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);

    const auto send = [this, reply](std::size_t sent, httplib::DataSink& sink) {
      return SendPiece(reply, sent, sink);
    };
    if (!reply.announcesLength) {
      out.set_content_provider(kContentType, send);
    } else if (!reply.body.empty()) {
      out.set_content_provider(reply.body.size(), kContentType,
                               [send](auto sent, auto, auto& sink) { return send(sent, sink); });
    }
  }

  bool SendPiece(const Reply& reply, std::size_t sent, httplib::DataSink& sink) const {
    if (sent == reply.stallAfter) ending.wait(false);
    const std::size_t size = reply.body.size();
    const std::size_t end =
        std::min({size, reply.cutAfter.value_or(size), reply.stallAfter.value_or(size)});
    // Closing the connection is also how a body of unannounced length ends.
    if (sent == end) return false;
    return sink.write(reply.body.data() + sent, std::min(reply.pieceSize, end - sent));
  }

  TempFolder folder;
  std::string root;
  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> routes;
  std::vector<Request> requests;
  std::atomic<bool> ending = false;
  std::unique_ptr<httplib::Server> server;
  std::jthread listener;
};

WebServer::WebServer(Scheme scheme) : running_(std::make_unique<Running>()) {
  MakeTheLibrarysTableFirst();
  const bool secure = scheme == Scheme::Https;
  running_->server = secure ? MakeHttpsServer(CaFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *running_->server;
  const auto handle = [this](const auto& in, auto& out) { running_->Handle(in, out); };
  server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };

  const int port = server.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("No loopback port is free");
  running_->root = fmt::format("{}://{}:{}", secure ? "https" : "http", kHost, port);
  running_->listener = std::jthread([&server] { server.listen_after_bind(); });
  // A server that is not running yet would miss its stop.
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  running_->ending = true;
  running_->ending.notify_all();
  running_->server->stop();
  running_->listener.join();
}

void WebServer::Route(const std::string& path, std::function<Reply(const Request&)> answer) {
  const std::scoped_lock lock(running_->mutex);
  running_->routes[path] = std::move(answer);
}

void WebServer::Serve(const std::string& path, Reply reply) {
  Route(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::string WebServer::Url(const std::string& path) const { return running_->root + path; }

std::string WebServer::CaFile() const { return running_->folder / "certificate.pem"; }

std::vector<WebServer::Request> WebServer::Requests() const {
  const std::scoped_lock lock(running_->mutex);
  return running_->requests;
}

}  // namespace sweetspot
