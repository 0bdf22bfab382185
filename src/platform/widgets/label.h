#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/widgets/text_layout.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// Text in a box. In the text, "{v=1}" stands for the variable "v", or for "1" until that is set.
class Label : public Widget {
 public:
  struct Effects {
    float outlineWidth = 0;
    Color outlineColor{0};
    Vec2 shadowOffset{0};
    Color shadowColor{0};
  };

  // As it was set, and with its variables filled in.
  const std::string& Text() const { return text_; }
  std::string ShownText() const;
  void SetText(std::string text);
  // Shows at once.
  void SetVariable(const std::string& name, std::string value);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  Color TextColor() const { return color_; }
  void SetTextColor(Color color) { color_ = color; }
  void SetEffects(const Effects& effects) { effects_ = effects; }

  const TextLayout& Layout() const;

 protected:
  void Paint(const Painter& painter) const override;
  void OnResized(Vec2) override { layout_.reset(); }

 private:
  std::string text_;
  std::map<std::string, std::string> variables_;
  TextStyle style_;
  Color color_{1};
  Effects effects_;
  mutable std::optional<TextLayout> layout_;
};

}  // namespace sweetspot
