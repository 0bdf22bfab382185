#pragma once

#include <exception>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/host/options.h"

namespace sweetspot {

// A fault in the built-in package, its tables or its bundles, that would break the game. It reads
// "file: problem", or "file:place: problem" for a cell of a table.
class PackageFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checks the built-in package in that folder as the start does: its bundles, then its tables as
// the packer checks them, then its fonts and UI packages. Throws a PackageFault, or a one-line
// reason where there is no package. A damaged package would otherwise hang the game on its loading
// view, or save a record made of its fallbacks, so nothing reads or writes the player's files
// before it. It makes Runtimes of its own, so none may exist while it runs.
void CheckBuiltInPackage(const std::string& packageFolder);

// Runs the application from its start to its end and gives its exit code. Throws a one-line reason
// when it cannot start or cannot write its screenshot. A PackageFault is one: the package is
// checked before anything reads or writes the player's files.
int RunProgram(const Options& options);

// Tells of the fault that stops the program: its line on `errors` first, "sweetspot: reason", so
// that a terminal or a log has it while the player reads the box; then, for a PackageFault where
// there is to be a window, the box, which returns once it is closed, or a second line when it
// cannot be shown. Where there is no display for the window, the line points to the run without
// one.
void ReportFault(const std::exception& fault, bool window, std::ostream& errors,
                 const std::function<bool(const std::string& message)>& showBox);
// The same on standard error, with the desktop's own box.
void ReportFault(const std::exception& fault, bool window);

}  // namespace sweetspot
