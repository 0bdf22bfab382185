#pragma once

namespace sweetspot {

// Tells the ComponentRegistry of the window bridges and of the components that scripts drive.
void RegisterScriptTypes();

}  // namespace sweetspot
