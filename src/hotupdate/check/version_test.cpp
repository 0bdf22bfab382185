#include "hotupdate/check/version_test.h"

#include <string>

#include "hotupdate/check/version_checker.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

constexpr Vec2 kDesignSize{640, 960};
constexpr Vec2 kRowSize{420, 96};
constexpr Color kNavy{0.11f, 0.17f, 0.33f, 1};
constexpr Color kChalk{1, 0.98f, 0.94f, 1};
constexpr Color kBlue{0.18f, 0.49f, 0.88f, 1};
constexpr Color kGrass{0.30f, 0.69f, 0.25f, 1};

// Centred across the screen, with its top at `y`.
template <class T>
T& AddRow(Container& parent, const std::string& name, float y) {
  T& row = Widget::Make<T>();
  row.SetName(name);
  row.SetSize(kRowSize);
  row.SetPosition({(parent.Size().x - kRowSize.x) / 2, y});
  row.SetAnchor(Vec2(0.5f));
  parent.AddChild(row);
  return row;
}

Label& AddLabel(Container& parent, const std::string& name, float y) {
  Label& label = AddRow<Label>(parent, name, y);
  label.SetStyle({.fontSize = 40});
  label.SetTextColor(kChalk);
  return label;
}

Button& AddButton(Container& parent, const std::string& title, float y, Color color) {
  Button& button = AddRow<Button>(parent, title, y);
  Shape& face = AddRow<Shape>(button, "face", 0);
  face.SetForm({.cornerRadius = 28, .outlineWidth = 4, .outlineColor = kChalk});
  face.SetFillColor(color);
  AddLabel(button, "title", 0).SetText(title);
  return button;
}

Container& MakeScreen() {
  Container& screen = Widget::Make<Container>();
  screen.SetSize(kDesignSize);
  Shape& backdrop = Widget::Make<Shape>();
  backdrop.SetSize(kDesignSize);
  backdrop.SetStretch(Vec2(1));
  backdrop.SetFillColor(kNavy);
  screen.AddChild(backdrop);
  return screen;
}

}  // namespace

void VersionTest::OnWake() {
  Container& screen = MakeScreen();
  screen_ = &screen;
  AddButton(screen, "Check upgrade", 250, kBlue)
      .clicked.Listen([this] { StartRoutine(VersionChecker::Inst().CheckUpgrade(checkStatus_)); })
      .DisposeTo(*this);
  statusLabel_ = &AddLabel(screen, "status", 350);
  AddButton(screen, "Start Game", 520, kGrass)
      .clicked.Listen([] { Scene::Current().Load("Game"); })
      .DisposeTo(*this);
  frameLabel_ = &AddLabel(screen, "frame", 620);

  UiRoot::Inst().SetDesignSize(kDesignSize);
  UiRoot::Inst().AddChild(screen);
  screen.KeepRootSize();
}

void VersionTest::OnUpdate() {
  statusLabel_->SetText(NameOf(checkStatus_->status));
  frameLabel_->SetText(std::to_string(frame_++));
}

void VersionTest::OnDestroy() {
  if (screen_) screen_->Dispose();
}

}  // namespace sweetspot
