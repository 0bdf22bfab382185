/*
 * Turns clicks and the ends of transitions into streams, and lets streams write to labels, bars,
 * switches and visibility. Each subscribing function returns its subscription, and it is up to the
 * caller to tie that to an owner. The callbacks hold a handle to the widget in place of the
 * reference passed in.
 */
#include "ui/toolkit/ui_stream_extends.h"

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"

namespace sweetspot {
inline namespace UIStreamExtends {

Stream<> OnClickAsObservable(Widget& widget) { return Streams::From(widget.clicked); }

Subscription SubscribeToText(const Stream<std::string>& texts, Label& label) {
  return texts.Subscribe(
      [label = Handle(label)](const std::string& text) { label->SetText(text); });
}

Subscription SubscribeToText(const Stream<int>& numbers, Label& label) {
  return SubscribeToText(numbers.Select([](int number) { return std::to_string(number); }), label);
}

Subscription SubscribeToTextVal(const Stream<int>& numbers, Label& label) {
  return numbers.Subscribe(
      [label = Handle(label)](int number) { UIToolkitExtends::SetTextVar(*label, number); });
}

Subscription SubscribeToProgress(const Stream<float>& values, ProgressBar& bar) {
  return values.Subscribe([bar = Handle(bar)](float value) { bar->SetValue(value); });
}

Subscription SubscribeToProgress(const Stream<int>& values, ProgressBar& bar, bool isTween,
                                 float duration) {
  return values.Subscribe([=, bar = Handle(bar)](int value) {
    isTween ? bar->TweenValue(value, duration) : bar->SetValue(value);
  });
}

Subscription SubscribeToVisible(const Stream<bool>& flags, Widget& widget) {
  return flags.Subscribe([widget = Handle(widget)](bool visible) { widget->SetVisible(visible); });
}

Subscription SubscribeToSwitch(const Stream<bool>& flags, Button& button) {
  return flags.Subscribe([button = Handle(button)](bool on) { button->SetSelected(on); });
}

Subscription SubscribeDoubleToSwitch(ObservableValue<bool>& value, Button& button) {
  // The returned subscription covers only the way from the value to the button, so disposing it
  // does not stop the button from writing. The listener holds a plain reference to the value,
  // which therefore has to outlive the button.
  button.toggled.Listen([&value, &button] { value.Set(button.IsSelected()); }).DisposeTo(button);
  return SubscribeToSwitch(value, button);
}

Stream<> PlayOnceAsObservable(Transition& transition, float delay) {
  // This body runs once per subscription, so a second subscriber makes a running transition jump
  // to its end and start over.
  return Stream<>::Create([transition = Handle(transition), delay](const Observer<>& out) {
    UIToolkitExtends::PlayOnce(
        *transition, [out] { out.Finish(); }, delay);
  });
}

Stream<> PlayOnceReverseAsObservable(Transition& transition, float delay) {
  return Stream<>::Create([transition = Handle(transition), delay](const Observer<>& out) {
    UIToolkitExtends::PlayOnceReverse(
        *transition, [out] { out.Finish(); }, delay);
  });
}

}  // namespace UIStreamExtends
}  // namespace sweetspot
