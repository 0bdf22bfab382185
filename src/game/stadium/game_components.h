#pragma once

namespace sweetspot {

// Lets templates carry the game's own components, each under its class's name. Call it before any
// template is instantiated.
void RegisterGameComponents();

}  // namespace sweetspot
