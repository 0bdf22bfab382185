/*
 * Registers handlers under message ids and records the order in which they run. A notification
 * goes from the newest handler to the oldest, while a request is answered by the newest alone.
 * Handlers belong to an owner, which is the key for removing them, and the streams in the last
 * tests build on the same registration.
 */
#include "framework/bus/msg_center.h"

#include <gmock/gmock.h>

#include "framework/bus/rx_msg_center_extends.h"
#include "framework/log_streams.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Bus : public RuntimeTest {
 public:
  void OnMessage() { calls.push_back("method"); }

 protected:
  void AddNamed(const void* owner, std::string name) {
    MsgCenter::A("id", owner, [this, name] {
      calls.push_back(name);
      return name;
    });
  }

  std::vector<std::string> calls;
  int owners[3] = {};
};

TEST_F(Bus, AllHearANotificationNewestFirstAndTheNewestAloneAnswers) {
  for (const char* name : {"a", "b", "c"}) AddNamed(this, name);
  MsgCenter::N("id");
  EXPECT_EQ(MsgCenter::G<std::string>("id"), "c");
  EXPECT_THAT(calls, ElementsAre("c", "b", "a", "c"));

  // Removing by owner takes all three handlers at once, and a request that nobody answers yields
  // the type's default, here 0.
  MsgCenter::R("id", this);
  EXPECT_EQ(MsgCenter::G<int>("id"), 0);
}

TEST_F(Bus, WrongParameterCountEndsTheDispatch) {
  AddNamed(this, "oldest");
  MsgCenter::A("id", this, [](int, int) {});
  AddNamed(this, "newest");
  MsgCenter::N("id");
  // The two-parameter handler sits between the others: newest runs, the mismatch is logged, and
  // oldest is not reached.
  EXPECT_THAT(calls, ElementsAre("newest"));
  EXPECT_EQ(errors.Take("MSG handler params Error:id"), 1);

  // A request names the id in capitals, with arguments or without.
  EXPECT_EQ(MsgCenter::G<std::string>("id", 1), "");
  MsgCenter::A("two", this, [](int, int) { return 2; });
  EXPECT_EQ(MsgCenter::G<int>("two"), 0);
  EXPECT_EQ(errors.Take("MSG handler params Error:ID"), 1);
  EXPECT_EQ(errors.Take("MSG handler params Error:TWO"), 1);
}

TEST_F(Bus, ArgumentsWidenButAWrongTypeNamesTheMessage) {
  MsgCenter::AG("play", this, [](const std::string& clip, float speed, const int* row) {
    return fmt::format("{0} {1} {2}", clip, speed, row ? *row : 0);
  });
  int row = 7;
  // The int 2 widens to float and int* to const int*.
  EXPECT_EQ(MsgCenter::G<std::string>("play", "hit", 2, &row), "hit 2 7");
  EXPECT_EQ(MsgCenter::G<std::string>("play", std::string("idle"), 0.5f, nullptr), "idle 0.5 0");

  const auto namesIt = ThrowsMessage<std::invalid_argument>(HasSubstr("play"));
  // An int is no string, a double would narrow to float, and in the last call the arguments fit
  // but the handler's string answer is no int.
  EXPECT_THAT([] { MsgCenter::N("play", 1, 1, nullptr); }, namesIt);
  EXPECT_THAT([] { MsgCenter::N("play", "hit", 0.5, nullptr); }, namesIt);
  EXPECT_THAT([] { MsgCenter::G<int>("play", "hit", 1, nullptr); }, namesIt);
}

TEST_F(Bus, MemberFunctionRegistersOnceAndIsRemovedByName) {
  Bus* self = this;
  MsgCenter::A("id", self, &Bus::OnMessage);
  MsgCenter::A("id", self, &Bus::OnMessage);
  EXPECT_EQ(errors.Take("Re!!add Add Observer id:id"), 1);
  AddNamed(self, "lambda");
  MsgCenter::N("id");
  MsgCenter::R("id", self, &Bus::OnMessage);
  MsgCenter::N("id");
  EXPECT_THAT(calls, ElementsAre("lambda", "method", "lambda"));
}

TEST_F(Bus, HandlersChangedDuringADispatchDoNotRunInIt) {
  AddNamed(&owners[0], "removed");
  // Being newer, this handler runs first and removes the older one before its turn. It then
  // removes itself and still reads its captured name, so the bus must keep the callable alive
  // until it returns.
  MsgCenter::A("id", &owners[1], [this, name = std::string(40, 'x')] {
    MsgCenter::R("id", &owners[0]);
    MsgCenter::R("id", &owners[1]);
    AddNamed(&owners[2], "added");
    calls.push_back(name.substr(0, 1));
  });
  MsgCenter::N("id");
  MsgCenter::N("id");
  EXPECT_THAT(calls, ElementsAre("x", "added"));
}

TEST_F(Bus, ExceptionReachesTheSenderAndLeavesTheBusSound) {
  AddNamed(&owners[0], "older");
  MsgCenter::A("id", &owners[1], [] { throw std::range_error("no"); });
  EXPECT_THROW(MsgCenter::N("id"), std::range_error);
  MsgCenter::R("id", &owners[1]);
  MsgCenter::N("id");
  // older is heard once in total, since the throw ended the first dispatch before its turn.
  EXPECT_THAT(calls, ElementsAre("older"));
}

TEST_F(Bus, EndingOneStreamRemovesAllOfItsOwnersHandlers) {
  std::vector<int> heard;
  const auto note = [&](int value) { heard.push_back(value); };
  const Subscription other = MsgCenter::AAsObservable<int>("id", &owners[0]).Subscribe(note);
  // The 1 reaches twin, then once, then other. Receiving it ends once, which takes twin along
  // because both are registered for owners[1], so only other hears the 2.
  const Subscription once = MsgCenter::AAsObservableOnce<int>("id", &owners[1]).Subscribe(note);
  const Subscription twin = MsgCenter::AAsObservable<int>("id", &owners[1]).Subscribe(note);
  MsgCenter::N("id", 1);
  MsgCenter::N("id", 2);
  EXPECT_THAT(heard, ElementsAre(1, 1, 1, 2));
}

TEST_F(Bus, PipelineAsksFollowsAndNotifies) {
  const Subscription answering =
      MsgCenter::AGAsObervable<int, std::string>("ask", this, [](int n, const std::string& unit) {
        return Streams::Just(std::to_string(n) + unit).DelayFrames(2);
      }).Subscribe([&] { calls.push_back("asked"); });
  MsgCenter::A("tell", this, [&](std::string_view text) { calls.emplace_back(text); });

  // The 3 passes the first stage unchanged, the answer "3 gold" comes two frames later, and that
  // text is what the last message tells.
  const Subscription run = Streams::Just(3)
                               .Pipe(SendMsgOnly("tell", "start"))
                               .Pipe(SendMsgSelectManyCombine<std::string>("ask", " gold"))
                               .Pipe(SendMsgSelect("tell"))
                               .Pipe(LogW::SubscribeToLog("a {brace"));
  EXPECT_THAT(calls, ElementsAre("start", "asked"));
  Step(2);
  EXPECT_EQ(calls.back(), "3 gold");
}

}  // namespace
}  // namespace sweetspot
