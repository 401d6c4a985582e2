#pragma once

#include <cstdint>
#include <string>

namespace meta::statistics::Primary {

// Named counters of three kinds for the whole game. Reading an absent key gives 0 of the asked kind;
// every set or add tells the statistics listener, also when the value did not change.
class IStatisticsSystem {
public:
    virtual ~IStatisticsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual std::int32_t GetInt(const std::string& id) const = 0;
    virtual double GetDouble(const std::string& id) const = 0;
    virtual float GetFloat(const std::string& id) const = 0;
    virtual void SetInt(const std::string& id, std::int32_t value) = 0;
    virtual void SetDouble(const std::string& id, double value) = 0;
    virtual void SetFloat(const std::string& id, float value) = 0;
    virtual void AddInt(const std::string& id, std::int32_t value) = 0;
    virtual void AddDouble(const std::string& id, double value) = 0;
    virtual void AddFloat(const std::string& id, float value) = 0;
    // A double counter that will be written later: room for it is made now, not by its first write.
    // It stays absent (read as 0, not saved) until written.
    virtual void ExpectDouble(const std::string& id) { (void)id; }
    virtual void Save() = 0;
};

} // namespace meta::statistics::Primary
