#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/stream/observable_list.h"
#include "platform/stream/observable_value.h"

namespace sweetspot {

enum class SkinKind { Role, Bat, Ball };

// A row of an avatar table, with the model of the role, bat or ball that it sells.
struct Skin {
  int id = 0;
  int cfg_id = 0;
  int price = 0;
  std::string name;
  std::string ab;
};

// The skins of one kind, and the player's share in them. The avatar tables count their ids from 1
// and give each row a `cfg_id` equal to its id; the packer sees to that.
struct SkinCatalog {
  static SkinCatalog Of(SkinKind kind);

  bool Owns(const Skin& skin) const { return owned.Contains(skin.id); }
  int IndexOfCurrent() const;
  // A random skin to lend; none when the player owns them all.
  std::optional<Skin> DrawUnowned() const;

  std::vector<Skin> skins;
  ObservableList<int>& owned;
  ObservableValue<int>& current;
};

}  // namespace sweetspot
