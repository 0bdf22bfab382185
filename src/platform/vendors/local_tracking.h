#pragma once

#include <cstdint>
#include <string_view>

#include "platform/vendors/tracking_services.h"

// Stand-ins from which nothing leaves the machine.
namespace sweetspot {

// "events.jsonl" in the persistent-data folder: one JSON record a line, written at once. A full
// file becomes "events.jsonl.1", in place of the one before.
namespace EventFile {

inline constexpr std::uintmax_t kMaxBytes = 512 * 1024;

std::string Path();
// A failure loses the event; it never reaches the game. The first of failures in a row is told
// with a warning.
void Append(std::string_view service, const std::string& name, const EventParams& params);

}  // namespace EventFile

class LocalAnalytics final : public IAnalyticsService {
 public:
  void LogEvent(const std::string& name, const EventParams& params) override {
    EventFile::Append("analytics", name, params);
  }
};

class LocalAttribution final : public IAttributionService {
 public:
  void SetDeveloperKey(const std::string&) override {}
  void SetApplicationId(const std::string&) override {}
  void Initialize(const std::string&, const std::string&) override {}
  void TrackLaunch() override { TrackEvent("launch", {}); }
  void TrackEvent(const std::string& name, const EventParams& params) override {
    EventFile::Append("attribution", name, params);
  }
};

class LocalRemoteValues final : public IRemoteValues {
 public:
  std::vector<std::string> Keys() const override;
  std::string Text(const std::string& key) const override { return values.at(key); }
  double Number(const std::string& key) const override;

  // Empty unless someone fills it.
  std::map<std::string, std::string> values;
};

}  // namespace sweetspot
