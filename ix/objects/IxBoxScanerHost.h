// What the framework's box traversal asks of the host: a document's spreads and master spreads,
// the pages of a spread and their masters, the items of a spread, item kinds, stories and the
// items anchored in them. The host library fills the slot; without it nothing is walked.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;

struct IxBoxScanerHost {
    // Each list is emptied first; 0 or an error code.
    int32_t (*getSpreads)(const IxUIDRef &document, IxUIDRefList &spreads) = nullptr;
    int32_t (*getMasterSpreads)(const IxUIDRef &document, IxUIDRefList &masters) = nullptr;
    // 1 when the list is not empty.
    int32_t (*getSpreadItems)(const IxUIDRef &spread, IxUIDRefList &items, int32_t option) = nullptr;
    int32_t (*getPageCount)(const IxUIDRef &spread) = nullptr;
    void (*getPage)(IxUIDRef &page, const IxUIDRef &spread, int32_t index) = nullptr;
    // A null handle when no master is applied.
    void (*getMasterOfPage)(IxUIDRef &master, const IxUIDRef &page) = nullptr;
    int32_t (*isTextFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isInline)(const IxUIDRef &item) = nullptr;
    // 1 when the item sits inside a graphic frame.
    int32_t (*isInFrame)(const IxUIDRef &item) = nullptr;
    // The story of a text frame and its text length; 0 or an error code.
    int32_t (*getStoryOfFrame)(const IxUIDRef &frame, IxUIDRef &story, int32_t &length) = nullptr;
    // 1 when any item carrying text leads to a story.
    int32_t (*hasStory)(const IxUIDRef &item) = nullptr;
    // The items anchored in the story from first to last; 1 when the list is not empty.
    int32_t (*getInlineItems)(const IxUIDRef &story, int32_t first, int32_t last, IxUIDRefList &items,
                              int32_t option) = nullptr;
    void (*getChildItems)(const IxUIDRef &item, IxUIDRefList &children) = nullptr;
};
