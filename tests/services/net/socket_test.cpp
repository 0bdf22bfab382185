/*
 * Tests the client's framing and its socket against a real server on the loopback address, played
 * by the test. Bytes from the peer become frames, frames wait in the client's inbox, and Step
 * dispatches them to handlers; status changes wait in the same inbox. Hence two ways of waiting:
 * StepUntil lets the game take messages, while WaitUntil leaves them queued so that they can be
 * counted.
 */
#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "framework/bus/msg_center.h"
#include "services/net/gateway_manager.h"
#include "services/net/socket_manager.h"
#include "support/runtime_test.h"
#include "support/step_until.h"

namespace sweetspot {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;
using testing::IsEmpty;
using enum SocketStatus;

std::string Header(std::int32_t length, int id) {
  std::string header;
  // The length goes out in four bytes and the id in two, highest byte first; the cast keeps the
  // low eight bits of each shift. Header(7, 258) gives 0 0 0 7 1 2.
  for (const int byte : {length >> 24, length >> 16, length >> 8, length, id >> 8, id}) {
    header += static_cast<char>(byte);
  }
  return header;
}

std::string Frame(int id, const std::string& body) {
  // The length counts the two bytes of the id but not its own four, so "pitch" has length 7 and
  // takes 11 bytes on the wire.
  return Header(static_cast<std::int32_t>(body.size()) + 2, id) + body;
}

TEST(Frames, ComeOutWholeWhereverTheyAreSplit) {
  const std::string large(300, 'x');
  // Covers an id of two bytes, a negative id with no body, and a length of 302 that does not fit
  // one byte.
  const std::string wire = Frame(258, "pitch") + Frame(-2, "") + Frame(7, large);
  const std::vector<SocketData> expected{
      {258, 0, ToBytes("pitch")}, {-2, 1, {}}, {7, 2, ToBytes(large)}};
  // The wire has 11 + 6 + 306 = 323 bytes. Both ends are tried too, where one piece is empty.
  for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
    FrameReader reader;
    std::vector<SocketData> messages;
    for (const std::string& piece : {wire.substr(0, cut), wire.substr(cut)}) {
      reader.Append(AsBytes(piece));
      while (auto message = reader.Next()) messages.push_back(*message);
    }
    EXPECT_EQ(messages, expected) << cut;
  }
}

struct Listener final : INetHandler {
  void OnNetMessage(int msgId, ByteView msgBody) override {
    heard.push_back(std::to_string(msgId) + ":" + std::string(AsText(msgBody)));
    // Runs inside the dispatch, after the message is noted, so a test can act on the client from
    // within a handler.
    if (then) then();
  }
  std::vector<int> HandleMsgIds() const override { return {1, 2}; }

  std::vector<std::string> heard;
  std::function<void()> then;
};

// The test plays the game server.
class Socket : public RuntimeTest {
 protected:
  Socket() { client.RegistNetMessages(listener); }

  void StartConnecting() { gateway.TryConnectServer({"127.0.0.1", port}); }
  void Connect() {
    // Must come first: accept blocks until the client's connection is there.
    StartConnecting();
    peer = server.accept();
    // Small writes leave at once instead of being gathered.
    peer.set_option(tcp::no_delay(true));
    EXPECT_EQ(NextStatus(), Connected);
  }

  SocketStatus NextStatus() {
    // The status event is raised during a step, so subscribing here, before stepping, misses
    // nothing that is still queued.
    bool changed = false;
    const Subscription watching = client.socketEvent.Listen([&](SocketStatus) { changed = true; });
    StepUntil([&] { return changed; });
    return gateway.Status();
  }

  void PeerSends(const std::string& bytes) { asio::write(peer, asio::buffer(bytes)); }
  void PeerQueues(int count) {
    for (int i = 0; i < count; ++i) PeerSends(Frame(1, ""));
    // No step is taken, so the frames pile up in the inbox.
    WaitUntil([&] { return client.MsgCount() == count; });
  }
  // At most that many bytes; fewer when the client closes.
  std::string PeerReads(std::size_t count) {
    std::string bytes(count, 0);
    asio::error_code closed;
    // Blocks until the bytes are there or the connection ends. Reading 1 byte and getting none
    // thus shows that the client has closed.
    bytes.resize(asio::read(peer, asio::buffer(bytes), closed));
    return bytes;
  }
  void Hear(std::size_t count) {
    StepUntil([&] { return listener.heard.size() == count; });
  }
  // Until the inbox has cut the peer off, dropping `count` messages of `bytes`, and the status
  // waits alone.
  void WaitForCut(std::size_t count, std::size_t bytes) {
    const std::string error = "inbox full: dropped " + std::to_string(count) +
                              " waiting messages of " + std::to_string(bytes) + " bytes";
    WaitUntil([&] { return errors.Take(error) == 1; });
    WaitUntil([&] { return client.MsgCount() == 1; });
  }

