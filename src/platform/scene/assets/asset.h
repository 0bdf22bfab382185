#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/bytes.h"

namespace sweetspot {

// Something that a bundle can hold: a Template, Material, Texture, SoundClip, DataAsset or
// BundleManifest. Assets are shared through std::shared_ptr and live as long as anyone uses them.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string name;
  // The bundle that it was loaded from and its name there; empty for one made otherwise.
  std::string bundle;
  std::string nameInBundle;
};

// Tells of a bundle that turns out damaged only when it is loaded or used, past what the start
// checks: `problem` says what in a few words ("the picture atlas.png is damaged"). The handler set
// for the Runtime hears it; without one it is logged as an error.
namespace BundleDamage {

using Handler = std::function<void(const std::string& bundle, const std::string& problem)>;

void SetHandler(Handler handler);
void Report(const std::string& bundle, const std::string& problem);

}  // namespace BundleDamage

// A text or any other bytes.
class DataAsset final : public Asset {
 public:
  explicit DataAsset(Bytes content)
      : DataAsset(std::make_shared<const Bytes>(std::move(content))) {}
  // Shares bytes that another holds too, such as the request that fetched them.
  explicit DataAsset(std::shared_ptr<const Bytes> content) : content_(std::move(content)) {}

  const Bytes& Content() const { return *content_; }
  const std::shared_ptr<const Bytes>& SharedContent() const { return content_; }
  std::string_view Text() const { return AsText(*content_); }

 private:
  std::shared_ptr<const Bytes> content_;
};

// Names an asset of a bundle. No bundle means the one that holds the reference; no name, no asset.
struct AssetRef {
  std::string bundle;
  std::string name;

  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

// A number for the renderer's caches that no other value, not even a copy, has in this process.
class UniqueId {
 public:
  UniqueId();
  UniqueId(const UniqueId&) : UniqueId() {}
  UniqueId& operator=(const UniqueId&) = delete;

  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_;
};

}  // namespace sweetspot
