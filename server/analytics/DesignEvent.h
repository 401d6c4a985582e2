#pragma once

#include "server/analytics/IEvent.h"

#include <nlohmann/ordered_map.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server::analytics {

// A design event: a name with optional parameters, categories and value. Design events reach only
// the game-analytics and app-analytics services. Senders may derive their own kinds from it.
class DesignEvent : public IEvent {
public:
    // Parameters keep the order the sender gave them.
    using ParameterMap = nlohmann::ordered_map<std::string, std::string>;

    explicit DesignEvent(std::string name, std::optional<ParameterMap> parameters = std::nullopt,
                         std::optional<std::vector<std::string>> categories = std::nullopt,
                         std::optional<float> value = std::nullopt)
        : _name(std::move(name)), _value(value), _parameters(std::move(parameters)), _categories(std::move(categories))
    {
    }

    const std::string& Name() const { return _name; }
    const std::optional<float>& Value() const { return _value; }
    const std::optional<ParameterMap>& Parameters() const { return _parameters; }
    const std::optional<std::vector<std::string>>& Categories() const { return _categories; }

    // For a sender that sends the same kind of event again and again: refilled in place, the event
    // keeps the room of its name and of its parameters' texts.
    std::string& MutableName() { return _name; }
    ParameterMap& MutableParameters()
    {
        if (!_parameters) _parameters.emplace();
        return *_parameters;
    }

private:
    std::string _name;
    std::optional<float> _value;
    std::optional<ParameterMap> _parameters;
    std::optional<std::vector<std::string>> _categories;
};

} // namespace server::analytics
