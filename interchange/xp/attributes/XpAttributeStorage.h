// The attribute set of one owner of the XPress-style model (a box, a text style, a table, a cell,
// a grid line, a colour definition, a layer, a list or H&J definition). Stored as, for each
// attribute in list order, its kind (tag 100) and its own values as a nested structure (tag 101).
// The typed setters keep at most one attribute per id; what a stream holds is kept as read.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxAttributeArr.h"

#include <cstdint>

class IxAttribute;
class ZTTagReader;
class ZTTagWriter;
class ZTWString;

class XpAttributeStorage : public ZTStruct {
public:
    XpAttributeStorage();
    XpAttributeStorage(const XpAttributeStorage &other);
    XpAttributeStorage &operator=(const XpAttributeStorage &) = delete;
    ~XpAttributeStorage() override;

    // Deletes all own attributes, then appends a clone of each of the other's (one that cannot
    // be cloned is left out).
    void Assign(const XpAttributeStorage &other);

    // Slot 1: deletes every attribute.
    int32_t Clear() override;
    // Slot 2: no attribute.
    bool IsEmpty() const override;
    // Slot 7: a kind the factory does not know is a damaged record (0x70035); a failure clears.
    int32_t ReadValues(ZTTagReader &reader) override;
    // Slot 8.
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Same count and the attributes at the same positions compare 0: order counts.
    bool IsEqual(const XpAttributeStorage &other) const;
    bool IsNotEqual(const XpAttributeStorage &other) const { return !IsEqual(other); }
    // The difference of the counts, then the first non-zero attribute comparison.
    int32_t Compare(const XpAttributeStorage &other) const;

    IxAttributeArr &GetList() { return m_list; }
    const IxAttributeArr &GetList() const { return m_list; }

    // The first attribute with the id, whatever its kind; null when none.
    IxAttribute *Find(int32_t id) const;
    // Find, else a new attribute of the kind with the id, appended; null when it cannot be made
    // or appended.
    IxAttribute *FindOrCreate(int32_t kind, int32_t id);

    // The value goes to the attribute of the id only when it has the setter's kind; an attribute
    // of another kind under the id stays as it is. Always 0.
    int32_t SetChar(int32_t id, uint8_t value);
    int32_t SetShort(int32_t id, int16_t value);
    int32_t SetLong(int32_t id, int32_t value);
    int32_t SetDouble(int32_t id, double value);
    int32_t SetIdName(int32_t id, int32_t number, const ZTWString &name);
    int32_t SetPoint(int32_t id, double x, double y);

    // The value of the first attribute of the id when it has the getter's kind, else 0, 0.0 or
    // an empty name. Always 0.
    int32_t GetChar(int32_t id, uint8_t &value) const;
    int32_t GetShort(int32_t id, int16_t &value) const;
    int32_t GetLong(int32_t id, int32_t &value) const;
    int32_t GetDouble(int32_t id, double &value) const;
    int32_t GetName(int32_t id, ZTWString &name) const;
    int32_t GetIdName(int32_t id, int32_t &number, ZTWString &name) const;

    // Deletes every attribute with the id.
    void Remove(int32_t id);

    // Takes over the source's attributes, replacing those of the same id: ids 2001 to 2999 only
    // with flag 2, ids 1 to 1999 and 3001 to 4014 only with flag 4, never the excluded ids (a
    // list ended by 0; null for none). 0 or the error of a failed append, which stops it.
    [[nodiscard]] int32_t MergeFrom(const XpAttributeStorage &source, const int32_t *excluded, int32_t flags);

private:
    IxAttributeArr m_list;
};
