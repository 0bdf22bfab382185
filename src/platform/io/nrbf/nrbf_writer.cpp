/*
 * Encodes the objects collected by Writer as one MS-NRBF stream. Encoder writes the header, then
 * each object as a record of its own from the root down to id 1, then the end record. Objects
 * refer to each other by id, while texts are written in place. Output does the byte encoding and
 * also serves as a scratch buffer for class descriptions, which are compared to avoid writing the
 * same one twice.
 */
#include "platform/io/nrbf/nrbf_writer.h"

#include <map>
#include <type_traits>
#include <utility>

namespace sweetspot::Nrbf {
namespace {

class Output {
 public:
  // Fields go out in argument order, and the type of each picks its encoding: a bool takes one
  // byte, an int four. Sizes are therefore cast to int by the callers.
  template <class... Fields>
  void Write(const Fields&... fields) {
    (Put(fields), ...);
  }

  Bytes bytes;

 private:
  template <class Code>
  requires std::is_enum_v<Code>
  void Put(Code code) { bytes.push_back(static_cast<std::uint8_t>(code)); }
  void Put(bool flag) { bytes.push_back(flag); }
  void Put(const Output& other) {
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
  }

  void Put(std::int32_t number) {
    // The lowest byte goes first: 513 becomes 01 02 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((number >> shift) & 0xFF);
  }

  // The length comes first, seven bits a byte.
  void Put(const std::string& text) {
    std::size_t length = text.size();
    // Every length byte but the last has its high bit set: 300 becomes AC 02.
    for (; length > 0x7F; length >>= 7) bytes.push_back((length & 0x7F) | 0x80);
    bytes.push_back(length);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

// Objects have the ids from 1 on; libraries and texts get theirs as they come up.
class Encoder {
 public:
  explicit Encoder(const std::vector<Writer::Object>& objects)
      : objects_(objects), lastId_(static_cast<int>(objects.size())) {}

  Bytes Encode() && {
    constexpr int kNoHeaders = -1;
    // Kept apart because lastId_ grows while texts and libraries are written.
    const int root = lastId_;
    out_.Write(RecordType::SerializedStreamHeader, root, kNoHeaders, kMajorVersion, kMinorVersion);
    for (int id = root; id > 0; --id) {
      std::visit([&](const auto& object) { WriteObject(id, object); }, objects_[id - 1]);
    }
    out_.Write(RecordType::MessageEnd);
    return std::move(out_.bytes);
  }

 private:
  void WriteObject(int id, const std::vector<int>& items) {
    out_.Write(RecordType::ArraySinglePrimitive, id, static_cast<int>(items.size()),
               PrimitiveType::Int32);
    for (const int item : items) out_.Write(item);
  }

  void WriteObject(int id, const Instance& instance) {
    // Describing the class may write library records to the output, so it must be finished before
    // this object's record begins.
    const Output description = Describe(instance);
    // An equal description means the same class name, library, and member names and types, so the
    // record only names the first object that had it. If objects 5 and 3 are alike, 3 refers to 5.
    // A null in place of a text changes the member's type, and so calls for a full description.
    if (const auto [first, isNew] = described_.emplace(description.bytes, id); !isNew) {
      out_.Write(RecordType::ClassWithId, id, first->second);
    } else if (instance.library.empty()) {
      out_.Write(RecordType::SystemClassWithMembersAndTypes, id, description);
    } else {
      out_.Write(RecordType::ClassWithMembersAndTypes, id, description);
    }
    for (const Member& member : instance.members) {
      std::visit([&](const auto& value) { WriteValue(value); }, member.value);
    }
  }

  void WriteValue(std::nullptr_t) { out_.Write(RecordType::ObjectNull); }
  // Booleans and integers go out bare, since the class description already declares them as
  // primitives.
  void WriteValue(bool flag) { out_.Write(flag); }
  void WriteValue(int number) { out_.Write(number); }
  void WriteValue(Reference object) { out_.Write(RecordType::MemberReference, object.id); }
  void WriteValue(const std::string& text) {
    // Each text takes a fresh id above those of the objects, even if the same text occurred
    // before.
    out_.Write(RecordType::BinaryObjectString, ++lastId_, text);
  }

  // The class's name, its members' names and types, and its library.
  Output Describe(const Instance& instance) {
    Output description;
    // Details are gathered aside because the format wants the type codes of all members before the
    // first detail.
    Output details;
    description.Write(instance.className, static_cast<int>(instance.members.size()));
    for (const Member& member : instance.members) description.Write(member.name);
    for (const Member& member : instance.members) description.Write(TypeOf(member, details));
    description.Write(details);
    if (!instance.library.empty()) description.Write(LibraryId(instance.library));
    return description;
  }

  BinaryType TypeOf(const Member& member, Output& details) {
    if (std::holds_alternative<std::nullptr_t>(member.value)) return BinaryType::Object;
    if (std::holds_alternative<std::string>(member.value)) return BinaryType::String;
    const auto* reference = std::get_if<Reference>(&member.value);
    if (!reference) {
      const bool isFlag = std::holds_alternative<bool>(member.value);
      details.Write(isFlag ? PrimitiveType::Boolean : PrimitiveType::Int32);
      return BinaryType::Primitive;
    }
    // The declared type depends on what the reference points to. Ids start at 1, and at() throws
    // for one that was never added.
    const auto* instance = std::get_if<Instance>(&objects_.at(reference->id - 1));
    if (!instance) {
      details.Write(PrimitiveType::Int32);
      return BinaryType::PrimitiveArray;
    }
    details.Write(instance->className);
    if (instance->library.empty()) return BinaryType::SystemClass;
    details.Write(LibraryId(instance->library));
    return BinaryType::Class;
  }

  // A library's record goes out ahead of the first class that names it.
  int LibraryId(const std::string& name) {
    // The new id takes effect only if the name is new; the increment below then arrives at the
    // same number. The record goes to the main output, not into the description being built.
    const auto [library, isNew] = libraries_.emplace(name, lastId_ + 1);
    if (isNew) out_.Write(RecordType::BinaryLibrary, ++lastId_, name);
    return library->second;
  }

  const std::vector<Writer::Object>& objects_;
  int lastId_;
  std::map<std::string, int> libraries_;
  std::map<Bytes, int> described_;
  Output out_;
};

}  // namespace

Reference Writer::Add(Object object) {
  objects_.push_back(std::move(object));
  // The size after adding is the object's id, so the object with id n stands at index n - 1.
  return {static_cast<int>(objects_.size())};
}

// A new encoder each time leaves the collected objects as they are, so more can be added
// afterwards.
Bytes Writer::Finish() const { return Encoder(objects_).Encode(); }

}  // namespace sweetspot::Nrbf
