/*
 * Declares a converter that takes part in writing only, while reads of the same type go to the
 * vector's own fields.
 */
#pragma once

#include "platform/json/IJsonConverter.h"

namespace kernel {

// Converts glm::vec2, writing only: {"x":x,"y":y}; reading falls back to the fields.
class Vector2Converter : public platform::json::IJsonConverter {
public:
    void WriteJson(platform::json::JsonWriter& writer, const void* value, const platform::json::TypeInfo& type,
                   platform::json::WriteContext& ctx) const override;
    void ReadJson(const platform::json::Value& json, const platform::json::TypeInfo& type, void* value,
                  platform::json::ReadContext& ctx) const override;
    bool CanConvert(const platform::json::TypeInfo& type) const override;
    // CanConvert answers the same for both directions, so this flag alone marks reading as
    // unsupported.
    bool CanRead() const override { return false; }
};

} // namespace kernel
