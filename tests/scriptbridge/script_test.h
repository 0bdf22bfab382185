/*
 * Base for the script tests: it registers the script types, writes settings into the test's own
 * package and keeps a journal of what windows and scripts did. The journal lives in the Runtime,
 * so windows, scripts and tests reach the same one without passing it around.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/assets/bundle.h"
#include "scriptbridge/script_types.h"
#include "support/own_package_test.h"
#include "support/throws.h"

namespace sweetspot {

// What the windows and scripts of a test have done.
struct Journal {
  static void Note(std::string entry) {
    Runtime::Get<Journal>().entries.push_back(std::move(entry));
  }
  // Empties the journal too, so each Take returns just what was noted since the last one.
  static std::vector<std::string> Take() {
    return std::exchange(Runtime::Get<Journal>().entries, {});
  }

  std::vector<std::string> entries;
};

class ScriptTest : public OwnPackageTest {
 protected:
  ScriptTest() { RegisterScriptTypes(); }

  // Before the first setting is read.
  void Configure(std::string_view ini) {
    BundleWriter bundle{std::string(BuiltIn::kBundleFile)};
    bundle.Add("AppConfigs", AsBytes(ini));
    Write(AssetFile(std::string(BuiltIn::kBundleFile)), AsText(bundle.Finish()));
  }

  // Loading a window takes several steps; the tests count on six being enough.
  static void Settle() { Step(6); }
};

}  // namespace sweetspot
