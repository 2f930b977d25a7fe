// The host's lazy notification data of a list of changed items.
#pragma once

#include "platform/hostsim/sdk/LazyNotificationData.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
