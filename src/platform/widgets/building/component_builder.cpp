/*
 * Builds a component's widget tree from its JSON description, recursing for each component that it
 * uses. Build makes the container, Fill gives it size, controllers, children and transitions, and
 * AddWidget makes a child, puts it into its parent and passes it to Dress for the keys that
 * widgets have in common. Faults travel as exceptions, and each Build on the way disposes its own
 * component. Keys are ticked off as they are read, so a description is checked for unread ones
 * only after every step has looked for its own.
 */
#include "platform/widgets/building/component_builder.h"

#include <cstdint>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list.h"
#include "platform/widgets/movie_clip.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/widget_factory.h"
#include "platform/widgets/widget_store.h"

namespace sweetspot {
namespace {

// No screen nests components this deep unless one contains itself.
constexpr int kDeepestNesting = 16;
constexpr Vec2 kMiddle{0.5f};

// Content turns and scales its widgets about their middle unless it says otherwise.
template <class T>
T& Centred(T& widget) {
  widget.SetPivot(kMiddle);
  return widget;
}

// The "kind" of a component that is made as this.
const char* KindOf(const Container& component) {
  if (dynamic_cast<const Button*>(&component)) return "button";
  if (dynamic_cast<const ProgressBar*>(&component)) return "progress";
  return nullptr;
}

// The class registered for the component must be of the kind that its description gives, no more:
// a button described as a plain component would be built without a button's controllers.
template <class T>
T& MakeComponentAs(const std::string& url, const Description& description) {
  Container* registered = WidgetFactory::Inst().CreateRegistered(url);
  if (!registered) return Widget::Make<T>();
  const char* kind = KindOf(*registered);
  T* typed = dynamic_cast<T*>(registered);
  if (typed && (!std::is_same_v<T, Container> || !kind)) return *typed;
  // Fail throws, so the unfit instance has to be disposed first. One that did cast to T gets here
  // only if a plain component was asked for and the class is a button or a progress bar.
  registered->Dispose();
  if (typed) {
    description.Fail(
        fmt::format("the game makes it as a {0}, and it has no \"kind\": \"{0}\"", kind));
  }
  description.Fail("the class registered for this component is of another kind");
}

Container& MakeComponent(const std::string& url, const Description& description) {
  const auto kind = description.Find("kind");
  if (!kind) return MakeComponentAs<Container>(url, description);
  if (kind->Choice({"button", "progress"}) == 1) return MakeComponentAs<ProgressBar>(url, *kind);

  const Button::Manner usual;
  // The manner is read before the button is made, so a faulty value throws while there is nothing
  // to dispose. On a component without "kind": "button" these keys stay unread, and Fill refuses
  // them.
  const Button::Manner manner{
      .toggles = description.Flag("toggle", usual.toggles),
      .silent = description.Flag("silent", usual.silent),
      .greyWhenDisabled = description.Flag("greyWhenDisabled", usual.greyWhenDisabled),
      .pressScale = description.Number("pressScale", usual.pressScale)};
  Button& button = MakeComponentAs<Button>(url, *kind);
  button.SetManner(manner);
  return button;
}

std::vector<std::string> ReadPageNames(const Description& pages) {
  std::vector<std::string> names;
  if (pages.IsNumber()) {
    // A count of 3 gives the pages "0", "1" and "2"; 0 gives none and is refused below.
    for (int page = 0; page < pages.Number(); ++page) names.push_back(std::to_string(page));
  } else {
    for (const Description& page : pages.Items()) names.push_back(page.Text());
  }
  if (names.empty()) pages.Fail("a controller needs a page");
  return names;
}

void ReadOutline(const Description& description, float& width, Color& color) {
  const auto outline = description.Find("outline");
  if (!outline) return;
  const std::vector<Description> parts = outline->Items(2, 2);
  width = parts[0].Number();
  color = parts[1].Colour();
}

Widget& MakeLabel(const Description& description) {
  TextStyle style;
  if (const auto align = description.Find("align")) {
    // The position in the list becomes a fraction of the free space: left is 0, center 0.5, right
    // 1. Reordering the names would change the alignment.
    style.alignment.x = align->Choice({"left", "center", "right"}) / 2.0f;
  }
  if (const auto align = description.Find("valign")) {
    style.alignment.y = align->Choice({"top", "middle", "bottom"}) / 2.0f;
  }
  style.lineHeight = description.Number("lineHeight", style.lineHeight);
  style.wrap = description.Flag("wrap", style.wrap);
  style.shrink = description.Flag("shrink", style.shrink);

  Label::Effects effects;
  ReadOutline(description, effects.outlineWidth, effects.outlineColor);
  if (const auto shadow = description.Find("shadow")) {
    const std::vector<Description> parts = shadow->Items(3, 3);
    effects.shadowOffset = {parts[0].Number(), parts[1].Number()};
    effects.shadowColor = parts[2].Colour();
  }

  // The label is made only after its keys are read. A fault thrown earlier thus leaves no widget
  // outside the tree that Build disposes.
  auto& label = Widget::Make<Label>();
  label.SetStyle(style);
  label.SetEffects(effects);
  return label;
}

Widget& MakeShape(const Description& description, const Description& kind) {
  Shape::Form form{.ellipse = kind.Choice({"rect", "ellipse"}) == 1,
                   .cornerRadius = description.Number("radius", 0)};
  ReadOutline(description, form.outlineWidth, form.outlineColor);
  auto& shape = Widget::Make<Shape>();
  shape.SetForm(form);
  // Dress takes the widget's present state as the default for "opaque", so a shape stays like this
  // unless its description says otherwise.
  shape.SetOpaque(false);
  return shape;
}

Widget& MakeGroup(const Description& description) {
  auto& group = Widget::Make<Group>();
  if (const auto gap = description.Find("row")) group.SetRow(gap->Number());
  return group;
}

}  // namespace

Container& ComponentBuilder::Build(WidgetPackage& package, const std::string& name) {
  return Build(package, name, 0);
}

Container& ComponentBuilder::Build(WidgetPackage& package, const std::string& name, int depth) {
  const Description description = Description::OfComponent(package.Descriptor(), name).WithStyle();
  // The outermost component has depth 0, so one that uses itself is built 17 times, at depths 0 to
  // 16, before the next attempt fails. The check comes before anything is made at the new depth.
  if (depth > kDeepestNesting) description.Fail("the component contains itself");

  const std::string url = package.ItemUrl(name);
  Container& component = Centred(MakeComponent(url, description));
  component.url_ = url;
  component.SetName(name);
  try {
    ComponentBuilder(package, component, depth).Fill(description);
    // Children, controllers and transitions are in place by now. Components inside were built
    // during Fill, so their OnConstructed has run before this one, at a time when they had not yet
    // been added to their parent.
    component.OnConstructed();
  } catch (...) {
    component.Dispose();
    throw;
  }
  return component;
}

// Nothing refers to a trial, so it goes at once rather than at the end of the step, which would
// hold all of a package's components in memory together.
void ComponentBuilder::TryAll(WidgetPackage& package) {
  for (const auto& item : package.Descriptor().at("components").items()) {
    Try(package, item.key(), [](Container&) {});
  }
}

void ComponentBuilder::Try(WidgetPackage& package, const std::string& name,
                           const std::function<void(Container& made)>& look) {
  WidgetStore& store = Runtime::Get<WidgetStore>();
  // Marks where the trial's widgets begin, which limits the freeing to what was added afterwards.
  // Dispose must come before FreeDisposedSince on both ways out. Build stands outside the try
  // because it disposes its own component when it throws.
  const std::size_t before = store.Count();
  Container& made = Build(package, name);
  try {
    look(made);
  } catch (...) {
    made.Dispose();
    store.FreeDisposedSince(before);
    throw;
  }
  made.Dispose();
  store.FreeDisposedSince(before);
}

// The order matters. The size comes first because a child with "fill" copies it. Controllers must
// exist before children and Dress, whose conditions and pages name them. Children come before
// Dress, whose "set" looks them up by path, and before transitions, whose tracks do the same. The
// check for unread keys has to be last.
void ComponentBuilder::Fill(const Description& description) {
  // The package has made a URL of the id.
  description.Find("id");
  component_.SetSize(description.Require("size").Extent());
  if (const auto controllers = description.Find("controllers")) {
    for (const auto& [name, pages] : controllers->Members()) {
      if (component_.FindController(name)) pages.Fail("every button has this controller");
      component_.AddController(name, ReadPageNames(pages));
    }
  }
  if (const auto children = description.Find("children")) AddWidgets(component_, *children);
  Dress(component_, description);
  if (const auto transitions = description.Find("transitions")) {
    for (const auto& [name, transition] : transitions->Members()) {
      component_.AddTransition(name, behaviour_.ReadTransition(transition));
    }
  }
  description.RefuseUnreadKeys();
}

void ComponentBuilder::AddWidgets(Container& parent, const Description& list, Group* group) {
  for (const Description& item : list.Items()) AddWidget(parent, item.WithStyle(), group);
}

void ComponentBuilder::AddWidget(Container& parent, const Description& description, Group* group) {
  const auto use = description.Find("use");
  // An instance is not centred here, because Build has done that already and the pivot may since
  // have been changed by the component's own description.
  Widget& widget = use ? MakeInstance(*use) : Centred(MakeWidget(description));
  parent.AddChild(widget);
  if (const auto name = description.Find("name")) widget.SetName(name->Text());
  // The group's anchor and the size from "fill" are set before Dress, so the widget's own
  // "anchor", "stretch" or "size" overrides them.
  if (group) {
    widget.SetGroup(group);
    widget.SetAnchor(group->Anchor());
  }
  if (description.Flag("fill", false)) {
    widget.SetSize(parent.Size());
    widget.SetStretch(Vec2(1));
  }
  Dress(widget, description);

  // Members of a group become children of the group's parent, not of the group, so paths reach
  // them without the group's name. They are only linked to it through SetGroup.
  if (auto* inner = dynamic_cast<Group*>(&widget)) {
    AddWidgets(parent, description.Require("group"), inner);
  } else if (!use && typeid(widget) == typeid(Container)) {
    AddWidgets(static_cast<Container&>(widget), description.Require("children"));
  }
  description.RefuseUnreadKeys();
}

// The first key found decides, so the order of the tests is a ranking. A description with both
// "shape" and "children" becomes a shape, and its "children" are then refused as an unread key.
// "text" comes after the more specific keys, "children" last.
Widget& ComponentBuilder::MakeWidget(const Description& description) {
  if (const auto name = description.Find("image")) return MakePicture(description, *name);
  if (const auto name = description.Find("loader")) return MakeLoader(*name);
  if (const auto kind = description.Find("shape")) return MakeShape(description, *kind);
  if (const auto frames = description.Find("frames")) return MakeMovieClip(description, *frames);
  if (const auto item = description.Find("list")) return MakeList(description, *item);
  if (description.Find("text")) return MakeLabel(description);
  if (description.Find("group")) return MakeGroup(description);
  if (description.Find("children")) return Widget::Make<Container>();
  description.Fail("no key says what this widget is");
}

Widget& ComponentBuilder::MakePicture(const Description& description, const Description& name) {
  const auto flip = description.Find("flip");
  // -1 stands for no flip, so both comparisons below are false; "x" gives 0 and "y" gives 1.
  const int axis = flip ? flip->Choice({"x", "y"}) : -1;
  const std::string url = behaviour_.PictureUrl(name);
  auto& picture = Widget::Make<Picture>();
  picture.SetUrl(url);
  // The natural size is that of the picture, so the URL has to be set first. It serves as the
  // default, since Dress applies a "size" key later.
  picture.SetSize(picture.NaturalSize());
  picture.SetFlip(axis == 0, axis == 1);
  return picture;
}

Widget& ComponentBuilder::MakeLoader(const Description& name) {
  const std::string url = behaviour_.PictureUrl(name);
  PictureLoader& loader = WidgetFactory::Inst().CreateLoader();
  loader.SetUrl(url);
  loader.SetSize(loader.NaturalSize());
  return loader;
}

Widget& ComponentBuilder::MakeMovieClip(const Description& description, const Description& frames) {
  std::vector<Cutout> cutouts;
  for (const Description& frame : frames.Items(1, SIZE_MAX)) {
    const std::string url = behaviour_.PictureUrl(frame);
    // A frame without a cutout stays in the sequence as an empty one, so the number of frames and
    // their timing are kept.
    cutouts.push_back(WidgetFactory::Inst().FindCutout(url).value_or(Cutout{}));
  }
  const float framesPerSecond = description.Number("fps", 12);
  // The default is 12, so a value of 0 or less can only come from a key that is present. Require
  // therefore succeeds, and serves to place the fault at "fps".
  if (framesPerSecond <= 0) description.Require("fps").Fail("expected a number above 0");
  auto& clip = Widget::Make<MovieClip>();
  // The first frame gives the size, and must be read before the frames are moved away on the next
  // line. There is at least one, as Items(1, SIZE_MAX) has checked.
  clip.SetSize(cutouts.front().size);
  clip.SetFrames(std::move(cutouts), framesPerSecond);
  return clip;
}

Widget& ComponentBuilder::MakeList(const Description& description, const Description& item) {
  // The name is checked first, so that an unknown one is a fault at this key; OfComponent would
  // throw a JSON error instead. The item's size then comes from its description, without building
  // an item.
  const std::string name = ComponentName(item);
  const auto direction = description.Find("direction");
  List::Arrangement arrangement{
      .itemUrl = package_.ItemUrl(name),
      .itemSize = Description::OfComponent(package_.Descriptor(), name).Require("size").Extent(),
      .horizontal = direction && direction->Choice({"vertical", "horizontal"}) == 1,
      .gap = description.Number("gap", 0),
      .centered = description.Flag("centered", false)};
  auto& list = Widget::Make<List>();
  list.SetArrangement(std::move(arrangement));
  if (const auto step = description.Find("step")) list.Pane().SetStep(step->Number());
  return list;
}

Container& ComponentBuilder::MakeInstance(const Description& name) {
  Container& instance = Build(package_, ComponentName(name), depth_ + 1);
  // Build names a component after itself. The instance starts without a name, and gets one only
  // from a "name" key where it is used.
  instance.SetName("");
  return instance;
}

std::string ComponentBuilder::ComponentName(const Description& name) const {
  if (package_.HasComponent(name.Text())) return name.Text();
  name.Fail(fmt::format("there is no component \"{}\"", name.Text()));
}

// Absent keys fall back to the widget's present values, so defaults set by the maker survive.
// "pos" and "at" both set the position; "at" also makes the pivot the point that is placed, hence
// the two exclude each other. The pivot is settled before ApplySettings writes position and size.
void ComponentBuilder::Dress(Widget& widget, const Description& description) {
  const auto pivot = description.Find("pivot");
  const bool placedByPivot = description.Find("at").has_value();
  if (placedByPivot && description.Find("pos")) description.Fail("it has both \"pos\" and \"at\"");
  widget.SetPivot(pivot ? pivot->Pair() : widget.Pivot(), placedByPivot);
  if (const auto anchor = description.Find("anchor")) widget.SetAnchor(anchor->Pair());
  if (const auto stretch = description.Find("stretch")) widget.SetStretch(stretch->Pair());

  widget.SetOpaque(description.Flag("opaque", widget.IsOpaque()));
  widget.SetTouchable(description.Flag("touchable", widget.IsTouchable()));
  widget.SetClicksOnDown(description.Flag("clickOnDown", widget.ClicksOnDown()));
  if (auto* container = dynamic_cast<Container*>(&widget)) {
    container->SetClips(description.Flag("clip", container->clips_));
  }

  behaviour_.ApplySettings(widget, description);
  // The plain settings are written first, so "show" and the looks are attached to a widget that
  // already has its ordinary state.
  behaviour_.FollowControllers(widget, description);
}

}  // namespace sweetspot
