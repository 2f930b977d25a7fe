// The data of a model change that observers hear of lazily: the host merges the data of one subject
// and protocol into one LazyUpdate after the top-level command, or on idle, then deletes it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

class LazyNotificationData {
public:
    virtual ~LazyNotificationData() = default;
    // Takes what the other data of the same subject and protocol says; the host deletes the other.
    virtual void Merge(const LazyNotificationData &other) = 0;
};

// The host's list notification data: the changed items, each once, in the order first entered.
class ListLazyNotificationData final : public LazyNotificationData {
public:
    void ItemChanged(int64_t item) {
        if (std::find(fItems.begin(), fItems.end(), item) == fItems.end())
            fItems.push_back(item);
    }
    const std::vector<int64_t> &GetChangedItems() const { return fItems; }
    void Merge(const LazyNotificationData &other) override {
        if (auto *list = dynamic_cast<const ListLazyNotificationData *>(&other)) {
            for (int64_t item : list->fItems)
                ItemChanged(item);
        }
    }

private:
    std::vector<int64_t> fItems;
};
