/*
 * Holds and orders the places where corrections sit in a document, and strips text for matching.
 * Copies are made by the copy constructor or by Assign; when the page items cannot be copied, the
 * constructor drops the error and Assign returns it. Compare sorts the places along their stories.
 */
#include "modules/corrections/DocCorrection.h"

#include "base/core/misc/ZTDiscard.h"
#include "platform/sys/Text.h"

DocCorrection::DocCorrection(const korKeyObj &k, int32_t objKey, int32_t objType)
    : key(k), objectKey(objKey), objectType(objType) {}

DocCorrection::DocCorrection(const DocCorrection &other)
    : ZTObject(other), key(other.key), objectKey(other.objectKey), objectType(other.objectType), story(other.story),
      textStart(other.textStart), textLength(other.textLength) {
    ZTDiscard(items.Append(other.items), "a copy short of memory keeps the page items it could copy");
}

int32_t DocCorrection::Assign(const DocCorrection &other) {
    // Without this test, assigning an entry to itself would empty items before reading them.
    if (&other == this)
        return 0;
    key = other.key;
    objectKey = other.objectKey;
    objectType = other.objectType;
    story = other.story;
    textStart = other.textStart;
    textLength = other.textLength;
    items.SetSize(0);
    return items.Append(other.items);
}

void DocCorrection::Reset() {
    items.SetSize(0);
    story = IxUIDRef();
    textStart = 0;
    textLength = 0;
}

int32_t DocCorrectionComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *x = dynamic_cast<const DocCorrection *>(a);
    const auto *y = dynamic_cast<const DocCorrection *>(b);
    // Null or foreign objects sort before a DocCorrection and equal among themselves.
    if (!x || !y)
        return x ? 1 : (y ? -1 : 0);
    if (const int32_t byStory = x->story.Compare(y->story))
        return byStory;
    if (x->textStart != y->textStart)
        return x->textStart < y->textStart ? -1 : 1;
    if (x->textLength != y->textLength)
        return x->textLength < y->textLength ? -1 : 1;
    return 0;
}

bool IsSignificantChar(char16_t unit) {
    return !psys::IsSpaceOrControlUnit(unit);
}

// Blanks go everywhere, not just at the ends: "a b" gives "ab".
ZTWString RemoveInsignificantChars(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (IsSignificantChar(text.GetAt(i)))
            out.AppendChar(text.GetAt(i));
    return out;
}
