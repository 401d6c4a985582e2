#pragma once

#include <stdexcept>
#include <string>

namespace platform::di {

// A resolve that could not be answered. The text names the contract, the id and the consumer.
class ResolveError : public std::runtime_error {
public:
    ResolveError(std::string contract, std::string id, std::string consumer, std::string detail = {});

    const std::string& contract() const { return _contract; }
    const std::string& id() const { return _id; }
    const std::string& consumer() const { return _consumer; }

    static std::string Describe(const std::string& contract, const std::string& id, const std::string& consumer,
                                const std::string& detail);

private:
    std::string _contract;
    std::string _id;
    std::string _consumer;
};

} // namespace platform::di
