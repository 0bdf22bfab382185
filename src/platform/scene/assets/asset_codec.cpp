/*
 * Converts assets to and from a bundle's bytes with one Codec, whose Move overloads serve both
 * directions so that writing and reading follow the same order. The kind picks the alternative of
 * the variant, and Move then descends through records, lists, maps and optionals to raw bytes.
 * Fields tells what a record stores, and concepts choose the overload for numbers and choices.
 * When reading, the input shrinks from the front, and counts, choices and nesting depth are
 * checked on the way.
 */
#include "platform/scene/assets/asset_codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <stdexcept>
#include <tuple>

namespace sweetspot {
namespace {

// Numbers are copied just as they lie in memory, which matches the little-endian format only on
// such a machine.
static_assert(std::endian::native == std::endian::little);

// What is stored of each record. Both directions go by these lists.
auto Fields(AssetRef& v) { return std::tie(v.bundle, v.name); }
// The order within a list is the order in the bytes; changing it makes bundles already written
// unreadable.
auto Fields(Property& v) { return std::tie(v.kind, v.name, v.number, v.text, v.items); }
auto Fields(MaterialStyle& v) {
  return std::tie(v.shader, v.lit, v.blend, v.twoSided, v.fog, v.depthTest, v.order);
}
auto Fields(MaterialData& v) { return std::tie(v.style, v.colors, v.floats, v.textures); }
auto Fields(TextureData& v) { return std::tie(v.width, v.height, v.repeats, v.image); }
auto Fields(SoundData& v) { return std::tie(v.length, v.encoded); }
auto Fields(ManifestData& v) { return std::tie(v.dependencies); }
auto Fields(MeshViewData& v) { return std::tie(v.mesh, v.material, v.color); }
auto Fields(SpriteData& v) { return std::tie(v.material, v.color, v.size, v.facesCamera); }
auto Fields(TextData& v) { return std::tie(v.text, v.color, v.size, v.anchor); }
auto Fields(EmitterSettings& v) {
  return std::tie(v.duration, v.loops, v.rate, v.bursts, v.maxParticles, v.worldSpace, v.shape,
                  v.radius, v.angle, v.box, v.life, v.speed, v.size, v.rotation, v.spin, v.gravity,
                  v.drag, v.colors, v.sizeOverLife, v.colorOverLife);
}
auto Fields(FloatRange& v) { return std::tie(v.min, v.max); }
auto Fields(ParticleBurst& v) { return std::tie(v.time, v.count); }
auto Fields(Lens& v) {
  return std::tie(v.fieldOfView, v.nearDistance, v.farDistance, v.background, v.layers);
}
auto Fields(EmitterData& v) { return std::tie(v.material, v.settings); }
auto Fields(ClipKey& v) { return std::tie(v.time, v.value, v.ease); }
auto Fields(ClipTrack& v) { return std::tie(v.path, v.kind, v.keys); }
auto Fields(Clip& v) { return std::tie(v.name, v.length, v.loops, v.tracks); }
auto Fields(ClipSet& v) { return std::tie(v.clips, v.defaultClip, v.autoPlay); }
auto Fields(ComponentData& v) { return std::tie(v.type, v.properties); }
auto Fields(NodeData& v) {
  return std::tie(v.name, v.parent, v.active, v.layer, v.position, v.rotation, v.scale, v.meshViews,
                  v.sprite, v.text, v.emitters, v.camera, v.clips, v.components);
}
auto Fields(MeshData& v) { return std::tie(v.positions, v.normals, v.colors, v.uv, v.indices); }
auto Fields(TemplateData& v) { return std::tie(v.nodes, v.meshes); }

// The highest value that Move accepts for each choice. An enumerator added behind one of these is
// refused until its Last names it.
constexpr auto Last(bool) { return true; }
constexpr auto Last(Blend) { return Blend::Additive; }
constexpr auto Last(Ease) { return Ease::ElasticOut; }
constexpr auto Last(EmitterShape) { return EmitterShape::Box; }
constexpr auto Last(Property::Kind) { return Property::Kind::List; }
constexpr auto Last(TextAnchor) { return TextAnchor::Right; }
constexpr auto Last(TrackKind) { return TrackKind::Alpha; }

template <class T>
concept Record = requires(T& value) {
  Fields(value);
};
// A bool is checked like an enum, since a stored byte may be neither 0 nor 1.
template <class T>
concept Choice = std::is_enum_v<T> || std::is_same_v<T, bool>;
// Numbers and records of nothing but numbers are stored as they lie in memory.
template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !Record<T> && !Choice<T>;
// A number, a vector or a rotation of floating-point numbers.
template <class T>
concept Real = std::is_floating_point_v<T> || std::is_floating_point_v<typename T::value_type>;

// The type of a value's numbers.
template <class T>
struct NumberOf {
  using Type = typename T::value_type;
};
template <std::floating_point T>
struct NumberOf<T> {
  using Type = T;
};

// Tests the numbers of the values, which lie one after the other as vectors and rotations hold
// them, all at once: a model's points are most of the numbers that the start check reads.
template <Real T>
void RequireSane(std::span<const T> values) {
  using Number = typename NumberOf<T>::Type;
  // The values are viewed as one run of numbers, so each must hold a whole count of them.
  static_assert(sizeof(T) % sizeof(Number) == 0);
  const std::span numbers(reinterpret_cast<const Number*>(values.data()),
                          values.size_bytes() / sizeof(Number));
  constexpr auto kLargest = static_cast<Number>(kLargestAssetNumber);
  // No number, not even one that is none, escapes the comparison.
  bool sane = true;
  for (const Number number : numbers) sane &= std::abs(number) <= kLargest;
  if (sane) return;
  // Only a failed test pays for this second walk, which finds the first offender for the message.
  const auto insane = std::ranges::find_if_not(
      numbers, [&](Number number) { return std::abs(number) <= kLargest; });
  throw std::runtime_error(fmt::format("holds the number {}", *insane));
}

// Moves values into the bytes, or out of them.
class Codec {
 public:
  Codec() = default;
  explicit Codec(ByteView input) : reading_(true), input_(input) {}
  // Reads the bytes of a picture or a sound as a part of `input`.
  explicit Codec(const SharedBytes& input) : reading_(true), input_(input), whole_(&input) {}

