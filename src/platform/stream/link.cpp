/*
 * Carries values and ends from a source to its subscribers through links. Source makes a link for
 * each subscription and feeds it, Attach chains that link to the next one, and Hub spreads one
 * sequence over many. A link is open while it has its callbacks, so each way of closing takes them
 * out first, and a second end finds nothing to call.
 */
#include "platform/stream/link.h"

#include <utility>

namespace sweetspot::Untyped {

Link::Link(Callbacks callbacks) : callbacks_(std::make_shared<Callbacks>(std::move(callbacks))) {}

void Link::Next(Value value) const {
  // The copy keeps the callback alive should it close this link.
  if (const auto callbacks = callbacks_; callbacks && callbacks->next) callbacks->next(value);
}

void Link::Error(std::exception_ptr error) {
  const auto callbacks = std::move(callbacks_);
  if (!callbacks) return;
  // Moved out, the held work lasts through the callback and goes when this function returns or
  // throws.
  const Disposables endsAfterwards = std::move(held_);
  if (!callbacks->error) std::rethrow_exception(error);
  callbacks->error(error);
}

void Link::Complete() {
  const auto callbacks = std::move(callbacks_);
  const Disposables endsAfterwards = std::move(held_);
  if (callbacks && callbacks->complete) callbacks->complete();
}

void Link::Hold(Subscription work) {
  if (IsActive()) held_.AddDisposable(std::move(work));
}

void Link::Cancel() {
  const auto callbacks = std::move(callbacks_);
  held_.DisposeAllDisposables();
}

Source::Source(std::function<void(const LinkPtr&)> feed)
    : feed_(std::make_shared<decltype(feed)>(std::move(feed))) {}

void Source::Feed(const LinkPtr& link) const {
  if (!link->IsActive()) return;
  if (const auto feed = feed_) {
    (*feed)(link);
    return;
  }
  link->Complete();
}

Subscription Source::Subscribe(Link::Callbacks callbacks) const {
  const auto link = std::make_shared<Link>(std::move(callbacks));
  Subscription subscription(link);
  Feed(link);
  return subscription;
}

LinkPtr Source::Attach(const LinkPtr& out, Link::Callbacks callbacks) const {
  if (!callbacks.error) callbacks.error = [out](std::exception_ptr error) { out->Error(error); };
  if (!callbacks.complete) callbacks.complete = [out] { out->Complete(); };
  const auto link = std::make_shared<Link>(std::move(callbacks));
  // Held before it is fed, so that `out` can close it from within a value that comes at once.
  out->Hold(Subscription(link));
  Feed(link);
  return link;
}

void Hub::Add(const LinkPtr& link) {
  if (error_) {
    link->Error(error_);
    return;
  }
  if (ended_) {
    link->Complete();
    return;
  }
  // Closed links stay in the list, ignoring what they are sent, until the next one is added or the
  // hub ends.
  std::erase_if(links_, [](const LinkPtr& other) { return !other->IsActive(); });
  links_.push_back(link);
}

void Hub::Next(Value value) {
  // A callback may add a link and so change links_. The loop runs over a copy, and the newcomer
  // misses this value.
  for (const auto snapshot = links_; const LinkPtr& link : snapshot) link->Next(value);
}

void Hub::NextUnlessOvertaken(Value value) {
  const unsigned number = ++sent_;
  for (const auto snapshot = links_; const LinkPtr& link : snapshot) {
    // Say A and B listen and A answers value 1 by sending 2. The inner call raises sent_ and tells
    // both, so the outer one stops here and B never hears the older value after the newer.
    if (sent_ != number) return;
    link->Next(value);
  }
}

void Hub::Error(std::exception_ptr error) {
  if (std::exchange(ended_, true)) return;
  error_ = error;
  for (const LinkPtr& link : std::exchange(links_, {})) link->Error(error);
}

void Hub::Complete() {
  ended_ = true;
  for (const LinkPtr& link : std::exchange(links_, {})) link->Complete();
}

}  // namespace sweetspot::Untyped
