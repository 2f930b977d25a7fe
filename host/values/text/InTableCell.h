// One grid position of a table value: its spans (1 and 1 for a plain cell; more makes it the
// anchor of a merged area that extends right and down), its text as a story thread and its
// open list of cell attributes.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTableCell : public ZTStruct {
public:
    // The host attribute that names the cell style.
    static constexpr int32_t kStyleNameAttribute = 0xB671;

    InTableCell();
    // Attributes that cannot be cloned are left out.
    InTableCell(const InTableCell &other);
    ~InTableCell() override;
    InTableCell &operator=(const InTableCell &other);

    // Spans 1, empty text, no attributes.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // 1 row span, 2 column span, 3 the text, 4 an attribute's kind, 5 that attribute.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTableCell &other) const;
    bool operator!=(const InTableCell &other) const { return !(*this == other); }

    // Either span above 1.
    bool HasSpan() const { return rowSpan > 1 || columnSpan > 1; }

    ZTWString GetStyleName() const;
    [[nodiscard]] int32_t SetStyleName(const ZTWString &name);

    int32_t rowSpan = 1;
    int32_t columnSpan = 1;
    InStoryThread thread;
    IxAttributeArr attributes;
};
