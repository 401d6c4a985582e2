/*
 * Interfaces that keep the goals logic apart from storage, the server and the settings. A reached
 * goal passes from the local data to the remote service and then to the listener, while the
 * dimension service decides which variants go with it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta {

// Told once per goal, the first time it is reached on this installation.
class IGoalsEventListener {
public:
    virtual ~IGoalsEventListener() = default;
    virtual void OnGoalReached(const std::string& goalId) = 0;
};

} // namespace meta

namespace meta::goals {

// Declared ahead because IDimensionService takes it by reference before its definition.
class IRemoteService;

class IDimensionService {
public:
    virtual ~IDimensionService() = default;
    // The dimensions in use, or none while they are off.
    virtual std::optional<std::vector<std::string>> GetDimensions() = 0;
    virtual void SetupDimensions(IRemoteService& remote) = 0;
    // An empty string means there is no variant to report for this dimension.
    virtual std::string GetVariant(const std::string& dimension) = 0;
};

class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    virtual void SetupDimension(const std::string& dimension, const std::string& variant) = 0;
    virtual void Reach(const std::string& goalId) = 0;
};

class ILocalPersistentDataService {
public:
    virtual ~ILocalPersistentDataService() = default;
    // Returns no result, so a caller that must know whether the mark was kept asks Has afterwards,
    // as GoalSystem::Reach does.
    virtual void Save(const std::string& id) = 0;
    virtual bool Has(const std::string& id) = 0;
    virtual std::string Get(const std::string& id, const std::string& defaultValue) = 0;
    virtual std::string GetVariant(const std::string& dimension) = 0;
};

class IGoalsSettings {
public:
    virtual ~IGoalsSettings() = default;
    virtual bool DimensionsEnabled() const = 0;
    virtual std::vector<std::string> GetDimensions() const = 0;
};

// A switch apart from the settings: DimensionService asks this one, not IGoalsSettings, whether
// dimensions are on.
class IDimensionBypassService {
public:
    virtual ~IDimensionBypassService() = default;
    virtual bool DimensionsEnabled() = 0;
};

class IVariantDataParser {
public:
    virtual ~IVariantDataParser() = default;
    virtual std::string ParseAndGetVariant(const std::string& dimension) = 0;
};

} // namespace meta::goals
