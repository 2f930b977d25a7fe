// Where one correction sits in an open document: the page items of its mark box, or the story
// range of its text mark (length above 0), as a scan finds them.
#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/korData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DocCorrection : public ZTObject {
public:
    static constexpr int32_t kClassId = 9036;

    explicit DocCorrection(const korKeyObj &key, int32_t objectKey = 0, int32_t objectType = 0);
    // A copy short of memory keeps the page items it could copy.
    DocCorrection(const DocCorrection &other);
    DocCorrection &operator=(const DocCorrection &) = delete;
    ~DocCorrection() override = default;

    // Copies every field; 0x70019 when the page items cannot be copied.
    [[nodiscard]] int32_t Assign(const DocCorrection &other);
    // Empties items, story and range; the keys stay.
    void Reset();

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DocCorrection(*this); }
    int32_t HashValue() const override { return key.HashValue(); }

    bool IsTextMark() const { return textLength > 0; }

    korKeyObj key;
    int32_t objectKey = 0;
    int32_t objectType = 0;
    IxUIDRefList items;
    IxUIDRef story;
    int32_t textStart = 0;
    int32_t textLength = 0;
};

// Story, then text start, then text length, each ascending.
class DocCorrectionComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

// False for white space and control characters, so that breaks and blanks in a document never
// keep a stored correction text from matching.
bool IsSignificantChar(char16_t unit);
ZTWString RemoveInsignificantChars(const ZTWString &text);
