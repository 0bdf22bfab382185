/*
 * Decodes an MS-NRBF byte stream into a Graph. Input turns bytes into fields and checks each read
 * against the end of the data; Reader turns fields into records and objects. Objects are filled in
 * stream order: the one on top of the stack takes the next value, and a nested object is noted as
 * a reference in its parent before it goes on the stack itself. A fault throws from Input::Fail
 * with the byte position.
 */
#include "platform/io/nrbf/nrbf_reader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace sweetspot::Nrbf {
namespace {

// The fields of a stream. Nothing is allocated before the bytes that fill it are known to exist.
class Input {
 public:
  explicit Input(ByteView stream) : stream_(stream) {}

  [[noreturn]] void Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("Not an object graph: {} at byte {}", what, position_));
  }

  // Comparing with what is left, rather than adding count to the position, keeps a huge count from
  // wrapping around. The position never passes the end, so the subtraction cannot wrap either.
  ByteView Take(std::size_t count) {
    if (count > stream_.size() - position_) Fail("the data ends");
    return stream_.subspan(std::exchange(position_, position_ + count), count);
  }

  template <class Code = std::uint8_t>
  Code Byte() {
    return static_cast<Code>(Take(1)[0]);
  }

  // The lowest byte comes first: 01 02 00 00 is 1 + 2 * 256 = 513.
  int Int() {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= Byte<std::uint32_t>() << shift;
    return static_cast<int>(number);
  }

  int Count() {
    const int count = Int();
    if (count < 0) Fail("a negative count");
    return count;
  }

  // The length comes first, seven bits a byte.
  std::string Text() {
    // A set high bit means that another length byte follows: AC 02 gives 0x2C + (2 << 7) = 300. At
    // most five bytes are read, and Take checks the length before the string is built.
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto part = Byte<std::uint64_t>();
      length |= (part & 0x7F) << shift;
      if (part < 0x80) return std::string(AsText(Take(length)));
    }
    Fail("an overlong length");
  }

  // Only booleans and 32-bit integers keep their values. The others must still be consumed to
  // their exact size, or the next field would be read from the wrong byte.
  Value Primitive(PrimitiveType type) {
    if (type == PrimitiveType::Boolean) return Byte() != 0;
    if (type == PrimitiveType::Int32) return Int();
    if (type == PrimitiveType::Decimal) {
      Text();
    } else if (type == PrimitiveType::Char) {
      // The leading one bits of the first byte give the sequence's length: E2 has three, so two
      // more bytes are skipped. An ASCII character has none, and max turns the -1 into 0.
      Take(std::max(std::countl_one(Byte()) - 1, 0));  // the rest of a UTF-8 sequence
    } else {
      Take(SizeOf(type));
    }
    return OtherPrimitive();
  }

  // Reads the details that go with a member's or an item's type, of which only a primitive's count.
  std::optional<PrimitiveType> TypeDetails(BinaryType type) {
    if (type > BinaryType::PrimitiveArray) Fail("an unknown type");
    if (type == BinaryType::Primitive) return Byte<PrimitiveType>();
    if (type == BinaryType::PrimitiveArray) Byte();
    // A class gives its name and then its library's id; a system class gives the name alone.
    if (type == BinaryType::SystemClass || type == BinaryType::Class) Text();
    if (type == BinaryType::Class) Int();
    return std::nullopt;
  }

 private:
  std::size_t SizeOf(PrimitiveType type) const {
    using enum PrimitiveType;
    constexpr std::pair<PrimitiveType, std::size_t> kSizes[] = {
        {Byte, 1},  {SByte, 1},  {Int16, 2},  {UInt16, 2},   {UInt32, 4},  {Single, 4},
        {Int64, 8}, {UInt64, 8}, {Double, 8}, {TimeSpan, 8}, {DateTime, 8}};
    for (const auto& [known, size] : kSizes) {
      if (known == type) return size;
    }
    // Byte casts a type code without checking it, so a code that neither Primitive nor this table
    // knows is caught here, once a value of that type is due.
    Fail("an unknown primitive");
  }

  ByteView stream_;
  std::size_t position_ = 0;
};

