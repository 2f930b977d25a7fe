// One row of a table value: its height in points, its kind (0 a body row; header and footer
// rows carry the host's codes) and its open list of row attributes.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/text/InTableAttributed.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTableRow : public ZTStruct, public InTableAttributed {
public:
    static constexpr double kDefaultHeight = 20.0;
    // The host attribute that carries the row height.
    static constexpr int32_t kHeightAttribute = 0xB60C;

    explicit InTableRow(double rowHeight = kDefaultHeight, int16_t kind = 0);
    // Attributes that cannot be cloned are left out.
    InTableRow(const InTableRow &other);
    ~InTableRow() override;
    InTableRow &operator=(const InTableRow &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    // 1 height, 2 kind, 3 an attribute's kind, 4 that attribute.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Every member alike, the attributes pairwise in order.
    bool Equals(const InTableRow &other) const;
    bool operator==(const InTableRow &other) const { return Equals(other); }
    bool operator!=(const InTableRow &other) const { return !Equals(other); }
    // Every member and clones of the other's attributes; the list stops at the first that cannot
    // be cloned or appended (0x70019).
    [[nodiscard]] int32_t Copy(const InTableRow &other);

    double GetHeight() const { return height; }
    // The height attribute too; the member follows only when that succeeds.
    [[nodiscard]] int32_t SetHeight(double value);
    int16_t GetRowKind() const { return rowKind; }
    void SetRowKind(int16_t kind) { rowKind = kind; }

    double height;
    int16_t rowKind;
};
