#pragma once

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Log.h"

#include <exception>
#include <memory>
#include <string>

namespace kernel {

// A read of a save text: the model as far as it was filled, and whether the read reached the end.
// An incomplete read is a failed read of that copy.
template <class T>
struct DeserializeResult {
    std::shared_ptr<T> model;
    bool complete = false;
    std::string error;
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

    DeserializeResult<T> Deserialize(const std::string& serializedContent)
    {
        DeserializeResult<T> result;
        result.model = std::make_shared<T>();
        try {
            jsonSystem->PopulateObject(serializedContent, *result.model);
            result.complete = true;
        } catch (const std::exception& e) {
            result.error = e.what();
            platform::engine::Log::Warning(std::string("Failed to deserialize save model.\n") + e.what());
        }
        return result;
    }

    std::shared_ptr<IJsonSystem> jsonSystem;
};

} // namespace kernel
