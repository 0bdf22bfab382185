#pragma once

namespace sweetspot {

// While it lives, SIGINT and SIGTERM ask for an orderly quit.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool Arrived() const;
};

}  // namespace sweetspot
