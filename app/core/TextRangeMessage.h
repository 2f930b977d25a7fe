// The payload of a changed text selection: the text frame, the story, the selection's start and
// end and the story's length, in this order.
#pragma once

#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class TextRangeMessage : public IxStorageData {
public:
    explicit TextRangeMessage(int32_t type) : IxStorageData(type) {}
    TextRangeMessage(int32_t type, const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                     int32_t length)
        : IxStorageData(type), m_frame(frame), m_story(story), m_start(start), m_end(end), m_length(length) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    IxUIDRef m_frame;
    IxUIDRef m_story;
    int32_t m_start = 0;
    int32_t m_end = 0;
    int32_t m_length = 0;
};
