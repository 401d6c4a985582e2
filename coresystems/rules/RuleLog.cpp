/*
 * Passes rule error lines to the installed sink, or to standard error while the sink is empty.
 */
#include "coresystems/rules/RuleLog.h"

#include <cstdio>
#include <utility>

namespace ornavik {
namespace {
RuleLogSink& Sink()
{
    // Built on first use, so static initialisers elsewhere can already log.
    static RuleLogSink sink;
    return sink;
}
} // namespace

void SetRuleLogSink(RuleLogSink sink)
{
    Sink() = std::move(sink);
}

void RuleLogError(const std::string& line)
{
    if (auto& sink = Sink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace ornavik
