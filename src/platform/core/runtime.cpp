/*
 * Keeps the services in two shapes: `slots_` finds one by its type's number, while `entries_` owns
 * them in order of age. Store fills both, and MakeNewest puts right the age of a service whose
 * OnCreate asked for others. The destructor first runs the shutdowns and only then destroys,
 * newest first in both passes.
 */
#include "platform/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/core/engine_log.h"
#include "platform/core/type_name.h"

namespace sweetspot {

Runtime::Runtime() {
  if (current_) throw std::logic_error("Only one Runtime can exist at a time");
  current_ = this;
}

Runtime::~Runtime() {
  // A shutdown may still make services, so the search starts over after each.
  for (;;) {
    const auto next = std::find_if(entries_.rbegin(), entries_.rend(),
                                   [](const Entry& entry) { return entry.shutdown; });
    if (next == entries_.rend()) break;
    // The hook is cleared before it runs, so the next search passes over this entry. `next` is not
    // used after the call, which may add entries and move the vector's storage.
    Guarded([&] { std::exchange(next->shutdown, nullptr)(next->owner.get()); });
  }
  while (!entries_.empty()) {
    // `last` lives to the end of the loop's body, so the slot is already empty when the service's
    // destructor runs, and Find gives it null for itself.
    const Entry last = std::move(entries_.back());
    entries_.pop_back();
    slots_[last.slot] = nullptr;
  }
  current_ = nullptr;
}

std::size_t Runtime::NextSlot() {
  // Numbers are handed out once per type for the whole process, so a later Runtime meets the same
  // ones and may leave gaps in `slots_`.
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Runtime::Store(Entry entry, void* service) {
  if (!current_) throw std::logic_error("There is no Runtime");
  std::vector<void*>& slots = current_->slots_;
  slots.resize(std::max(slots.size(), entry.slot + 1));
  if (slots[entry.slot]) throw std::logic_error("A service can be provided only once");
  slots[entry.slot] = service;
  current_->entries_.push_back(std::move(entry));
}

void Runtime::MakeNewest(const void* owner) {
  std::vector<Entry>& entries = current_->entries_;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.owner.get() == owner; });
  // Moves one entry to the end and keeps the order of the rest: A, B, C with A found becomes B, C,
  // A.
  std::rotate(found, found + 1, entries.end());
}

void Runtime::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("Nothing provides " + TypeName(type));
}

}  // namespace sweetspot