  template <Plain T>
  void Move(T& value) {
    MoveBytes(&value, sizeof value);
    if constexpr (Real<T>) RequireSane(std::span<const T>(&value, 1));
  }

  template <Choice T>
  void Move(T& value) {
    auto number = static_cast<std::uint8_t>(value);
    Move(number);
    // Checked before the cast, so that no value past the last gets into the asset: a bool stored
    // as 2 exceeds 1 and throws.
    Require(number <= static_cast<std::uint8_t>(Last(value)));
    value = static_cast<T>(number);
  }

  template <Record T>
  void Move(T& record) {
    // Records may lie within records. 31 levels pass and the 32nd throws, which keeps malformed
    // bytes from exhausting the stack.
    Require(++depth_ < kMaxDepth);
    std::apply([this](auto&... fields) { (this->Move(fields), ...); }, Fields(record));
    --depth_;
  }

  void Move(SharedBytes& bytes) {
    const std::size_t size = MoveCount(bytes.size(), 1);
    if (!reading_) {
      output.insert(output.end(), bytes.begin(), bytes.end());
    } else if (whole_ != nullptr) {
      Require(size <= input_.size());
      // `input_` is what remains of `whole_`, so the distance between their starts is the offset:
      // after 40 bytes read, the part begins at 40.
      bytes = whole_->Part(input_.data() - whole_->data(), size);
      input_ = input_.subspan(size);
    } else {
      // A plain view does not own its bytes, so the asset gets a copy that can outlive them.
      Bytes copy(size);
      MoveBytes(copy.data(), size);
      bytes = std::move(copy);
    }
  }

