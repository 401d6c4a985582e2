/*
 * Moves one layer of a target stat by a truncated share of the source's same layer: 7 at ratio 0.5
 * gives 3, and a null source gives 0.
 */
#include "coresystems/stats/StatLinker.h"

#include "coresystems/stats/Stat.h"

#include <cmath>

namespace coresystems {

float RatioBasedLinker::Value() const
{
    const float product = (Stat ? Stat->GetValue(valueType) : 0.0f) * ratio;
    return std::trunc(product);
}

void RatioBasedLinker::ApplyTo(coresystems::Stat& target)
{
    target.SetLayerValue(valueType, target.GetValue(valueType) + Value());
}

void RatioBasedLinker::UnApplyFrom(coresystems::Stat& target)
{
    target.SetLayerValue(valueType, target.GetValue(valueType) - Value());
}

} // namespace coresystems
