#pragma once

#include <memory>
#include <type_traits>

namespace sweetspot {

// Owns an object of a C library, and ends it with that library's function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace sweetspot
