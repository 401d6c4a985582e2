/*
 * Runs the methods of the added cases one by one, between setup and tearDown, and turns whatever
 * happens into one outcome and one progress mark. The summary is then built from the kept
 * outcomes, and its failure count decides the return value.
 */
#include "devtools/ruletests/TestRunner.h"

#include <exception>

namespace devtools::ruletests {

void TestRunner::Add(std::shared_ptr<TestCase> testCase)
{
    // Dropping null here lets Run dereference every case unchecked.
    if (testCase)
        cases_.push_back(std::move(testCase));
}

bool TestRunner::Run(std::ostream& out)
{
    // A second Run reports its own results and not those of the run before.
    outcomes_.clear();
    for (const auto& testCase : cases_) {
        out << "Class: " << testCase->ClassName() << " " << std::flush;
        for (const auto& [name, method] : testCase->Methods()) {
            TestOutcome outcome;
            outcome.className = testCase->ClassName();
            outcome.methodName = name;
            char mark = '.';
            try {
                // Setup runs inside the try, so when it throws, the method is skipped and its
                // outcome holds the error. An assertion made in setup counts too, because the flag
                // is reset before it.
                testCase->ResetAsserted();
                testCase->setup();
                method();
                if (testCase->HasAsserted()) {
                    outcome.passed = true;
                } else {
                    // `passed` stays false, so a method without an assertion counts as failed and
                    // makes Run answer false.
                    outcome.error = "(warning) no assert";
                    mark = 'W';
                }
            } catch (const AssertionFailed& failure) {
                // This handler must stand before the one for std::exception, its base class, or
                // the position would be lost.
                outcome.error = failure.what();
                outcome.position = failure.Position();
                mark = 'F';
            } catch (const std::exception& e) {
                outcome.error = std::string("exception thrown : ") + e.what();
                mark = 'E';
            } catch (...) {
                outcome.error = "exception thrown : unknown exception";
                mark = 'E';
            }
            out << mark << std::flush;
            outcomes_.push_back(std::move(outcome));
            try {
                testCase->tearDown();
            } catch (...) {
                // A tear-down has nothing to report; the outcome is already kept.
            }
        }
        out << "\n";
    }

    int failed = 0;
    std::string summary;
    for (const auto& o : outcomes_) {
        if (o.passed)
            continue;
        ++failed;
        summary += "* " + o.className + "::" + o.methodName + "()\n";
        summary += "ERR: ";
        if (o.position)
            summary += o.position->file + ":" + std::to_string(o.position->line) + "(" + o.className + "." +
                o.position->method + ") - ";
        summary += o.error + "\n\n";
    }
    const int total = static_cast<int>(outcomes_.size());
    summary += "\n";
    // Without any test the line reads "OK 0 tests, 0 failed, 0 success" and Run answers true.
    summary += failed == 0 ? "OK " : "FAILED ";
    summary += std::to_string(total) + " tests, " + std::to_string(failed) + " failed, " +
        std::to_string(total - failed) + " success\n";
    out << summary << std::flush;
    return failed == 0;
}

} // namespace devtools::ruletests
