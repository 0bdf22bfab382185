#pragma once

#include <map>
#include <string>
#include <vector>

// The client libraries that hear about the player or tune the game; services of the Runtime.
namespace sweetspot {

using EventParams = std::map<std::string, std::string>;

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void SetApplicationId(const std::string& id) = 0;
  virtual void Initialize(const std::string& key, const std::string& callbackReceiver) = 0;
  virtual void TrackLaunch() = 0;
  virtual void TrackEvent(const std::string& name, const EventParams& params) = 0;
};

class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;

  virtual std::vector<std::string> Keys() const = 0;
  virtual std::string Text(const std::string& key) const = 0;
  // Throws when the value is no number.
  virtual double Number(const std::string& key) const = 0;
};

}  // namespace sweetspot
