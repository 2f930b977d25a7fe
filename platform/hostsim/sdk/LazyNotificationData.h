// The data of a model change that observers hear of lazily: the host merges the data of one subject
// and protocol into one LazyUpdate after the top-level command, or on idle, then deletes it.
#pragma once

#include <cstdint>

class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;
    // Takes what the other data of the same subject and protocol says; the host deletes the other.
    virtual void Merge(const LazyNotificationData &other) = 0;
};
