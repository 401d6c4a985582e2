#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::engine {

class Animator;

// What a state behaviour is told about the state it runs on.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// Attached to animator controller states by type name; each animator gets its own instances.
// The animator calls them when it enters and leaves their state (exit of the old state always
// before entry of the new one).
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) { (void)animator, (void)state; }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) { (void)animator, (void)state; }
    // Puts the behaviour back exactly as its factory makes it, for an animator whose controller is set
    // again (a visual shown again): true when it did, and the animator keeps it rather than making
    // another. A behaviour that cannot promise that keeps the default and is made anew.
    virtual bool Restart() { return false; }

    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    // Behaviour types by name, for controllers read from content. Registration is explicit (from
    // the registration functions) and process-wide; registering a name again replaces it.
    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName)
    {
        Register(typeName, [] { return std::unique_ptr<AnimatorStateBehaviour>(std::make_unique<T>()); });
    }
    // An empty factory for an unknown name.
    static Factory Find(const std::string& typeName);
};

} // namespace platform::engine
