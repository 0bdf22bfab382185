/*
 * Measures the frame rate in two ways and shows both with the memory in use on an overlay. The
 * constructor builds the canvas and its label, and FitScreen runs then and at each resize of the
 * root. Update without an argument takes the time since its last call and passes it on to the
 * other, which does the sums and now and then rewrites the label.
 */
#include "framework/engine/fps_watcher.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

#include "framework/util/varnel_tool.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

const Vec2 kTextSize{300, 100};
constexpr float kFontSize = 20;
const Color kTextColor{1, 0.4157f, 0, 1};

// Rounded half away from zero, with a comma between each three digits.
std::string Grouped(double number) {
  const std::string digits =
      fmt::format("{0}", std::abs(static_cast<std::int64_t>(std::round(number))));
  // From -0.5 on the number rounds to -1 or below; anything closer to 0 gets no sign, so "-0"
  // can't appear.
  std::string text = number <= -0.5 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one before the 2
    // and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

FpsWatcher::FpsWatcher(double sensitivity) : sensitivity_(sensitivity) {
  canvas_ = Widget::Make<Container>();
  canvas_->SetName("__FPSCanvas__");
  canvas_->SetTouchable(false);
  text_ = Widget::Make<Label>();
  text_->SetName("FPSText");
  text_->SetSize(kTextSize);
  text_->SetStyle({.fontSize = kFontSize, .alignment = {0, 0}});
  text_->SetTextColor(kTextColor);
  canvas_->AddChild(*text_);
  if (const auto tools = BuiltIn::Load<Template>("Prefabs/GM")) {
    tools->Instantiate().SetParent(&canvas_->Node());
  }
  fitting_ = UiRoot::Inst().resized.Listen([this] { FitScreen(); });
  FitScreen();
}

void FpsWatcher::Update() {
  const auto now = std::chrono::steady_clock::now();
  Update(Seconds(now - std::exchange(lastUpdate_, now)).count());
}

void FpsWatcher::Update(double frameTime) {
  if (frameTime <= 0) return;
  timeLeft_ -= frameTime;
  accum_ += Clock::TimeScale() / frameTime;
  ++frames_;
  // The mean of the single frames' rates. At time scale 1, two frames of 0.25 s add 4 each and use
  // up the half second, which gives 8 / 2 = 4.
  if (timeLeft_ <= 0) {
    fps_ = accum_ / frames_;
    timeLeft_ = kUpdateInterval;
    accum_ = 0;
    frames_ = 0;
  }
  // At the default sensitivity each frame counts for a twentieth: from 0, a frame of 0.02 s (a
  // rate of 50) moves the value to 2.5.
  value_ = value_ * sensitivity_ + (1 - sensitivity_) * (1 / frameTime);
  // The label changes on every 30th frame; an empty one is filled without waiting for that.
  if (Clock::Frame() % 30 != 0 && !text_->Text().empty()) return;

  text_->SetText(fmt::format("Memory: {0:.3f}KB\nFPS_D: {1}  FPS_S: {2}",
                             VarnelTool::MemoryInUse() / 1024.0, Grouped(fps_), Grouped(value_)));
  // Back on top of whatever has been added since.
  UiRoot::Inst().AddChild(*canvas_);
}

const std::string& FpsWatcher::Text() const { return text_->Text(); }

void FpsWatcher::FitScreen() {
  const ScreenSize screen = Runtime::Get<Device>().Screen();
  // The canvas matches the screen's width, in units of which the screen holds 800 across.
  const float pixelsPerUnit = screen.width / kReferenceWidth;
  // Dividing by the root's content scale keeps that scale out of the canvas's size on screen. A
  // screen of 1600 by 1200 gives 2 pixels per unit and a canvas of 800 by 600.
  canvas_->SetScale(Vec2(pixelsPerUnit / UiRoot::Inst().ContentScale()));
  canvas_->SetSize({kReferenceWidth, screen.height / pixelsPerUnit});
}

}  // namespace sweetspot
