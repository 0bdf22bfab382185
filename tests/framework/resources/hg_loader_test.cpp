/*
 * Shows pictures from a test web server in the HGLoader widget and checks which answers it
 * accepts. A test sets a URL, then AwaitAnswer alternates short sleeps with steps, since the
 * answer takes real time and the widget needs steps to take it up. A URL that is a plain name is
 * served from the cache of ResManager.
 */
#include "framework/resources/hg_loader.h"

#include <thread>

#include <gmock/gmock.h>

#include "framework/resources/res_manager.h"
#include "support/own_package_test.h"
#include "support/web_server.h"

namespace sweetspot {
namespace {

using namespace std::string_literals;

// Three by two pixels: a red frame, then a blue one.
const std::string kGif =
    "\x47\x49\x46\x38\x39\x61\x03\x00\x02\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04"
    "\x00\x00\x00\x00\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00"
    "\x00\x00\x2c\x00\x00\x00\x00\x03\x00\x02\x00\x00\x02\x02\x84\x5f\x00\x21\xf9\x04\x00\x00"
    "\x00\x00\x00\x2c\x00\x00\x00\x00\x03\x00\x02\x00\x80\x00\x00\xff\x00\x00\x00\x02\x02\x84"
    "\x5f\x00\x3b"s;

class WebPictures : public OwnPackageTest {
 protected:
  WebPictures() {
    // The picture contains zero bytes, which the s suffix of its literal keeps; built from a plain
    // literal, the string would end at the first of them.
    server.Serve("/flag.gif", {.body = kGif});
    server.Serve("/half.gif", {.body = kGif.substr(0, 12)});
    server.Serve("/cut.gif", {.body = kGif, .cutAfter = 30});
    server.Serve("/page.html", {.body = "<html>No picture</html>"});
  }

  static HGLoader& Showing(const std::string& url) {
    auto& loader = Widget::Make<HGLoader>();
    loader.SetUrl(url);
    return loader;
  }

  static void AwaitAnswer(const HGLoader& loader) {
    // Ends on a picture or a failure alone, so do not await an answer that yields neither, as with
    // missing.png and cut.gif below.
    while (!loader.ShownTexture() && !loader.HasFailed()) {
      std::this_thread::sleep_for(1ms);
      Step();
    }
  }

  WebServer server;
};

TEST_F(WebPictures, GifShowsItsFirstFrame) {
  const HGLoader& loader = Showing(server.Url("/flag.gif"));
  AwaitAnswer(loader);
  ASSERT_TRUE(loader.ShownTexture());
  const Bitmap& frame = loader.ShownTexture()->Pixels();
  EXPECT_EQ(frame.width, 3);
  EXPECT_THAT(ByteView(frame.pixels).first(4), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(WebPictures, BadAnswersShowNothing) {
  const HGLoader& missing = Showing(server.Url("/missing.png"));
  const HGLoader& cut = Showing(server.Url("/cut.gif"));
  for (const char* noPicture : {"/page.html", "/half.gif"}) {
    const HGLoader& loader = Showing(server.Url(noPicture));
    AwaitAnswer(loader);
    EXPECT_TRUE(loader.HasFailed()) << noPicture;
  }
  EXPECT_FALSE(missing.ShownTexture() || missing.HasFailed());
  EXPECT_FALSE(cut.ShownTexture() || cut.HasFailed());
}

TEST_F(WebPictures, OtherUrlsComeFromTheCacheAndLateAnswersAreDropped) {
  PackTexture("Images/logo.png");
  EXPECT_TRUE(Showing("logo.png").HasFailed());
  ResManager::Inst().GetRes("logo.png", ResLoadType::Texture);
  Step(3);

  Showing(server.Url("/flag.gif")).Dispose();
  HGLoader& changed = Showing(server.Url("/flag.gif"));
  changed.SetUrl("logo.png");
  // This last request is awaited to give the two earlier ones time to be answered. The logo is 2
  // pixels wide and the GIF 3, so a width of 2 shows that the late answer did not replace the
  // logo.
  AwaitAnswer(Showing(server.Url("/flag.gif")));
  ASSERT_TRUE(changed.ShownTexture());
  EXPECT_EQ(changed.ShownTexture()->Width(), 2);
}

}  // namespace
}  // namespace sweetspot
