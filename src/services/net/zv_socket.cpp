#include "services/net/zv_socket.h"

#include <array>
#include <deque>
#include <exception>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "framework/log.h"

namespace sweetspot {
namespace {

using asio::ip::tcp;

// A time limit on one wait of the connection. Its callback runs on the connection's thread, and
// only when the limit has passed without being set again or lifted.
class Deadline {
 public:
  explicit Deadline(asio::io_context& io) : timer_(io) {}

  template <class Callback>
  void Set(std::chrono::milliseconds time, Callback onPassed) {
    timer_.expires_after(time);
    timer_.async_wait([this, onPassed = std::move(onPassed)](asio::error_code) {
      // A wait that had already ended cannot be cancelled, so the timer itself is asked.
      if (timer_.expiry() <= asio::steady_timer::clock_type::now()) onPassed();
    });
  }

  void Lift() { timer_.expires_at(asio::steady_timer::time_point::max()); }

 private:
  asio::steady_timer timer_;
};

}  // namespace

// One attempt to connect and what follows it. The constructor, Send, IsConnected and the
// destructor are called from the main thread; every other operation runs on the attempt's own
// thread, which alone touches the socket, the frame reader and the outbox. Once Shut has run,
// completions that were already on their way find `shut_` set and do nothing.
class ZvSocket::Connection {
 public:
  Connection(ZvSocket& owner, SocketInfo server)
      : owner_(owner), sendTimeout_(owner.sendTimeout_), frames_(owner.maxFrameLength_) {
    asio::post(io_, [this, server = std::move(server)] { Resolve(server); });
    thread_ = std::thread([this] { io_.run(); });
  }

