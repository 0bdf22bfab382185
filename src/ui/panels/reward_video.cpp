#include "ui/panels/reward_video.h"

#include "framework/bus/msg_center.h"
#include "framework/log.h"
#include "ui/toolkit/ui_stream_extends.h"

namespace sweetspot {

Stream<bool> VideoAnswers(Widget& button, MsgId dot) {
  return OnClickAsObservable(button).SelectMany([button = Handle(button), dot] {
    if (!dot.empty()) MsgCenter::N(dot);
    button->SetEnabled(false);
    return MsgCenter::GAsObservable<bool>(TypeMsgIds::ADS_REQUEST_REWARD_VIDEO);
  });
}

Stream<> EarnedVideos(Widget& button, MsgId dot) {
  return VideoAnswers(button, dot)
      .Where([button = Handle(button)](bool earned) {
        button->SetEnabled(true);
        LogW::Info(earned ? "btn ads success" : "btn ads failed");
        // The answer takes a few steps, in which the player may have left the panel another way.
        return earned && button->IsShown();
      })
      .AsUnit();
}

}  // namespace sweetspot
