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

    // Attributes at a text position and the runs of a text frame.
    int32_t (*getFontSize)(const IxUIDRef &story, int32_t position, double &size) = nullptr;
    int32_t (*setFontSize)(const IxUIDRef &story, int32_t start, int32_t length, double size) = nullptr;
    int32_t (*getCharScale)(const IxUIDRef &story, int32_t position, double &scale, int32_t horizontal) = nullptr;
    int32_t (*setCharScale)(const IxUIDRef &story, int32_t start, int32_t length, double scale,
                            int32_t horizontal) = nullptr;
    int32_t (*getTracking)(const IxUIDRef &story, int32_t position, int32_t length, double &tracking) = nullptr;
    int32_t (*setTracking)(const IxUIDRef &story, int32_t start, int32_t length, double tracking) = nullptr;
    int32_t (*getParagraphAlignment)(const IxUIDRef &story, int32_t position, int16_t &alignment) = nullptr;
    int32_t (*getFontStyle)(const IxUIDRef &story, int32_t position, ZTWString &family, int16_t &flags) = nullptr;
    int32_t (*countAttributeRuns)(const IxUIDRef &frame) = nullptr;
    int32_t (*getAttributeRunRange)(const IxUIDRef &frame, int32_t run, int32_t &start, int32_t &end) = nullptr;

    // Setting the text selection and the caret in a table's text.
    int32_t (*setTextSelection)(const IxUIDRef &story, int32_t start, int32_t end) = nullptr;
    int32_t (*placeCaretInTable)(const IxUIDRef &table, int32_t offset) = nullptr;

    // The frames before and after one in its thread; a null handle at either end.
    void (*getPreviousFrame)(IxUIDRef &previous, const IxUIDRef &frame) = nullptr;
    void (*getNextFrame)(IxUIDRef &next, const IxUIDRef &frame) = nullptr;

    // Threads linked and cut, and the stories of frames, behind the text algorithms.
    int32_t (*linkFrames)(const IxUIDRef &first, const IxUIDRef &second) = nullptr;
    int32_t (*unlinkFrame)(const IxUIDRef &frame) = nullptr;
    int32_t (*getStoryOfFrame)(const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                               int32_t &textLength) = nullptr;
    int32_t (*getStoryOfFrameEx)(const IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end,
                                 int32_t &textLength) = nullptr;
};