  // Shuts the socket behind the frames already sent and waits for the thread, so that nothing
  // runs or is reported once it returns. Those frames are written as far as the system takes them
  // at once; what still waits for a peer that does not read is dropped with the connection.
  ~Connection() {
    asio::post(io_, [this] { Shut(); });
    thread_.join();
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsConnected() const { return connected_; }

  void Send(Bytes frame) {
    asio::post(io_, [this, frame = std::move(frame)]() mutable { Enqueue(std::move(frame)); });
  }

 private:
  void Resolve(const SocketInfo& server) {
    LogW::Info("network", MAX_READ);
    if (!std::in_range<asio::ip::port_type>(server.port)) {
      OnConnectError("no such port");
      return;
    }
    connectDeadline_.Set(TIMEOUT_CONNECT, [this] { OnConnectTimeout(); });
    resolver_.async_resolve(server.host, std::to_string(server.port),
                            [this](asio::error_code error, tcp::resolver::results_type found) {
                              OnResolved(error, found);
                            });
  }

  void OnResolved(asio::error_code error, const tcp::resolver::results_type& found) {
    addresses_.assign(found.begin(), found.end());
    TryNextAddress(error);
  }

  void TryNextAddress(asio::error_code error) {
    if (shut_) return;
    if (addresses_.empty()) {
      OnConnectError(error.message());
      return;
    }
    const tcp::endpoint address = addresses_.front();
    addresses_.pop_front();

    socket_.close(error);
    socket_.open(address.protocol(), error);
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    if (!error) socket_.set_option(tcp::socket::receive_buffer_size(MAX_READ), error);
    if (!error) socket_.non_blocking(true, error);
    if (error) {
      TryNextAddress(error);
      return;
    }
    socket_.async_connect(address, [this](asio::error_code result) { OnConnectAttempt(result); });
  }

  void OnConnectAttempt(asio::error_code result) {
    if (result || shut_) {
      TryNextAddress(result);
    } else {
      OnConnect();
    }
  }

  void OnConnectTimeout() {
    LogW::Info("network", "socket连接超时");
    Fail(SocketStatus::ConnectError);
  }

  void OnConnectError(const std::string& reason) {
    LogW::Info("network", "socket连接异常: " + reason);
    Fail(SocketStatus::ConnectError);
  }

  void OnConnect() {
    connectDeadline_.Lift();
    connected_ = true;
    owner_.Report({.status = SocketStatus::Connected});
    Read();
  }

  void Read() {
    socket_.async_read_some(asio::buffer(byteBuffer_),
                            [this](asio::error_code error, std::size_t count) {
                              if (!shut_) OnRead(error, count);
                            });
  }

  void OnRead(asio::error_code error, std::size_t count) {
    try {
      OnRead2(error, count);
    } catch (const std::exception& exception) {
      LogW::Info("network socket收取数据异常: {0}", exception.what());
      Fail(SocketStatus::Disconnect);
    }
  }

  void OnRead2(asio::error_code error, std::size_t count) {
    if (error == asio::error::eof) {
      LogW::Info("network socket收到字节小于1");
      Fail(SocketStatus::Disconnect);
      return;
    }
    if (error) throw asio::system_error(error);
    frames_.Append(ByteView(byteBuffer_).first(count));
    while (auto message = frames_.Next()) {
      // The handler has said why it holds no more.
      if (!owner_.handler_.HandleSocket(std::move(*message))) {
        Fail(SocketStatus::Disconnect);
        return;
      }
    }
    Read();
  }

  void Enqueue(Bytes frame) {
    outbox_.push_back(std::move(frame));
    if (outbox_.size() == 1) Flush();
  }

  // Writes as much as the system takes now, and comes back for the rest when it takes more.
  void Flush() {
    if (shut_) return;
    sendDeadline_.Lift();
    while (!outbox_.empty()) {
      asio::error_code error;
      sent_ += socket_.write_some(asio::buffer(outbox_.front()) + sent_, error);
      if (error == asio::error::would_block) {
        sendDeadline_.Set(sendTimeout_, [this] { OnWriteError(asio::error::timed_out); });
        socket_.async_wait(tcp::socket::wait_write, [this](asio::error_code) { Flush(); });
        return;
      }
      if (error) {
        OnWriteError(error);
        return;
      }
      if (sent_ < outbox_.front().size()) continue;
      outbox_.pop_front();
      sent_ = 0;
    }
  }

  // Nothing can follow half a frame, so the connection ends.
  void OnWriteError(asio::error_code error) {
    LogW::Error("network", "OnWrite--->>>" + error.message());
    Fail(SocketStatus::Disconnect);
  }

  void Fail(SocketStatus status) {
    owner_.Report({.status = status});
    Shut();
  }

  // Ends every wait, and with that the thread.
  void Shut() {
    shut_ = true;
    connectDeadline_.Lift();
    sendDeadline_.Lift();
    resolver_.cancel();
    asio::error_code ignored;
    socket_.close(ignored);
  }

  ZvSocket& owner_;
  const std::chrono::milliseconds sendTimeout_;
  FrameReader frames_;
  // Before what works with it: its pending handlers, which are dropped uncalled when it goes, may
  // point at any of them.
  asio::io_context io_;
  tcp::resolver resolver_{io_};
  tcp::socket socket_{io_};
  Deadline connectDeadline_{io_};
  Deadline sendDeadline_{io_};
  std::deque<tcp::endpoint> addresses_;
  std::array<std::uint8_t, MAX_READ> byteBuffer_{};
  std::deque<Bytes> outbox_;
  // Of the outbox's first frame.
  std::size_t sent_ = 0;
  std::atomic<bool> connected_ = false;
  bool shut_ = false;
  // Started once everything above exists, and joined by the destructor before any of it goes.
  std::thread thread_;
};

ZvSocket::ZvSocket(ISocketHandler& handler) : handler_(handler) {}

ZvSocket::~ZvSocket() = default;

void ZvSocket::Connect(SocketInfo server) {
  Close();
  connection_ = std::make_unique<Connection>(*this, std::move(server));
}

void ZvSocket::Close(std::optional<SocketData> data) {
  connection_.reset();
  if (data) Report(std::move(*data));
}

void ZvSocket::SendMessage(Bytes frame) {
  const SocketStatus status = status_;
  if (status == SocketStatus::Disconnect || status == SocketStatus::ConnectError) return;
  if (connection_ && connection_->IsConnected()) {
    connection_->Send(std::move(frame));
    return;
  }
  LogW::Error("network", "socket未连接上,发送数据失败!");
  Close(SocketData{.status = SocketStatus::Disconnect});
}

void ZvSocket::PrintPackage(ByteView bytes) {
  std::string text = "###### net_receive_msg ######";
  for (const std::uint8_t byte : bytes) text += std::to_string(byte) + "/";
  LogW::Error("network", text);
}

void ZvSocket::Report(SocketData data) {
  status_ = data.status;
  handler_.HandleSocket(std::move(data));
}

}  // namespace sweetspot
