#pragma once

#include <functional>
#include <string>

#include "platform/widgets/building/behaviour_reader.h"
#include "platform/widgets/building/description.h"

namespace sweetspot {

class Group;

// Makes the widgets of one component from its description.
class ComponentBuilder {
 public:
  // Throws a ScreenFault for a faulty description, and then leaves nothing behind.
  static Container& Build(WidgetPackage& package, const std::string& name);
  // Builds each component of the package once and takes it down again, so that a fault is found
  // when the package comes and not when one of its panels is first opened. Throws the first
  // ScreenFault.
  static void TryAll(WidgetPackage& package);
  // Builds the component once, hands it to `look`, and takes it down again, whatever `look`
  // throws.
  static void Try(WidgetPackage& package, const std::string& name,
                  const std::function<void(Container& made)>& look);

 private:
  // `depth` counts the components around this one.
  ComponentBuilder(WidgetPackage& package, Container& component, int depth)
      : package_(package), component_(component), behaviour_(package, component), depth_(depth) {}

  static Container& Build(WidgetPackage& package, const std::string& name, int depth);
  void Fill(const Description& description);
  void AddWidgets(Container& parent, const Description& list, Group* group = nullptr);
  void AddWidget(Container& parent, const Description& description, Group* group);
  Widget& MakeWidget(const Description& description);
  Widget& MakePicture(const Description& description, const Description& name);
  Widget& MakeLoader(const Description& name);
  Widget& MakeMovieClip(const Description& description, const Description& frames);
  Widget& MakeList(const Description& description, const Description& item);
  Container& MakeInstance(const Description& name);
  std::string ComponentName(const Description& name) const;
  // The keys of every widget.
  void Dress(Widget& widget, const Description& description);

  WidgetPackage& package_;
  Container& component_;
  BehaviourReader behaviour_;
  int depth_;
};

}  // namespace sweetspot