  void Move(std::string& text) {
    text.resize(MoveCount(text.size(), 1));
    MoveBytes(text.data(), text.size());
  }

  template <class T>
  void Move(std::vector<T>& list) {
    if constexpr (Plain<T>) {
      // With 100 bytes left, a list of 12-byte items may claim 8 at most, so a false count cannot
      // cause a huge allocation.
      list.resize(MoveCount(list.size(), sizeof(T)));
      MoveBytes(list.data(), list.size() * sizeof(T));
      if constexpr (Real<T>) RequireSane(std::span<const T>(list));
    } else {
      // Items are added one by one as they are read, so a false count fails where the input ends,
      // without room being made for all of them first.
      for (std::size_t i = 0, count = MoveCount(list.size(), 1); i < count; ++i) {
        Move(reading_ ? list.emplace_back() : list[i]);
      }
    }
  }

  template <class T>
  void Move(std::optional<T>& value) {
    bool present = value.has_value();
    Move(present);
    if (present) Move(reading_ ? value.emplace() : *value);
  }

  template <class T>
  void Move(std::map<std::string, T>& map) {
    // The keys go first as one list, then the values in that order. map[key] finds a value when
    // writing and makes it when reading.
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    Move(keys);
    for (const std::string& key : keys) Move(map[key]);
  }

  // Turns the run-time kind into a compile-time index by counting up: kind 2 passes 0 and 1, then
  // moves alternative 2. A kind beyond the last alternative runs out of indices and throws.
  template <std::size_t kIndex = 0>
  void MoveKind(std::uint8_t kind, AssetData& data) {
    Require(kIndex < std::variant_size_v<AssetData>);
    if constexpr (kIndex < std::variant_size_v<AssetData>) {
      if (kind != kIndex) {
        MoveKind<kIndex + 1>(kind, data);
        return;
      }
      Move(reading_ ? data.emplace<kIndex>() : std::get<kIndex>(data));
    }
  }

  void Move(AssetData& data) {
    auto kind = static_cast<std::uint8_t>(data.index());
    Move(kind);
    MoveKind(kind, data);
  }

  Bytes output;

 private:
  static constexpr int kMaxDepth = 32;

  static void Require(bool holds) {
    if (!holds) throw std::runtime_error("is cut or malformed");
  }

  std::size_t MoveCount(std::size_t count, std::size_t leastItemSize) {
    auto stored = static_cast<std::uint32_t>(count);
    Move(stored);
    // Dividing the bytes left, rather than multiplying the count, cannot overflow.
    Require(!reading_ || stored <= input_.size() / leastItemSize);
    return stored;
  }

  void MoveBytes(void* place, std::size_t size) {
    auto* bytes = static_cast<std::uint8_t*>(place);
    if (!reading_) {
      output.insert(output.end(), bytes, bytes + size);
      return;
    }
    Require(size <= input_.size());
    std::copy_n(input_.begin(), size, bytes);
    input_ = input_.subspan(size);
  }

  bool reading_ = false;
  ByteView input_;
  // Set only when decoding in place. It is not owned, so the shared bytes must outlive the codec.
  const SharedBytes* whole_ = nullptr;
  int depth_ = 0;
};

}  // namespace

// Taken by value because Move needs something it can change, whichever way it goes.
Bytes EncodeAsset(AssetData data) {
  Codec codec;
  codec.Move(data);
  return std::move(codec.output);
}

AssetData DecodeAsset(ByteView bytes) {
  AssetData data;
  Codec(bytes).Move(data);
  return data;
}

AssetData DecodeAssetInPlace(const SharedBytes& bytes) {
  AssetData data;
  Codec(bytes).Move(data);
  return data;
}

}  // namespace sweetspot
