/*
 * Starts one SDL subsystem, stops it again, and shuts SDL down as a whole once no subsystem is
 * left running.
 */
#include "platform/device/sdl_subsystem.h"

#include <SDL.h>

namespace sweetspot {

SdlSubsystem::SdlSubsystem(std::uint32_t subsystem, const char* driverHint, const char* drivers)
    : subsystem_(subsystem) {
  // Must come before SDL starts, or SDL may install its own handlers for SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(driverHint, drivers);
  running_ = SDL_InitSubSystem(subsystem) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  if (running_) SDL_QuitSubSystem(subsystem_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace sweetspot
