#pragma once

#include <cstdint>

// The numbers of MS-NRBF, the published binary format of object graphs, under its own names.
namespace sweetspot::Nrbf {

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

enum class RecordType : std::uint8_t {
  SerializedStreamHeader,
  ClassWithId,
  SystemClassWithMembers,
  ClassWithMembers,
  SystemClassWithMembersAndTypes,
  ClassWithMembersAndTypes,
  BinaryObjectString,
  BinaryArray,
  MemberPrimitiveTyped,
  MemberReference,
  ObjectNull,
  MessageEnd,
  BinaryLibrary,
  ObjectNullMultiple256,
  ObjectNullMultiple,
  ArraySinglePrimitive,
  ArraySingleObject,
  ArraySingleString,
};

enum class BinaryType : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class BinaryArrayType : std::uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};

// Refers to an object of the same stream.
struct Reference {
  std::int32_t id;
};

}  // namespace sweetspot::Nrbf
