#pragma once

#include <functional>
#include <string>

namespace ornavik {

// The rule code's only way out to a log. Its owner sets the sink once at start, before any thread runs
// rules; until then lines go to standard error. The rules never include the engine logger.
using RuleLogSink = std::function<void(const std::string& line)>;

void SetRuleLogSink(RuleLogSink sink);
void RuleLogError(const std::string& line);

} // namespace ornavik
