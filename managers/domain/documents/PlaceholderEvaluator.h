// The texts a loaded document keeps for the placeholders of its pages: per page up to three
// texts that the server's placeholder service computes, one call per page, and the names of the
// document's departments from the database.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class Document;
class ZTUnknown;
class dokKeyObj;

class PlaceholderEvaluator {
public:
    // Which of the document's per-page text lists the evaluator fills; each presets the
    // placeholder type and field the service is asked for.
    enum class PageList {
        MarketList = 1,  // type 55, field 85
        MarketList2 = 2, // type 55, field 87
        Placeholder = 3, // type 55, field 88
    };

    // The factory is not owned.
    PlaceholderEvaluator(ZTUnknown *factory, PageList list);
    ~PlaceholderEvaluator() = default;

    // The text of one page of the document in its catalogue variant (page 0 is the document's
    // first page), from "evaluate" of the placeholder service. text is emptied first and stays
    // empty on every failure. No key, no catalogue variant or a negative page: 0 and no call; a
    // page beyond the 16 bits a page key holds is refused.
    [[nodiscard]] int32_t EvaluatePage(const dokKeyObj &document, int32_t page, ZTWString &text);

    int32_t GetPlaceholderType() const { return m_placeholderType; }
    int32_t GetPlaceholderField() const { return m_placeholderField; }

private:
    ZTUnknown *m_factory;
    int32_t m_placeholderType;
    int32_t m_placeholderField;
};

// Fills the document's per-page texts (list 1 and 2 only in the installations that use them,
// list 3 always) and its department text. The first failing call ends the work with its code;
// texts stored before it stay.
[[nodiscard]] int32_t LoadDocumentPlaceholderTexts(Document &document);
