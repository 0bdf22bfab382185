/*
 * Tests the writer and the reader of .NET's binary object format, NRBF, byte for byte. The Field
 * overloads turn ints, codes and texts into bytes, and StreamOf wraps them in a header and an end
 * record, so a test can spell out any stream, valid or not. The writer is compared with such a
 * stream and then with what the reader makes of its output. The reader is also given compact
 * records, forward references, cycles, deep nesting and broken streams.
 */
#include <climits>
#include <string>

#include <gmock/gmock.h>

#include "platform/io/nrbf/nrbf_reader.h"
#include "platform/io/nrbf/nrbf_writer.h"
#include "support/throws.h"

namespace sweetspot::Nrbf {
namespace {

using enum RecordType;

// Streams are spelt field by field: an int takes four bytes, a code or a char one, and a text has
// its length in front.
std::string Field(int number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// One byte of length is enough for the short texts used here; the format needs more from 128 bytes
// on.
std::string Field(const char* text) {
  return char(std::string_view(text).size()) + std::string(text);
}
// Fields that are already bytes pass through unchanged. A std::string therefore gets no length in
// front, unlike a literal: pass text as a literal, and records built earlier as a string.
std::string Field(const std::string& fields) { return fields; }
// Takes the enums and chars, one byte each; an int prefers its own overload with four.
std::string Field(auto code) { return {static_cast<char>(code)}; }
std::string Fields(const auto&... fields) { return (Field(fields) + ...); }

// The root has id 1.
std::string StreamOf(const auto&... fields) {
  return Fields(SerializedStreamHeader, 1, -1, 1, 0, fields..., MessageEnd);
}

TEST(NrbfWriter, WritesThePublishedLayout) {
  Writer writer;
  writer.Add(Instance{"Pair", "Lib", {{"n", -2}, {"text", "hi"}, {"none", nullptr}}});
  // The member types come first, then the Int32 code and the library's id 2, and only then the
  // values. The root has id 1, the library 2, and the text gets 3 as an object of its own.
  EXPECT_EQ(AsText(writer.Finish()),
            StreamOf(BinaryLibrary, 2, "Lib", ClassWithMembersAndTypes, 1, "Pair", 3, "n", "text",
                     "none", BinaryType::Primitive, BinaryType::String, BinaryType::Object,
                     PrimitiveType::Int32, 2, -2, BinaryObjectString, 3, "hi", ObjectNull));
}

TEST(NrbfWriter, WhatItWritesIsReadBack) {
  // Needs three bytes of length, as each carries 7 bits and two reach only 16,383.
  const std::string longText(20'000, 'x');
  Writer writer;
  // Both flags have the same class, so the second tests that a layout written once serves again.
  const Reference on = writer.Add(Instance{"Flag", "Lib", {{"Base+value", true}}});
  const Reference off = writer.Add(Instance{"Flag", "Lib", {{"Base+value", false}}});
  const Reference items = writer.Add(std::vector{INT_MIN, 7});
  writer.Add(
      Instance{"Root", "", {{"on", on}, {"off", off}, {"items", items}, {"text", longText}}});
  Bytes bytes = writer.Finish();
  bytes.push_back(0xFF);  // what follows the end record is not read

  const Graph graph = Read(bytes);
  const Node root = graph.Root();
  // The member was written as "Base+value" but is found by the part after the plus.
  EXPECT_TRUE(root["on"]["value"].Bool());
  EXPECT_FALSE(root["off"]["value"].Bool());
  EXPECT_EQ(root["items"].Item(0).Int(), INT_MIN);
  EXPECT_EQ(root["text"].Text(), longText);
  EXPECT_THAT([&] { root["items"].Item(2); }, ThrowsWith("no item 2"));
  EXPECT_THAT([&] { root["on"]["value"].Int(); }, ThrowsWith("no integer"));
  EXPECT_THAT([&] { root["other"]; }, ThrowsWith("no member other"));
}

TEST(NrbfReader, TakesEveryOrderAndTheCompactRecords) {
  // The 1006 places of the root fill up as follows: 0 is the text, 1 the first instance, 2 and 3
  // the short run of nulls, 4 to 1003 the long one, 1004 the second instance and 1005 the array
  // with id 4, which only comes later. ClassWithId takes over the layout of object -2. The last
  // three arrays are not referred to; they check that values of varying size are stepped over
  // correctly, such as a char of three bytes.
  const std::string stream =
      StreamOf(BinaryObjectString, 5, "before the root",  //
               ArraySingleObject, 1, 1006,                //
               MemberReference, 5,                        //
               BinaryLibrary, 9, "Lib",                   //
               ClassWithMembers, -2, "Untyped", 2, "bare", "boxed", 9, 11, MemberPrimitiveTyped,
               PrimitiveType::Int32, 12,                                                      //
               ObjectNullMultiple256, char(2), ObjectNullMultiple, 1000,                      //
               ClassWithId, 3, -2, 13, MemberReference, 1,                                    //
               MemberReference, 4,                                                            //
               BinaryArray, 4, BinaryArrayType::RectangularOffset, 2, 1, 2, 5, 5,             //
               BinaryType::Primitive, PrimitiveType::Int32, 14, 15,                           //
               ArraySinglePrimitive, 6, 2, PrimitiveType::Char, 'a', '\xE2', '\x82', '\xAC',  //
               ArraySinglePrimitive, 7, 1, PrimitiveType::Decimal, "1.5",                     //
               ArraySinglePrimitive, 8, 1, PrimitiveType::DateTime, 0, 0);
  // ClassWithMembers does not give the types of its members, so the reader asks: "bare" is a plain
  // Int32, and no answer for "boxed" means that a record follows.
  const Graph graph = Read(AsBytes(stream), [](std::string_view, std::string_view member) {
    return member == "bare" ? std::optional(PrimitiveType::Int32) : std::nullopt;
  });

  const Node root = graph.Root();
  EXPECT_EQ(root.Item(0).Text(), "before the root");
  EXPECT_EQ(root.Item(1)["bare"].Int(), 11);
  EXPECT_EQ(root.Item(1)["boxed"].Int(), 12);
  EXPECT_TRUE(root.Item(1003).IsNull());
  // The second instance refers back to the root, so the path goes round the cycle once and arrives
  // at the same instance.
  EXPECT_EQ(root.Item(1004)["boxed"].Item(1004)["bare"].Int(), 13);
  // One row of two, with both lower bounds at 5, is still read by position from 0, so item 1 is
  // the second value.
  EXPECT_EQ(root.Item(1005).Item(1).Int(), 15);
}

TEST(NrbfReader, DeepNestingAndLongRunsOfNullsCostNothing) {
  constexpr int kDepth = 100'000;
  std::string nested;
  // Each array holds the next as its only item; a reader that called itself for each level could
  // run out of stack.
  for (int id = 1; id < kDepth; ++id) nested += Fields(ArraySingleObject, id, 1);
  const std::string stream =
      StreamOf(nested, ArraySingleObject, kDepth, INT_MAX, ObjectNullMultiple, INT_MAX);
  // The run of nulls is one record of a few bytes, and must be kept as a count rather than as two
  // billion items.
  EXPECT_EQ(Read(AsBytes(stream)).objects.at(kDepth).count, INT_MAX);
}

TEST(NrbfReader, RefusesHostileStreams) {
  // The count of INT_MAX has nothing behind it, so it must not be allocated on trust. In the third
  // case the length is four bytes of 0xFF and a 7: 28 set bits and three more give INT_MAX. In the
  // fourth the fifth byte still announces another, which no valid length does. INT_MAX times 2
  // would overflow the item count.
  const std::pair<std::string, const char*> kCases[] = {
      {StreamOf(ArraySinglePrimitive, 1, INT_MAX, PrimitiveType::Int32), "the data ends"},
      {StreamOf(SystemClassWithMembersAndTypes, 1, "C", INT_MAX), "the data ends"},
      {StreamOf(BinaryObjectString, 1, -1, '\x07'), "the data ends"},
      {StreamOf(BinaryObjectString, 1, -1, -1), "an overlong length"},
      {StreamOf(ArraySingleObject, 1, -1), "a negative count"},
      {StreamOf(BinaryArray, 1, BinaryArrayType::Rectangular, 2, INT_MAX, 2), "an overlong array"},
      {StreamOf(ArraySingleObject, 1, 1, ObjectNullMultiple, 2), "a value without a place"},
      {StreamOf(MemberReference, 1), "a value without a place"},
      {StreamOf(ArraySingleObject, 1, 1), "the end record inside an object"},
      {StreamOf(ArraySingleObject, 1, 1, MemberReference, 2), "a missing object"},
      {StreamOf(ArraySingleObject, 1, 1, BinaryObjectString, 1, ""), "a repeated object id"},
      {StreamOf(ClassWithId, 1, 1), "an unknown class"},
      {StreamOf(char(21), 1), "an unknown record"},
  };
  for (const auto& fault : kCases) {
    EXPECT_THAT([&] { Read(AsBytes(fault.first)); }, ThrowsWith(fault.second));
  }
}

}  // namespace
}  // namespace sweetspot::Nrbf
