#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sweetspot {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Bytes that may lie within a larger block that others hold too, such as a file read whole. The
// block lives while any part of it does, and a copy of a part copies no bytes.
class SharedBytes {
 public:
  SharedBytes() = default;
  // Takes them over.
  SharedBytes(Bytes bytes) : SharedBytes(std::make_shared<const Bytes>(std::move(bytes))) {}
  explicit SharedBytes(std::shared_ptr<const Bytes> block)
      : block_(std::move(block)), view_(*block_) {}

  // The `size` bytes from `offset`, which lie within these.
  SharedBytes Part(std::size_t offset, std::size_t size) const {
    SharedBytes part = *this;
    part.view_ = view_.subspan(offset, size);
    return part;
  }

  operator ByteView() const { return view_; }
  const std::uint8_t* data() const { return view_.data(); }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }
  auto begin() const { return view_.begin(); }
  auto end() const { return view_.end(); }

  friend bool operator==(const SharedBytes& a, const SharedBytes& b) {
    return std::ranges::equal(a.view_, b.view_);
  }

 private:
  std::shared_ptr<const Bytes> block_;
  ByteView view_;
};

// The integer of the first bytes of `bytes`, the most significant first. They must be there.
template <class Integer>
Integer BigEndian(ByteView bytes) {
  static_assert(sizeof(Integer) <= sizeof(std::uint32_t));
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes.first(sizeof(Integer))) value = value << 8 | byte;
  return static_cast<Integer>(value);
}

}  // namespace sweetspot
