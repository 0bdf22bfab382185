#pragma once

#include <string>
#include <vector>

#include "platform/widgets/building/description.h"
#include "platform/widgets/container.h"

namespace sweetspot {

class WidgetPackage;

// Reads what changes the widgets of one component: settings, looks and transitions.
class BehaviourReader {
 public:
  BehaviourReader(const WidgetPackage& package, Container& component)
      : package_(package), component_(component) {}

  // The URL of the picture that a text names; empty for an empty text.
  std::string PictureUrl(const Description& name) const;
  // Sets the properties among the object's keys, and those of the widgets under its "set".
  void ApplySettings(Widget& widget, const Description& object) const;
  // Its "show" and "when".
  void FollowControllers(Widget& widget, const Description& object) const;
  Transition::Script ReadTransition(const Description& transition) const;

 private:
  std::vector<WidgetSetting> ReadSettings(Widget& widget, const Description& object) const;
  // One setting, or for "page" one for each controller.
  std::vector<WidgetSetting> ReadValue(Widget& widget, WidgetProperty::Kind kind,
                                       const Description& value) const;
  Condition ReadCondition(std::string_view text, const Description& place) const;
  std::vector<Condition> ReadConditions(const Description& oneOrList) const;
  std::vector<Transition::Track> ReadTracks(Widget& target, WidgetProperty::Kind kind,
                                            const Description& keys) const;

  const WidgetPackage& package_;
  Container& component_;
};

}  // namespace sweetspot
