#pragma once

#include <cstdint>

#include "platform/widgets/container.h"

namespace sweetspot {

class Label;

// What is shown in place of a video: a card over the whole screen that takes every touch and counts
// down. It disposes itself when the count ends or its button is pressed.
class AdCard final : public Container {
 public:
  static constexpr int kSeconds = 3;
  static constexpr char kName[] = "AdCard";
  static constexpr char kCloseButton[] = "AdCardClose";

  AdCard();

  // Whether it was watched to its end.
  Event<bool> ended;

 private:
  void Advance() override;
  void End(bool watched);
  Label& AddText(std::string text, float y, float fontSize, Color color);

  std::int64_t endFrame_;
  Handle<Label> count_;
};

}  // namespace sweetspot
