/*
 * Keeps a reader and a list of actions for each property name. Binding only stores an action;
 * values move when Refresh is called, which reads them as texts and passes them on. The record
 * must therefore call Refresh, or have it called, after its members change.
 */
#include "framework/extras/vo_binder.h"

#include "framework/log.h"
#include "platform/core/text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/progress_bar.h"

namespace sweetspot {

void VOBinder::Bind(const std::string& prop, Widget& widget) {
  BindAction(prop, [shown = Handle(widget)](const std::string& value) {
    if (const auto label = shown.As<Label>()) label->SetText(value);
    if (const auto button = shown.As<Button>()) button->SetTitle(value);
    // A text that is not a number sets the bar to 0.
    if (const auto bar = shown.As<ProgressBar>()) bar->SetValue(ParseDouble(value).value_or(0));
    if (const auto picture = shown.As<Picture>()) picture->SetUrl(value);
    if (const auto loader = shown.As<PictureLoader>()) loader->SetUrl(value);
  });
}

void VOBinder::BindAction(const std::string& prop, Action action) {
  // Without this check, operator[] would add a property that has no reader, and Refresh would
  // throw on calling it.
  if (!properties_.contains(prop)) {
    LogW::Warning("VOBind bind Warning vo doesnt have the prop:{0}", prop);
    return;
  }
  properties_[prop].actions.push_back(std::move(action));
}

void VOBinder::Unbind(const std::string& prop) {
  if (!properties_.contains(prop)) {
    LogW::Warning("VOBind unbind Warning vo doesnt have the prop:{0}", prop);
    return;
  }
  // The entry and its reader stay, so the property can be bound again.
  properties_[prop].actions.clear();
}

void VOBinder::UnbindAll() {
  for (auto& [name, property] : properties_) property.actions.clear();
}

void VOBinder::Refresh() const {
  // Binding and unbinding change no entries of this map, so actions may do both during the loop.
  // The value is read anew for each action.
  for (const auto& [name, property] : properties_) {
    // A copy, since an action may bind or unbind.
    for (const Action& action : std::vector(property.actions)) action(property.read());
  }
}

}  // namespace sweetspot
