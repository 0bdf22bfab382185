/*
 * Maps bus messages to event names and passes them to Send, which a derived class implements for
 * its service. InitMsg does the registration from two tables, one for fixed names and one for
 * names ending in a number, and handles a won fight separately because it yields two events.
 */
#include "services/analytics/event_reporter.h"

#include "framework/bus/msg_center.h"
#include "platform/device/device.h"

namespace sweetspot {
namespace {

using namespace TypeMsgIds;

struct EventName {
  MsgId message;
  const char* name;
};

constexpr EventName kPlainEvents[] = {
    {DOT_GAME_FIRST_OPEN, "af_first_open"},
    {DOT_GAME_FIRST_ENTER_MAIN, "first_login"},
    {DOT_GAME_OPEN, "af_open"},
    {DOT_GAME_FIRST_REGISTER, "ge_New_Login"},
    {DOT_GAME_LOGIN, "af_Login"},
    {DOT_GAME_ROLE_LOGIN, "af_RoleLogin"},
    {DOT_GAME_ROLE_FIRST_CREATE, "af_Create_role"},
    {DOT_FIGHT_START, "game_battle"},
    {DOT_LOTTERY_SHOW, "lottary_open"},
    {DOT_LOTTERY_START, "lottary_start"},
    {DOT_LOTTERY_RESULT, "lottary_result"},
    {DOT_LOTTERY_DOUBLE, "reward_lottary_double"},
    {DOT_TRAIL_BAT, "ad_trail_bat"},
    {DOT_TRAIL_ROLE, "ad_trail_role"},
    {DOT_TRAIL_CARD, "ad_card"},
};

// The message's number follows the name.
constexpr EventName kNumberedEvents[] = {
    {DOT_FIGHT_FAIL_SHOW, "result_page_"}, {DOT_BUY_ROLE, "buy_role_"},
    {DOT_BUY_BALL, "buy_ball_"},           {DOT_BUY_BAT, "buy_bat_"},
    {DOT_UNLOCK_ROLE, "unlock_role_"},
};

}  // namespace

// Builds a new set on each call, so a caller can add its own parameters without affecting other
// events.
EventParams EventReporter::NewData() { return {{"uid", Runtime::Get<Device>().UniqueId()}}; }

void EventReporter::InitMsg() {
  for (const EventName& event : kPlainEvents) {
    // The entry is captured by value, so the handler does not depend on the loop variable when the
    // message comes later.
    MsgCenter::A(event.message, this, [this, event] { Send(event.name); });
  }
  for (const EventName& event : kNumberedEvents) {
    // DOT_BUY_BAT sent with 3 becomes "buy_bat_3".
    MsgCenter::A(event.message, this,
                 [this, event](int number) { Send(event.name + std::to_string(number)); });
  }
  // A win at level 4 with 12 taps sends "level_4" and then "level_wave_12".
  MsgCenter::A(DOT_FIGHT_WIN, this, [this](int level, int taps) {
    Send("level_" + std::to_string(level));
    Send("level_wave_" + std::to_string(taps));
  });
}

}  // namespace sweetspot
