#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::engine {

// A small multicast callback list. Handlers run in the order added. Adding or removing handlers
// while the event is being invoked is safe: a removed handler is not called again (and is kept
// alive until the outermost Invoke returns, so it may remove itself), an added one first runs on
// the next Invoke. Invoking never allocates.
template <class... Args>
class Event {
public:
    using Id = uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Add(Handler fn)
    {
        const Id id = ++lastId_;
        entries_.push_back(Entry{id, true, std::make_unique<Handler>(std::move(fn))});
        return id;
    }

    // Removes a handler; an unknown or already removed id is ignored.
    bool Remove(Id id)
    {
        for (auto& e : entries_) {
            if (e.id == id && e.alive) {
                e.alive = false;
                if (depth_ == 0) Compact();
                else needsCompact_ = true;
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args)
    {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].alive) {
                Handler* fn = entries_[i].fn.get();
                (*fn)(args...);
            }
        }
        if (--depth_ == 0 && needsCompact_) Compact();
    }

    size_t Count() const
    {
        size_t n = 0;
        for (auto& e : entries_) n += e.alive ? 1 : 0;
        return n;
    }

    void Clear()
    {
        for (auto& e : entries_) e.alive = false;
        if (depth_ == 0) Compact();
        else needsCompact_ = true;
    }

private:
    struct Entry {
        Id id;
        bool alive;
        std::unique_ptr<Handler> fn;
    };

    void Compact()
    {
        needsCompact_ = false;
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }

    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool needsCompact_ = false;
};

} // namespace platform::engine
