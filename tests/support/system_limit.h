#pragma once

#include <sys/resource.h>

#include <csignal>

#include "platform/core/subscription.h"

namespace sweetspot {

// Makes the system refuse more than `amount` of a resource, until the subscription ends. A write
// past RLIMIT_FSIZE then fails as on a full disk, rather than end the process.
inline Subscription Limit(int resource, rlim_t amount) {
  rlimit before;
  getrlimit(resource, &before);
  const rlimit limited{amount, before.rlim_max};
  const auto onOversize = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(resource, &limited);
  return Subscription([=] {
    setrlimit(resource, &before);
    std::signal(SIGXFSZ, onOversize);
  });
}

}  // namespace sweetspot
