#pragma once

#include "platform/json/Value.h"

#include <cstddef>
#include <vector>

namespace coresystems {

// The shared rule code's dynamic array: a list of plain JSON values, written back
// exactly as they were read.
class RuleArray {
public:
    RuleArray() = default;
    explicit RuleArray(std::vector<platform::json::Value> items) : items_(std::move(items)) {}

    std::size_t Count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const platform::json::Value& operator[](std::size_t i) const { return items_[i]; }
    platform::json::Value& operator[](std::size_t i) { return items_[i]; }
    void Add(platform::json::Value item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }

    const std::vector<platform::json::Value>& Items() const { return items_; }
    std::vector<platform::json::Value>& Items() { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const RuleArray& a, const RuleArray& b) { return a.items_ == b.items_; }

private:
    std::vector<platform::json::Value> items_;
};

} // namespace coresystems
