// What the framework's story text calls ask of the host. The host library fills the slot with its
// text functions; without them there is no text to read.
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTWString;

struct IxTextUtilsHost {
    int32_t (*getStyleNamesAt)(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                               ZTWString &characterStyle, ZTWString &paragraphStyle) = nullptr;
    // The user's text selection.
    int32_t (*getTextSelection)(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                int32_t &length) = nullptr;
    int32_t (*getSelectedRange)(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length,
                                int32_t &count) = nullptr;

    // The font family and face flags at a text position.
    int32_t (*getFontStyle)(const IxUIDRef &story, int32_t position, ZTWString &family, int16_t &flags) = nullptr;

    // Setting the text selection and the caret in a table's text.
    int32_t (*setTextSelection)(const IxUIDRef &story, int32_t start, int32_t end) = nullptr;
    int32_t (*placeCaretInTable)(const IxUIDRef &table, int32_t offset) = nullptr;
    // The host's current text attributes over a range (an empty range: at that position).
    int32_t (*applyRangeAttributes)(const IxUIDRef &story, int32_t start, int32_t length) = nullptr;
    // The text under the mouse: its frame, story and caret position; false when there is none.
    bool (*getTextAtCursor)(IxUIDRef &frame, IxUIDRef &story, int32_t &position) = nullptr;

    // The frames before and after one in its thread; a null handle at either end.
    void (*getPreviousFrame)(IxUIDRef &previous, const IxUIDRef &frame) = nullptr;
    void (*getNextFrame)(IxUIDRef &next, const IxUIDRef &frame) = nullptr;

    // The stories of frames, behind the text algorithms.
    int32_t (*getStoryOfFrame)(const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                               int32_t &textLength) = nullptr;
    int32_t (*getStoryOfFrameEx)(const IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end,
                                 int32_t &textLength) = nullptr;
};
