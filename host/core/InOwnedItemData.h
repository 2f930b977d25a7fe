// One owned item of a story's text as the story reader sorts them: where it sits, what it is
// and how many characters of the text it takes.
#pragma once

#include <cstdint>

struct InOwnedItemData {
    int32_t position = 0;
    int32_t uid = 0;
    int32_t cls = 0;
    int32_t charCount = 0;
};
