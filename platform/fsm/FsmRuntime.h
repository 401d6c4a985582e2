#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmClock.h"
#include "platform/fsm/FsmGraph.h"
#include "platform/fsm/FsmVariables.h"
#include "platform/fsm/StateMachine.h"

namespace platform::engine {
class GameObject;
}

namespace platform::fsm {

// One per application: the action registry (with the built-in actions), the global variables
// and the cache of parsed graphs. Graphs live under the content folder's "fsm/" and are named
// by their path there without ".json".
class FsmRuntime {
public:
    FsmRuntime();
    ~FsmRuntime();
    FsmRuntime(const FsmRuntime&) = delete;
    FsmRuntime& operator=(const FsmRuntime&) = delete;

    // The running application's runtime (made on first use); without an application a
    // process-wide one.
    static FsmRuntime& Current();

    ActionRegistry& Actions() { return actions_; }
    VariableTable& Globals() { return globals_; }

    // Default: <content root>/fsm.
    void SetGraphFolder(std::string folder) { graphFolder_ = std::move(folder); }
    std::string GraphFolder() const;

    // Parsed once per path; null (after one logged error) when the path leaves the graph folder,
    // the file is missing, or the graph does not parse or validate.
    std::shared_ptr<const FsmGraph> LoadGraph(std::string_view path);
    // Parses and validates a graph document (not cached). `name` labels messages.
    std::shared_ptr<const FsmGraph> ParseGraph(const nlohmann::json& document, std::string name);
    // A machine of its own actions and variables; null (logged) when the graph failed.
    std::unique_ptr<StateMachine> Build(std::string_view path, platform::engine::GameObject* owner);
    std::unique_ptr<StateMachine> Build(const std::shared_ptr<const FsmGraph>& graph,
                                        platform::engine::GameObject* owner);
    void ClearCache() { cache_.clear(); }

    // The frame deltas machines update with (the application's clock unless set).
    float ScaledDelta() const;
    float UnscaledDelta() const;
    // Both at once, for machine updates.
    void Deltas(float& scaled, float& unscaled) const {
        if (clock_.Direct()) {
            scaled = clock_.time->deltaTime();
            unscaled = clock_.time->unscaledDeltaTime();
            return;
        }
        DeltasFromSource(scaled, unscaled);
    }
    const FsmClock& Clock() const { return clock_; }
    void SetDeltaSource(std::function<float()> scaled, std::function<float()> unscaled);

    static bool IsSafeGraphPath(std::string_view path);

private:
    void DeltasFromSource(float& scaled, float& unscaled) const;

    // The clock of the application this runtime belongs to (none for the process-wide one).
    FsmClock clock_;
    ActionRegistry actions_;
    VariableTable globals_;
    std::string graphFolder_;
    std::unordered_map<std::string, std::shared_ptr<const FsmGraph>> cache_;
    std::function<float()> scaledDelta_;
    std::function<float()> unscaledDelta_;
};

} // namespace platform::fsm
