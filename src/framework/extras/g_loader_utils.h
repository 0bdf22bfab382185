#pragma once

#include <string>

#include "platform/core/handle.h"

namespace sweetspot {

class PictureLoader;
class Widget;

struct VOSetGLoaderURLParams {
  Handle<PictureLoader> loader;
  std::string url;
};

namespace GLoaderUtils {

// Empties the picture loader that the widget is, or has as its child "icon", and gives it the URL
// once that texture has loaded. A URL without a dot is that of a ".png".
void SetGLoaderTexture(Widget& obj, std::string url);

}  // namespace GLoaderUtils
}  // namespace sweetspot
