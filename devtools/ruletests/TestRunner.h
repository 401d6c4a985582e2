#pragma once

#include "devtools/ruletests/TestCase.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace devtools::ruletests {

// The outcome of one test method. A failure that is not an assertion has no position.
struct TestOutcome {
    std::string className;
    std::string methodName;
    bool passed = false;
    std::string error;
    std::optional<AssertPosition> position;
};

// Runs every added test case, printing a progress mark per method and then the summary.
class TestRunner {
public:
    void Add(std::shared_ptr<TestCase> testCase);
    // Answers whether every test passed.
    bool Run(std::ostream& out);
    const std::vector<TestOutcome>& Outcomes() const { return outcomes_; }

private:
    std::vector<std::shared_ptr<TestCase>> cases_;
    std::vector<TestOutcome> outcomes_;
};

} // namespace devtools::ruletests
