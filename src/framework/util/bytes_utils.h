#pragma once

#include "platform/core/bytes.h"

// The places where settings files would be scrambled and unscrambled. They are stored plain.
namespace sweetspot::BytesUtils {

inline void Encrypt(Bytes&) {}
inline void Decrypt(Bytes&) {}

}  // namespace sweetspot::BytesUtils
