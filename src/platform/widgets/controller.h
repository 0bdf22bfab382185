#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/handle.h"

namespace sweetspot {

// A component's switch between pages, which its widgets follow. It starts on page 0.
class Controller : public Tracked {
 public:
  Controller(std::string name, std::vector<std::string> pageNames);

  const std::string& Name() const { return name_; }
  int PageCount() const { return static_cast<int>(pageNames_.size()); }
  // The page of that name or number.
  std::optional<int> FindPage(std::string_view nameOrNumber) const;
  int Page() const { return page_; }
  // Throws for a page that it does not have.
  void SetPage(int page);

  // The page is another one now, and the widgets have followed.
  Event<int> changed;

 private:
  std::string name_;
  std::vector<std::string> pageNames_;
  int page_ = 0;
};

// A test of the page that a controller is on.
struct Condition {
  bool Holds() const;

  Handle<Controller> controller;
  std::vector<int> pages;
  bool negated = false;
};

}  // namespace sweetspot
