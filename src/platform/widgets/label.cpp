/*
 * Fills in a label's variables, lays the text out on demand and paints it. ShownText feeds Layout,
 * which keeps its result until the text, a variable, the style or the size changes. Colours and
 * effects come in only at Paint, so setting them keeps the layout.
 */
#include "platform/widgets/label.h"

#include "platform/widgets/painter.h"

namespace sweetspot {

// Braces that name no variable and give no default stay as they are.
std::string Label::ShownText() const {
  std::string shown;
  std::string_view rest = text_;
  for (;;) {
    const std::size_t open = rest.find('{');
    // Without a '{' left, `open` is npos, so this finds nothing either and the rest is appended.
    const std::size_t close = rest.find('}', open);
    if (close == std::string_view::npos) return shown.append(rest);

    shown += rest.substr(0, open);
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    const std::size_t equals = inside.find('=');
    // Without '=', `equals` is npos and the whole inside is the name.
    const auto variable = variables_.find(std::string(inside.substr(0, equals)));
    if (variable != variables_.end()) {
      shown += variable->second;
    } else if (equals != std::string_view::npos) {
      shown += inside.substr(equals + 1);
    } else {
      shown += rest.substr(open, close + 1 - open);
    }
    rest.remove_prefix(close + 1);
  }
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

void Label::SetVariable(const std::string& name, std::string value) {
  variables_[name] = std::move(value);
  layout_.reset();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  layout_.reset();
}

const TextLayout& Label::Layout() const {
  if (!layout_) layout_ = LayOutText(ShownText(), style_, Size());
  return *layout_;
}

void Label::Paint(const Painter& painter) const {
  const TextLayout& layout = Layout();
  if (layout.fontSize <= 0) return;
  // Outline and shadow shrink with the text: a style of 20 laid out at 10 halves them.
  const float shrinkage = layout.fontSize / style_.fontSize;
  const float outline = effects_.outlineWidth * shrinkage;
  if (effects_.shadowColor.a > 0) {
    painter.DrawText(layout, effects_.shadowColor, outline, effects_.shadowOffset * shrinkage);
  }
  if (outline > 0) painter.DrawText(layout, effects_.outlineColor, outline);
  painter.DrawText(layout, color_);
}

}  // namespace sweetspot
