#pragma once

#include "coresystems/stats/IStat.h"

#include <memory>

namespace coresystems {

class Stat;

// Feeds one layer of a stat from a source stat. The source is read whenever the linker is applied.
class StatLinker {
public:
    StatLinker(IStatPtr source, EStatValueType layer) : Stat(std::move(source)), valueType(layer) {}
    virtual ~StatLinker() = default;
    virtual void ApplyTo(coresystems::Stat& target) = 0;
    virtual void UnApplyFrom(coresystems::Stat& target) = 0;

    IStatPtr Stat;
    EStatValueType valueType;
};

// Adds a whole-number share (truncated toward zero) of the source's layer.
class RatioBasedLinker final : public StatLinker {
public:
    RatioBasedLinker(IStatPtr source, float linkRatio, EStatValueType layer)
        : StatLinker(std::move(source), layer), ratio(linkRatio)
    {
    }
    float Value() const;
    void ApplyTo(coresystems::Stat& target) override;
    void UnApplyFrom(coresystems::Stat& target) override;

    float ratio;
};

} // namespace coresystems
