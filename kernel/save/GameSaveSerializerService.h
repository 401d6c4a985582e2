#pragma once

#include "kernel/json/IJsonSystem.h"
#include "kernel/save/GamePersistentModelBase.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Log.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace kernel {

// A read of a save text: the model as far as it was filled, and whether the read reached the end.
// An incomplete read is a failed read of that copy. A complete read may still have left parts or map
// entries out (they did not fit, or the key was not known); `dropped` tells which and why.
template <class T>
struct DeserializeResult {
    std::shared_ptr<T> model;
    bool complete = false;
    std::string error;
    std::vector<platform::json::PartReport> dropped;
};

// Save model <-> JSON text through the JSON service. The JSON library's failures stop here.
template <class T>
class GameSaveSerializerService : public platform::di::IInjectable {
public:
    GameSaveSerializerService() = default;
    explicit GameSaveSerializerService(std::shared_ptr<IJsonSystem> json) : jsonSystem(std::move(json)) {}

    static platform::di::NeedList Needs() { return {platform::di::Need::Of<IJsonSystem>()}; }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override { jsonSystem = container.Resolve<IJsonSystem>(); }

    // The model's JSON text; "" (with an error line) when it cannot be written.
    std::string Serialize(const T& saveModel)
    {
        try {
            return jsonSystem->SerializeObject(saveModel);
        } catch (const std::exception&) {
            platform::engine::Log::Error("Failed to serialize save model.");
            return {};
        }
    }

    // Reads the text part by part: a part or map entry of the model that does not fit is left out with
    // an error line and the rest is read; a text that does not parse, or a base field that does not
    // read, fails the copy. Parts the text does not have at all (a save of an older model) start empty
    // with one warning.
    DeserializeResult<T> Deserialize(const std::string& serializedContent)
    {
        DeserializeResult<T> result;
        result.model = std::make_shared<T>();
        platform::json::PartReports reports;
        try {
            jsonSystem->PopulateObject(serializedContent, *result.model, &reports);
            result.complete = true;
        } catch (const std::exception& e) {
            result.error = e.what();
            platform::engine::Log::Warning(std::string("Failed to deserialize save model.\n") + e.what());
            return result;
        }
        result.dropped = std::move(reports.reports);
        for (const auto& part : result.dropped)
            platform::engine::Log::Error("#Save# Save part " + part.path + " could not be read: " + part.reason + ".");
        WarnAboutMissingParts(serializedContent);
        return result;
    }

private:
    static void WarnAboutMissingParts(const std::string& text)
    {
        platform::json::Value json;
        const platform::json::Value* cut = nullptr;
        std::string error;
        if (!platform::json::Value::ParsePrefix(text, json, cut, error) || !json.IsObject()) return;
        std::string missing;
        for (const auto& slot : platform::json::FieldsOf<T>().slots()) {
            const auto& entry = *slot.entry;
            // A value that may be absent (the version of a save from before versions) is not a part, and
            // neither is the base's timestamp (a save without one reads as the oldest copy).
            if (!entry.readable() || entry.valueType().optionalOf || json.Find(entry.key())) continue;
            if (platform::json::FieldsOf<GamePersistentModelBase>().Find(entry.key())) continue;
            missing += (missing.empty() ? "" : ", ") + entry.key();
        }
        if (!missing.empty())
            platform::engine::Log::Warning("#Save# The save has no " + missing + "; they start empty.");
    }

public:

    std::shared_ptr<IJsonSystem> jsonSystem;
};

} // namespace kernel
