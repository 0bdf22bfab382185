#include "framework/engine/fps_watcher.h"

#include <fmt/core.h>

#include "framework/util/varnel_tool.h"
#include "platform/core/clock.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {

FpsWatcher::FpsWatcher(double sensitivity) : sensitivity_(sensitivity) {
  auto& canvas = Widget::Make<Container>();
  canvas.SetName("__FPSCanvas__");
  text_ = Widget::Make<Label>();
  text_->SetName("FPSText");
  text_->SetSize({300, 100});
  text_->SetTextColor({1, 0.4157f, 0, 1});
  canvas.AddChild(*text_);
  if (const auto tools = BuiltIn::Load<Template>("Prefabs/GM")) {
    tools->Instantiate().SetParent(&canvas.Node());
  }
}

void FpsWatcher::Update() {
  const auto now = std::chrono::steady_clock::now();
  elapsed_ += Seconds(now - std::exchange(lastUpdate_, now)).count();
  ++frames_;
  if (elapsed_ >= kUpdateInterval) fps_ = std::exchange(frames_, 0) / std::exchange(elapsed_, 0);
  if (Clock::Frame() % 30 != 0 && !text_->Text().empty()) return;

  value_ = value_ * sensitivity_ + (1 - sensitivity_) * fps_;
  text_->SetText(fmt::format("Memory: {0:.3f}KB\nFPS_D: {1:.0f}  FPS_S: {2:.0f}",
                             VarnelTool::MemoryInUse() / 1024.0, fps_, value_));
  // Back on top of whatever has been added since.
  UiRoot::Inst().AddChild(*text_->Parent());
}

}  // namespace sweetspot
