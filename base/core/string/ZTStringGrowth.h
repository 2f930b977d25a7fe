// The room a text's buffer is given: what is asked, at least the text; and when the text outgrows
// its buffer, half as much room again besides (up to the largest), so that a run of appends copies
// the text a bounded number of times in all, not once every few characters.
#pragma once

#include <cstdint>

template <class Size> Size ZTGrownCapacity(Size capacity, Size length, Size asked, Size largest) {
    Size wanted = asked > length ? asked : length;
    if (asked > capacity && length > 0) {
        const int64_t grown = static_cast<int64_t>(capacity) + static_cast<int64_t>(capacity) / 2;
        const Size bounded = static_cast<Size>(grown < static_cast<int64_t>(largest) ? grown : largest);
        if (bounded > wanted)
            wanted = bounded;
    }
    return wanted;
}