// An object's values follow its record and may be objects in turn. Those that still wait for values
// stand on a stack of the reader's own.
class Reader {
 public:
  Reader(ByteView stream, const PrimitiveHint& hint) : in_(stream), hint_(hint) {}

  Graph ReadStream() && {
    ReadHeader();
    for (;;) {
      while (!open_.empty() && open_.back().Remaining() == 0) open_.pop_back();
      // A bare primitive has no record type in front of it, so the open object must be asked
      // first; otherwise the value's first byte would be taken for a record type. Filled objects
      // were popped just before, so a next position exists.
      if (const auto primitive = open_.empty() ? std::nullopt : open_.back().NextPrimitive()) {
        Place(in_.Primitive(*primitive));
      } else if (const auto type = in_.Byte<RecordType>(); type != RecordType::MessageEnd) {
        ReadRecord(type);
      } else {
        break;
      }
    }
    if (!open_.empty()) in_.Fail("the end record inside an object");
    // A reference may point to an object further on in the stream, so it can be checked only after
    // the last record. The root's id from the header is among them.
    for (const int id : referenced_) {
      if (!graph_.objects.contains(id)) in_.Fail("a reference to a missing object");
    }
    return std::move(graph_);
  }

 private:
  struct OpenObject {
    int Remaining() const { return object->count - next; }
    std::optional<PrimitiveType> NextPrimitive() const {
      return object->layout ? object->layout->primitives[next] : itemPrimitive;
    }

    // Points into the graph's map, whose entries stay where they are as others are added.
    Object* object;
    std::optional<PrimitiveType> itemPrimitive;
    int next = 0;
  };

  void ReadHeader() {
    if (in_.Byte<RecordType>() != RecordType::SerializedStreamHeader) in_.Fail("no header");
    graph_.root = Refer(in_.Int());
    in_.Int();  // the id of the headers of a remote call
    if (in_.Int() != kMajorVersion || in_.Int() != kMinorVersion) in_.Fail("an unknown version");
  }

  void ReadRecord(RecordType type) {
    switch (type) {
      case RecordType::MemberPrimitiveTyped:
        Place(in_.Primitive(in_.Byte<PrimitiveType>()));
        return;
      case RecordType::MemberReference:
        Place(Refer(in_.Int()));
        return;
      case RecordType::ObjectNull:
        PlaceNulls(1);
        return;
      case RecordType::ObjectNullMultiple256:
        PlaceNulls(in_.Byte());
        return;
      case RecordType::ObjectNullMultiple:
        PlaceNulls(in_.Count());
        return;
      // A library record fills no place, so it may stand between the values of an open object.
      case RecordType::BinaryLibrary:
        in_.Int();
        in_.Text();
        return;
      default:
        // Define has to run first: it places the new object in the one now on top of the stack,
        // before ReadObject pushes the new one over it.
        ReadObject(type, Define(in_.Int()));
        return;
    }
  }

  void ReadObject(RecordType type, Object& object) {
    OpenObject open{.object = &object};
    switch (type) {
      case RecordType::BinaryObjectString:
        object.text = in_.Text();
        break;
      case RecordType::ClassWithId:
        // Shares the layout of an earlier object. The object's own id fails here, as it has no
        // layout yet.
        object.layout = LayoutOf(in_.Int());
        break;
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        object.layout = ReadLayout(type);
        break;
      case RecordType::ArraySinglePrimitive:
        // The count reserves nothing, since items enter the map only as they are read.
        object.count = in_.Count();
        open.itemPrimitive = in_.Byte<PrimitiveType>();
        break;
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        object.count = in_.Count();
        break;
      case RecordType::BinaryArray:
        object.count = ReadArrayShape();
        open.itemPrimitive = in_.TypeDetails(in_.Byte<BinaryType>());
        break;
      default:
        in_.Fail("an unknown record");
    }
    // A text keeps the count of 0, so it is popped again before the next value is read.
    if (object.layout) object.count = static_cast<int>(object.layout->memberNames.size());
    open_.push_back(open);
  }

