/*
 * Runs an httplib server on a listener thread and bends its answers as the served Body asks.
 * Handlers look up the body and record the request under one mutex, then send either the plain
 * content or pieces from a callback that can wait, repeat or break off. To go away, a handler
 * hands the closing and reopening to a mover thread, which keeps the port. Setting the ending flag
 * wakes whatever is waiting, so destruction need not sit out a long pause.
 */
#include "hotupdate/hostile_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>

namespace sweetspot {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

}  // namespace

struct HostileServer::Running {
  ~Running() {
    // Declared outside the locked block, since the mover needs the mutex to wake up and joining it
    // under the lock would hang. It is joined before Close because it may itself be closing or
    // opening the server.
    std::jthread leaving;
    {
      const std::scoped_lock lock(mutex);
      ending = true;
      leaving = std::move(mover);
    }
    wake.notify_all();
    leaving = {};
    Close();
  }

  void Open(int fixedPort) {
    server = std::make_unique<httplib::Server>();
    server->Get(".*", [this](const auto& in, auto& out) { Handle(in, out); });
    const bool bound = fixedPort ? server->bind_to_port(kHost, fixedPort)
                                 : (port = server->bind_to_any_port(kHost)) > 0;
    if (!bound) throw std::runtime_error("No loopback port is free");
    listener = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }

  void Close() {
    if (!server) return;
    server->stop();
    // The listener is joined before the server is destroyed, because it runs inside that server.
    // Stopping lets it return.
    listener = {};
    server.reset();
  }

  // Closes the port at once, and opens it again after a while, from a thread of its own. A handler
  // thread starts it and the test's thread ends it, so it changes hands under the lock.
  void GoAway(std::chrono::milliseconds awayFor) {
    server->stop();
    // The handler cannot call Close itself: joining the listener waits for the handlers, this one
    // included.
    std::jthread moving([this, awayFor] {
      Close();
      std::unique_lock lock(mutex);
      if (wake.wait_for(lock, awayFor, [this] { return ending; })) return;
      lock.unlock();
      Open(port);
    });
    const std::scoped_lock lock(mutex);
    mover = std::move(moving);
  }

  // Waits that long, or less when the server ends: then it answers false.
  bool Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, pause, [this] { return ending; });
  }

  void Handle(const httplib::Request& in, httplib::Response& out) {
    std::unique_lock lock(mutex);
    requests.push_back({in.method, in.path, in.get_header_value("Range")});
    if (!bodies.contains(in.path)) {
      out.status = 404;
      return;
    }
    const Body body = bodies[in.path];
    // The flag is exchanged last, so a HEAD or an ordinary body does not use up the one departure.
    const bool leaves = body.goesAwayAfter && in.method == "GET" && !std::exchange(left, true);
    // Released before sending, because Pause and GoAway lock the same mutex; the body was copied
    // so that Serve may replace it meanwhile.
    lock.unlock();

    if (!body.endless && !leaves && body.pause.count() == 0) {
      out.set_content(body.content, kContentType);  // which serves ranges too
      return;
    }
    const auto send = [this, body, leaves](std::size_t sent, httplib::DataSink& sink) {
      // With a departure after 15000 bytes and larger pieces, the first call sends 15000 and the
      // second ends up here.
      if (leaves && sent >= *body.goesAwayAfter) {
        GoAway(body.awayFor);
        return false;
      }
      if (!Pause(body.pause)) return false;
      const std::size_t at = body.endless ? sent % body.content.size() : sent;
      const std::size_t end =
          leaves ? std::min(*body.goesAwayAfter, body.content.size()) : body.content.size();
      return sink.write(body.content.data() + at, std::min(body.pieceSize, end - at));
    };
    if (body.endless) {
      out.set_chunked_content_provider(kContentType, send);
    } else {
      // The full length is announced even for an answer that will break off, so the client can
      // tell that bytes are lacking.
      out.set_content_provider(body.content.size(), kContentType,
                               [send](auto sent, auto, auto& sink) { return send(sent, sink); });
    }
  }

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool ending = false;
  std::map<std::string, Body> bodies;
  std::vector<Request> requests;
  bool left = false;
  int port = 0;
  std::unique_ptr<httplib::Server> server;
  std::jthread listener;
  std::jthread mover;
};

HostileServer::HostileServer() : running_(std::make_unique<Running>()) { running_->Open(0); }

HostileServer::~HostileServer() = default;

void HostileServer::Serve(const std::string& path, Body body) {
  const std::scoped_lock lock(running_->mutex);
  running_->bodies[path] = std::move(body);
  // A newly served body may make the server leave once more.
  running_->left = false;
}

std::string HostileServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kHost, running_->port, path);
}

std::vector<HostileServer::Request> HostileServer::Requests() const {
  const std::scoped_lock lock(running_->mutex);
  return running_->requests;
}

}  // namespace sweetspot
