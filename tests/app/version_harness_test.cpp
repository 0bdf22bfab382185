/*
 * Runs the version scene against a local web server that announces a newer app, then shows that
 * the game can still be started from there into the lobby.
 */
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/logged_errors.h"
#include "support/paths.h"
#include "support/step_until.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

TEST(VersionHarness, ChecksAgainstTheGivenServerAndThenStartsTheGame) {
  const std::string version = R"(<Upgrade app_version="99" res_version="1"/>)";
  WebServer server;
  // Four bytes giving the text's length, lowest first, precede the XML; one char is enough because
  // the text has 43 characters.
  server.Serve("/version.xml", {std::string{static_cast<char>(version.size()), 0, 0, 0} + version});
  server.Serve("/res_index.xml", {"<Root><Resources/></Root>"});
  LoggedErrors errors;
  TempFolder dataFolder;
  Driver game({.dataFolder = dataFolder.Path(),
               .packageFolder = PackageFolder(),
               .scene = "VersionTest",
               .updateRoot = server.Url()});

  game.Step(3);
  EXPECT_EQ(Driver::TextOf("frame"), "2");
  game.Tap("Check upgrade");
  StepUntil([] { return Driver::TextOf("status") != "Checking"; });
  EXPECT_EQ(Driver::TextOf("status"), "NeedNewClient");

  game.Tap("Start Game");
  game.WaitForLobby();
  EXPECT_FALSE(Driver::Find("Start Game"));
}

}  // namespace
}  // namespace sweetspot
