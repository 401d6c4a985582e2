#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <memory>
#include <string>

namespace kernel {

class DuplicateItemException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ItemNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element's text in collection messages.
template <class T>
std::string ElementText(const T& value)
{
    return fmt::format("{}", value);
}

// Entities held by pointer are named by their address.
template <class T>
std::string ElementText(const std::shared_ptr<T>& value)
{
    return fmt::format("{}", fmt::ptr(value.get()));
}

} // namespace kernel
