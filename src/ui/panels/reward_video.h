#pragma once

#include "framework/bus/msg_arg.h"
#include "platform/stream/stream.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// Whether the reward was earned, for each click on a rewarded-video button. A click sends `dot` if
// there is one, disables the button and asks for one video; the button stays disabled.
Stream<bool> VideoAnswers(Widget& button, MsgId dot = {});

// The same, but every answer enables the button again, and only earned rewards pass.
Stream<> EarnedVideos(Widget& button, MsgId dot = {});

}  // namespace sweetspot