  asio::io_context io;
  // Port 0 lets the system pick a free one, which `port` then reads. `io` is declared first
  // because the acceptor and the peer use it.
  tcp::acceptor server{io, {asio::ip::address_v4::loopback(), 0}};
  int port = server.local_endpoint().port();
  tcp::socket peer{io};
  Listener listener;
  GatewayManager& gateway = GatewayManager::Inst();
  SocketManager& client = SocketManager::Inst();
};

TEST_F(Socket, MessagesReachTheirHandlersAfterAQuietWhile) {
  Connect();
  // Outlasts the connect timeout, which must not end a connection that is merely quiet.
  std::this_thread::sleep_for(ZvSocket::TIMEOUT_CONNECT + std::chrono::milliseconds(200));
  // Frames come a byte at a time. Nobody handles id 9, and it is passed over without ending the
  // connection.
  for (const char byte : Frame(1, "ball") + Frame(9, "unknown")) PeerSends({byte});
  const std::string large(3 * ZvSocket::MAX_READ, 'x');
  PeerSends(Frame(2, large));
  peer.close();
  EXPECT_EQ(NextStatus(), Disconnect);
  // The peer has already closed, yet the frames it sent are dispatched before the status changes.
  EXPECT_THAT(listener.heard, ElementsAre("1:ball", "2:" + large));
}

TEST_F(Socket, BadLengthEndsTheConnectionAfterTheFramesBeforeIt) {
  const auto tryLength = [&](std::int32_t length) {
    listener.heard.clear();
    Connect();
    PeerSends(Frame(1, "ok") + Header(length, 1));
    EXPECT_EQ(NextStatus(), Disconnect) << length;
    EXPECT_THAT(listener.heard, ElementsAre("1:ok"));
    EXPECT_EQ(PeerReads(1), "");
  };
  // A length below 2 cannot hold the id, and the last one is a byte above 16 MiB.
  for (const std::int32_t length : {1, 0, -1, INT32_MIN, (16 << 20) + 1}) tryLength(length);
  client.SetMaxFrameLength(4);
  // With the limit at 4, the frame "ok" (2 + 2) still passes and 5 is refused.
  tryLength(5);
}

TEST_F(Socket, RefusalIsReportedAndLaterWritesAreDroppedSilently) {
  server.close();
  StartConnecting();
  EXPECT_EQ(NextStatus(), ConnectError);
  client.SendMessage(ToBytes(Frame(1, "")));
  EXPECT_EQ(client.MsgCount(), 0);
}

TEST_F(Socket, WriteBeforeAnyConnectIsAnError) {
  client.SendMessage(ToBytes(Frame(1, "")));
  // Without any earlier attempt to connect, the write is reported, unlike the one after a refusal.
  EXPECT_EQ(errors.Take("network"), 1);
  EXPECT_EQ(NextStatus(), Disconnect);
}

TEST_F(Socket, ReconnectingForgetsQueuedMessagesAndHalfAFrame) {
  Connect();
  // The cut leaves the header and two of four body bytes. If the reader kept them, the next
  // connection's first bytes would complete "half".
  PeerSends(Frame(1, "old") + Frame(1, "half").substr(0, 8));
  WaitUntil([&] { return client.MsgCount() == 1; });
  Connect();
  PeerSends(Frame(2, "new"));
  Hear(1);
  EXPECT_THAT(listener.heard, ElementsAre("2:new"));
}

// Room comes back as the game takes messages, so only a peer that outruns it is cut off.
TEST_F(Socket, InboxHoldsUpToItsBoundsAndCutsOffAPeerPastThem) {
  struct Case {
    InboxBounds bounds;
    std::size_t body;
  };
  for (const auto& [bounds, body] :
       {Case{{.frames = 12, .bytes = 1 << 20}, 0}, Case{{.frames = 1000, .bytes = 1200}, 100}}) {
    client.SetInboxBounds(bounds);
    listener.heard.clear();
    Connect();
    std::string full;
    for (int i = 0; i < 12; ++i) full += Frame(1, std::string(body, 'b'));
    PeerSends(full);
    WaitUntil([&] { return client.MsgCount() == 12; });
    Hear(12);
    // Thirteen frames at once, one more than fits. The twelve that were waiting are dropped with
    // the connection, so the number heard stays at 12.
    PeerSends(full + Frame(2, std::string(body, 'c')));
    WaitForCut(12, 12 * body);
    Step();
    EXPECT_EQ(gateway.Status(), Disconnect) << body;
    EXPECT_EQ(listener.heard.size(), 12u) << body;
    EXPECT_EQ(PeerReads(1), "") << body;
  }
}

