// One grid position of a table value: its spans (1 and 1 for a plain cell; more makes it the
// anchor of a merged area that extends right and down), its text as a story thread and its
// open list of cell attributes.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTableAttributed.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTableCell : public ZTStruct, public InTableAttributed {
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

    // Every member alike, the attributes pairwise in order.
    bool Equals(const InTableCell &other) const;
    bool operator==(const InTableCell &other) const { return Equals(other); }
    bool operator!=(const InTableCell &other) const { return !Equals(other); }
    // Every member and clones of the other's attributes; the list stops at the first that cannot
    // be cloned or appended (0x70019).
    [[nodiscard]] int32_t Copy(const InTableCell &other);

    // Either span above 1.
    bool HasSpan() const { return rowSpan > 1 || columnSpan > 1; }

    // The name of the cell style attribute, empty without it.
    ZTWString GetCellStyleName() const;
    // The cell style attribute with the name and 0.
    [[nodiscard]] int32_t SetCellStyleName(const ZTWString &name);
    [[nodiscard]] int32_t SetIdNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
        return InTableAttributes::SetName(attributes, id, name, number);
    }

    int32_t rowSpan = 1;
    int32_t columnSpan = 1;
    InStoryThread thread;
};
