/*
 * Keeps one process-wide list of text ranges, at most one for each owner, in the order they were
 * last set.
 */
#include "platform/hostsim/model/text/TextFocuses.h"

#include <algorithm>

namespace hostsim {

namespace {

struct Focus {
    const void *owner = nullptr;
    const IDataBase *db = nullptr;
    UID story = kInvalidUID;
    int32_t start = 0;
    int32_t end = 0;
};

std::vector<Focus> &All() {
    static std::vector<Focus> all;
    return all;
}

} // namespace

void TextFocuses::Remove(const void *owner) {
    auto &all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [owner](const Focus &f) { return f.owner == owner; }), all.end());
}

void TextFocuses::Set(const void *owner, const UIDRef &story, int32_t start, int32_t end) {
    // Removing first keeps one entry per owner and moves a changed focus to the end. It also turns
    // a call without a valid story into a plain removal.
    Remove(owner);
    if (!story.GetDataBase() || story.GetUID() == kInvalidUID)
        return;
    All().push_back({owner, story.GetDataBase(), story.GetUID(), start, end});
}

std::vector<std::pair<int32_t, int32_t>> TextFocuses::Of(const IDataBase *db, UID story) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Focus &f : All())
        if (f.db == db && f.story == story)
            out.emplace_back(f.start, f.end);
    return out;
}

} // namespace hostsim
