/*
 * Keeps the current page and tells listeners when it changes, while conditions test that page
 * afresh at each call.
 */
#include "platform/widgets/controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/text.h"

namespace sweetspot {

Controller::Controller(std::string name, std::vector<std::string> pageNames)
    : name_(std::move(name)), pageNames_(std::move(pageNames)) {}

std::optional<int> Controller::FindPage(std::string_view nameOrNumber) const {
  const auto named = std::ranges::find(pageNames_, nameOrNumber);
  // Names go before numbers: with pages "1" and "0", the text "0" finds page 1.
  if (named != pageNames_.end()) return named - pageNames_.begin();
  const std::optional<int> number = ParseInt(nameOrNumber);
  // Text that is no number gives an empty optional, which compares as less than 0 and so stays
  // empty.
  return number >= 0 && number < PageCount() ? number : std::nullopt;
}

void Controller::SetPage(int page) {
  if (page < 0 || page >= PageCount()) {
    throw std::out_of_range(fmt::format("The controller \"{}\" has no page {}", name_, page));
  }
  // The page is stored before the event, so listeners already read the new one. Setting the same
  // page raises nothing.
  if (std::exchange(page_, page) != page) changed.Raise(page);
}

bool Condition::Holds() const {
  // Negated, pages 1 and 2 hold on page 0. An empty list holds only when negated.
  return (std::ranges::find(pages, controller->Page()) != pages.end()) != negated;
}

}  // namespace sweetspot
