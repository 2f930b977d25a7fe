// The text focuses the selection holds, by story: the story's focus list (0x205) reads them, the
// selection's text parts put them in and take them out.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim {

class TextFocuses {
public:
    // The owner's focus from start to end in the story; an invalid story takes it out.
    static void Set(const void *owner, const UIDRef &story, int32_t start, int32_t end);
    static void Remove(const void *owner);
    // The (start, end) of every focus in the story, oldest first.
    static std::vector<std::pair<int32_t, int32_t>> Of(const IDataBase *db, UID story);
};

} // namespace hostsim
