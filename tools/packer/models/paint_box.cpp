#include "packer/models/paint_box.h"

#include <fmt/core.h>

#include "platform/core/text.h"

namespace sweetspot {
namespace {

constexpr std::string_view kChanges = "*+@";

// A model's colour takes its alpha from "@", never from its name.
std::optional<Color> ParseOpaque(std::string_view text) {
  // Nine characters, as in "#rrggbbaa", give no colour.
  return text.size() == 7 ? ParseHexColor(text) : std::nullopt;
}

// With 0.5, '*' takes a channel from 0.4 to 0.2 and '+' takes it halfway to 1, to 0.7. Both keep
// the alpha, which '@' replaces.
Color Changed(const Color& color, char change, float amount) {
  if (change == '@') return {Vec3(color), amount};
  return {change == '*' ? Vec3(color) * amount : glm::mix(Vec3(color), Vec3(1), amount), color.a};
}

}  // namespace

Color PaintBox::Named(const std::string& name, const Source& user) const {
  const auto color = colors_.contains(name) ? colors_.at(name) : ParseOpaque(name);
  if (!color) user.Fail(fmt::format("there is no colour \"{}\"", name));
  return *color;
}

// Changes apply from left to right. Only the final colour is clamped, so a channel may pass 1 on
// the way and be brought back by a later change.
Color PaintBox::ColorOf(const Source& text) const {
  const std::string whole = text.Text();
  std::size_t at = whole.find_first_of(kChanges);
  Color color = Named(whole.substr(0, at), text);
  while (at != whole.npos) {
    const std::size_t next = whole.find_first_of(kChanges, at + 1);
    // After the last change next is npos, and substr cuts the oversized length at the end of the
    // text.
    const auto amount = ParseDouble(whole.substr(at + 1, next - at - 1));
    if (!amount) text.Fail(fmt::format("expected a number after \"{}\"", whole[at]));
    color = Changed(color, whole[at], static_cast<float>(*amount));
    at = next;
  }
  return glm::clamp(color, 0.f, 1.f);
}

Color PaintBox::TintOf(const Source& object) const {
  const auto color = object.Find("color");
  return color ? ColorOf(*color) : Color(1);
}

std::vector<Color> PaintBox::ColorsOf(const Source& list) const {
  if (!list.IsArray()) return {ColorOf(list)};
  std::vector<Color> colors;
  for (const Source& item : list.Items()) colors.push_back(ColorOf(item));
  if (colors.empty()) list.Fail("expected at least one colour");
  return colors;
}

// The result refers into the map or is the fallback itself, so it must not outlive them.
const PaintBox::Material& PaintBox::MaterialOf(const Source& object,
                                               const Material* fallback) const {
  const auto given = object.Find("material");
  if (!given && fallback) return *fallback;
  const std::string name = given ? given->Text() : kPlainMaterial;
  const auto found = materials_.find(name);
  if (found != materials_.end()) return found->second;
  given.value_or(object).Fail(fmt::format("there is no material \"{}\"", name));
}

}  // namespace sweetspot
