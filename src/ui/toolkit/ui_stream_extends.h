#pragma once

#include <string>

#include "platform/stream/observable_value.h"
#include "ui/toolkit/ui_toolkit_extends.h"

namespace sweetspot {

class Button;
class ProgressBar;

// Widgets as the beginnings and ends of streams.
inline namespace UIStreamExtends {

Stream<> OnClickAsObservable(Widget& widget);

Subscription SubscribeToText(const Stream<std::string>& texts, Label& label);
Subscription SubscribeToText(const Stream<int>& numbers, Label& label);
// Into the label's variable "v".
Subscription SubscribeToTextVal(const Stream<int>& numbers, Label& label);
Subscription SubscribeToProgress(const Stream<float>& values, ProgressBar& bar);
Subscription SubscribeToProgress(const Stream<int>& values, ProgressBar& bar, bool isTween,
                                 float duration);
Subscription SubscribeToVisible(const Stream<bool>& flags, Widget& widget);
Subscription SubscribeToSwitch(const Stream<bool>& flags, Button& button);
// Both ways. The button writes to the value for as long as the button lives.
Subscription SubscribeDoubleToSwitch(ObservableValue<bool>& value, Button& button);

// These play the transition when subscribed, then yield and complete at its end. Disposing the
// subscription leaves it playing.
Stream<> PlayOnceAsObservable(Transition& transition, float delay = 0);
Stream<> PlayOnceReverseAsObservable(Transition& transition, float delay = 0);

}  // namespace UIStreamExtends
}  // namespace sweetspot