// A flood is not dispatched once the inbox has cut it off: the game hears of the cut at once, and
// the next connection starts afresh.
TEST_F(Socket, FloodCutOffIsReportedAtTheNextStep) {
  Connect();
  const std::size_t bound = InboxBounds{}.frames;
  std::string flood;
  for (std::size_t i = 0; i <= bound; ++i) flood += Frame(1, "f");
  PeerSends(flood);
  // The flood is one frame over the bound. Each body is one byte, so the dropped count and the
  // dropped bytes are equal.
  WaitForCut(bound, bound);
  Step();
  EXPECT_EQ(gateway.Status(), Disconnect);
  EXPECT_EQ(client.MsgCount(), 0);
  EXPECT_THAT(listener.heard, IsEmpty());

  Connect();
  PeerSends(Frame(1, "first") + Frame(2, "second"));
  Hear(2);
  EXPECT_THAT(listener.heard, ElementsAre("1:first", "2:second"));
}

TEST_F(Socket, WritesArriveWholeAndInOrder) {
  // However long a busy machine keeps the peer from reading.
  client.SetSendTimeout(std::chrono::minutes(1));
  Connect();
  std::string sent;
  // Large and tiny frames take turns, each with its own letter, so a lost, cut or swapped piece
  // shows up.
  for (int id = 0; id < 12; ++id) sent += Frame(id, std::string(id % 2 ? 3 : 1'500'000, 'a' + id));
  std::string received;
  // Reads on a thread of its own so that the peer drains the data while the client sends.
  // `received` may be looked at only after the join.
  std::jthread reader([&] { received = PeerReads(sent.size()); });
  // The step does not match the frames, so the ten pieces cut across them; SendMessage takes bytes
  // that are already framed.
  for (std::size_t at = 0; at < sent.size(); at += 1'000'003) {
    client.SendMessage(ToBytes(sent.substr(at, 1'000'003)));
  }
  reader.join();
  // Compared as a bool, so a failure does not print nine million bytes.
  EXPECT_TRUE(received == sent);
}

TEST_F(Socket, PeerThatStopsReadingIsDropped) {
  Connect();
  // 32 MiB that the peer never reads, so the write cannot finish and the send times out.
  client.SendMessage(Bytes(32 << 20));
  EXPECT_EQ(NextStatus(), Disconnect);
  EXPECT_EQ(errors.Take("network"), 1);
}

TEST_F(Socket, GameStopClosesAfterTheLastWordsAndReportsNothing) {
  // A stop without a connection must do no harm: connecting still works afterwards.
  MsgCenter::N(TypeMsgIds::GAME_STOP);
  Connect();
  for (const char* word : {"good", "bye"}) client.SendMessage(ToBytes(Frame(1, word)));
  MsgCenter::N(TypeMsgIds::GAME_STOP);
  // Asks for more than the 19 bytes sent, so the read ends only when the client closes.
  EXPECT_EQ(PeerReads(100), Frame(1, "good") + Frame(1, "bye"));
  EXPECT_EQ(client.MsgCount(), 0);
}

TEST_F(Socket, OneMessageAStepUnlessMoreThanTenAreLeft) {
  Connect();
  PeerQueues(22);
  // The first step takes 11 of the 22. The second takes one, which leaves ten, not more than ten,
  // so it stops there.
  for (const int left : {11, 10, 9}) {
    Step();
    EXPECT_EQ(client.MsgCount(), left);
  }
}

TEST_F(Socket, HandlerMayCountDisconnectAndConnectWhileCatchingUp) {
  Connect();
  PeerQueues(12);
  listener.then = [&] {
    PeerSends(Frame(1, "more"));
    // The message being handled no longer counts: 11 were left, and the new one makes 12.
    WaitUntil([&] { return client.MsgCount() == 12; });
    client.Disconnect();
    StartConnecting();
  };
  EXPECT_EQ(NextStatus(), Connected);
  // The rest of the queue belonged to the old connection and is dropped, even in the middle of a
  // step that was catching up.
  EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(Socket, RegistrationStopsAtADuplicateAndEndsAtOnce) {
  // Id 3 is added, then 1 is found to be taken by this listener and the rest is skipped, so 4
  // stays without a handler.
  client.RegistNetMessages(listener, {{3, 1, 4}});
  EXPECT_EQ(errors.Take("already has the luaPlug"), 1);
  Listener second;
  client.RegistNetMessages(second);
  // The first listener hears message 1 before the second and removes it in the middle of the
  // dispatch, so the second does not get that message any more. Its id 2 is untouched.
  listener.then = [&] { client.UnRegistNetMessages(second, {1}); };
  Connect();
  PeerSends(Frame(1, "") + Frame(4, "") + Frame(3, "") + Frame(2, ""));
  Hear(3);
  EXPECT_THAT(listener.heard, ElementsAre("1:", "3:", "2:"));
  EXPECT_THAT(second.heard, ElementsAre("2:"));
}

}  // namespace
}  // namespace sweetspot