  std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
    using enum RecordType;
    auto layout = std::make_shared<ClassLayout>();
    const std::string name = in_.Text();
    for (int left = in_.Count(); left > 0; --left) layout->memberNames.push_back(in_.Text());
    if (type == ClassWithMembersAndTypes || type == SystemClassWithMembersAndTypes) {
      // The type codes of all members stand together, followed by the details in the same order.
      // Take therefore moves past all the codes before the first detail is read.
      for (const std::uint8_t memberType : in_.Take(layout->memberNames.size())) {
        layout->primitives.push_back(in_.TypeDetails(BinaryType{memberType}));
      }
    } else {
      for (const std::string& member : layout->memberNames) {
        // Each member needs an entry even without a hint, because NextPrimitive indexes this list
        // by member position. Without a type the member is read as a record.
        layout->primitives.push_back(hint_ ? hint_(name, member) : std::nullopt);
      }
    }
    if (type == ClassWithMembersAndTypes || type == ClassWithMembers) in_.Int();  // its library
    return layout;
  }

  std::shared_ptr<const ClassLayout> LayoutOf(int id) const {
    const auto found = graph_.objects.find(id);
    if (found == graph_.objects.end() || !found->second.layout) in_.Fail("an unknown class");
    return found->second.layout;
  }

  // Returns the number of items in all dimensions.
  int ReadArrayShape() {
    const auto shape = in_.Byte<BinaryArrayType>();
    if (shape > BinaryArrayType::RectangularOffset) in_.Fail("an unknown kind of array");
    const int rank = in_.Count();
    std::int64_t count = 1;
    for (int dimension = 0; dimension < rank; ++dimension) {
      // A 3 by 4 array counts 12 items. The product is checked after each dimension, so both
      // factors fit in 31 bits and the 64-bit product cannot overflow.
      count *= in_.Count();
      if (count > std::numeric_limits<int>::max()) in_.Fail("an overlong array");
    }
    // The offset kinds add a lower bound for each dimension, which is skipped: items are numbered
    // from 0 regardless.
    if (shape >= BinaryArrayType::SingleOffset) in_.Take(sizeof(std::int32_t) * rank);
    return static_cast<int>(count);
  }

  // An object that stands inside another is also that one's next value.
  Object& Define(int id) {
    const auto [entry, isNew] = graph_.objects.try_emplace(id);
    if (!isNew) in_.Fail("a repeated object id");
    if (!open_.empty()) Place(Reference{id});
    return entry->second;
  }

  Reference Refer(int id) {
    referenced_.push_back(id);
    return {id};
  }

  // A run of nulls has to fit into the innermost open object; it cannot spill over into the
  // parent.
  OpenObject& OpenWithRoomFor(int count) {
    if (open_.empty() || count > open_.back().Remaining()) in_.Fail("a value without a place");
    return open_.back();
  }

  void Place(Value value) {
    OpenObject& open = OpenWithRoomFor(1);
    open.object->values.emplace(open.next++, value);
  }

  // Nulls only move the position on. After one item and a run of three nulls, the next value lands
  // at index 4.
  void PlaceNulls(int count) { OpenWithRoomFor(count).next += count; }

  Input in_;
  // The caller's hint is borrowed, which suffices as the reader lives only within Read.
  const PrimitiveHint& hint_;
  Graph graph_;
  std::vector<OpenObject> open_;
  std::vector<int> referenced_;
};

}  // namespace

Graph Read(ByteView stream, const PrimitiveHint& hint) { return Reader(stream, hint).ReadStream(); }

}  // namespace sweetspot::Nrbf
