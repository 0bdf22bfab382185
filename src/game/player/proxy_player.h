#pragma once

#include <string>
#include <system_error>

#include "framework/singleton.h"
#include "game/player/vo_player.h"

namespace sweetspot {

// Holds the one player record. Its first use loads the save file, or starts a new player, and
// writes the file at once. A file that cannot be read is moved aside, never overwritten.
class ProxyPlayer : public SingletonProxy<ProxyPlayer> {
 public:
  ProxyPlayer();

  // The record, which lives as long as the Runtime: `ProxyPlayer::VOPlayer().gold.Add(10)`.
  static sweetspot::VOPlayer& VOPlayer() { return Inst().player_; }

  // Whether there is a save file. Asking loads nothing.
  static bool HasLocalPlayer();
  static std::string SaveFilePath();

  // Gives the reason when the record could not be saved. A failure leaves the file as it was and
  // the program to end in failure. Only the first of failures in a row is logged, and a save that
  // comes through after them says so.
  std::error_code SaveLocalPlayer();
  bool DiffersFromLocalPlayer() const;
  void ClearLocalPlayer();

 private:
  // Set while an unreadable file stands where the next save would go.
  bool mustMoveFileAside_ = false;
  bool isFailing_ = false;
  sweetspot::VOPlayer player_;
};

}  // namespace sweetspot
