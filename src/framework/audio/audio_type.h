#pragma once

namespace sweetspot {

// The channels: each is stopped, muted and turned down as a whole.
enum class AudioType { eBgm, eButtonClick, eUI, eFight };

}  // namespace sweetspot
