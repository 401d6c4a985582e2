#pragma once

#include "platform/engine/Handle.h"

#include <functional>
#include <vector>

namespace game::generators {
class IGeneratorController;
}

namespace ui {

class GeneratorInfoWidget;

// Pooled cards are held by handle: a card destroyed with its scene drops out of both answers.
std::vector<GeneratorInfoWidget*> LiveGeneratorWidgets(const std::vector<platform::engine::Handle<GeneratorInfoWidget>>& widgets);
// The first live card whose generator passes `predicate`, or null.
GeneratorInfoWidget* FirstGeneratorWidget(const std::vector<platform::engine::Handle<GeneratorInfoWidget>>& widgets,
                                          const std::function<bool(const game::generators::IGeneratorController&)>& predicate);

} // namespace ui
