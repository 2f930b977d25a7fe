// One column of a table value: its width in points and its open list of column attributes.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/text/InTableAttributed.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTableCol : public ZTStruct, public InTableAttributed {
public:
    static constexpr double kDefaultWidth = 20.0;
    // The host attribute that carries the column width.
    static constexpr int32_t kWidthAttribute = 0xB60D;

    explicit InTableCol(double columnWidth = kDefaultWidth);
    // Attributes that cannot be cloned are left out.
    InTableCol(const InTableCol &other);
    ~InTableCol() override;
    InTableCol &operator=(const InTableCol &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    // 1 width, 2 an attribute's kind, 3 that attribute.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Every member alike, the attributes pairwise in order.
    bool Equals(const InTableCol &other) const;
    bool operator==(const InTableCol &other) const { return Equals(other); }
    bool operator!=(const InTableCol &other) const { return !Equals(other); }
    // Every member and clones of the other's attributes; the list stops at the first that cannot
    // be cloned or appended (0x70019).
    [[nodiscard]] int32_t Copy(const InTableCol &other);

    double GetWidth() const { return width; }
    // The width attribute too; the member follows only when that succeeds.
    [[nodiscard]] int32_t SetWidth(double value);

    double width;
};
