#include "game/player/save_format.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/io/nrbf/nrbf_reader.h"
#include "platform/io/nrbf/nrbf_writer.h"

namespace sweetspot::SaveFormat {
namespace {

constexpr const char* kLibrary = "SweetSpot, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// In the order of the file.
void ForEachObservable(auto& player, auto visit) {
  visit("gold", player.gold);
  visit("energy", player.energy);
  visit("level", player.level);
  visit("rank", player.rank);
  visit("lottaryRestTimes", player.lottaryRestTimes);
  visit("roleCfgId", player.roleCfgId);
  visit("roleCfgIdS", player.roleCfgIdS);
  visit("batCfgId", player.batCfgId);
  visit("batCfgIdS", player.batCfgIdS);
  visit("ballCfgId", player.ballCfgId);
  visit("ballCfgIdS", player.ballCfgIdS);
  visit("sceneCfgId", player.sceneCfgId);
  visit("isSound", player.isSound);
  visit("isViberivate", player.isViberivate);
  visit("battleTimes", player.battleTimes);
  visit("isBattleTutor", player.isBattleTutor);
  visit("isCarTutor", player.isCarTutor);
  visit("tutorIndex", player.tutorIndex);
}

// How the format spells a generic class of one primitive type.
std::string Generic(std::string_view name, std::string_view primitive) {
  return fmt::format(
      "{}`1[[System.{}, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]",
      name, primitive);
}

template <class T>
Nrbf::Instance Store(Nrbf::Writer&, const ObservableValue<T>& observable) {
  return {Generic("SweetSpot.ObservableValue", std::same_as<T, bool> ? "Boolean" : "Int32"),
          kLibrary,
          {{"value", observable.Value()}}};
}

Nrbf::Instance Store(Nrbf::Writer& writer, const ObservableList<int>& ids) {
  const Nrbf::Reference items = writer.Add(ids.Items());
  const Nrbf::Reference list = writer.Add(Nrbf::Instance{
      .className = Generic("System.Collections.Generic.List", "Int32"),
      .members = {{"_items", items}, {"_size", ids.Count()}, {"_version", ids.Count()}}});
  return {Generic("SweetSpot.ObservableList", "Int32"),
          kLibrary,
          {{"disposedValue", false},
           {"Collection`1+items", list},
           {"Collection`1+_syncRoot", nullptr}}};
}

void Restore(const Nrbf::Node& stored, ObservableValue<int>& number) {
  number.Set(stored["value"].Int());
}

void Restore(const Nrbf::Node& stored, ObservableValue<bool>& flag) {
  flag.Set(stored["value"].Bool());
}

void Restore(const Nrbf::Node& stored, ObservableList<int>& ids) {
  const Nrbf::Node list = stored["items"];
  const Nrbf::Node items = list["_items"];
  const int size = list["_size"].Int();
  if (size < 0) throw std::runtime_error("A stored list has a negative size");
  for (int index = 0; index < size; ++index) ids.Add(items.Item(index).Int());
}

// For a file without member types, where only its class's name tells a flag from a number.
std::optional<Nrbf::PrimitiveType> PrimitiveOf(std::string_view className,
                                               std::string_view member) {
  using enum Nrbf::PrimitiveType;
  if (member == "value") return className.find("Bool") == className.npos ? Int32 : Boolean;
  if (member == "disposedValue") return Boolean;
  if (member == "playerID" || member == "_size" || member == "_version") return Int32;
  return std::nullopt;
}

}  // namespace

Bytes Encode(const VOPlayer& player) {
  Nrbf::Writer writer;
  Nrbf::Instance root{"VOPlayer", kLibrary, {{"name", player.name}, {"playerID", player.playerID}}};
  ForEachObservable(player, [&](const char* name, const auto& member) {
    root.members.push_back({name, writer.Add(Store(writer, member))});
  });
  writer.Add(std::move(root));
  return writer.Finish();
}

VOPlayer Decode(ByteView bytes) {
  const Nrbf::Graph graph = Nrbf::Read(bytes, PrimitiveOf);
  const Nrbf::Node root = graph.Root();
  VOPlayer player;
  if (const auto name = root.Find("name"); name && !name->IsNull()) player.name = name->Text();
  if (const auto id = root.Find("playerID")) player.playerID = id->Int();
  ForEachObservable(player, [&](const char* name, auto& member) { Restore(root[name], member); });
  return player;
}

}  // namespace sweetspot::SaveFormat
