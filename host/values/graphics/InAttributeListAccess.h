// What the graphic and the transparency attribute lists share: their stored form (version,
// then kind and attribute per entry), the mapping of old streams' small attribute indexes to
// host attribute ids, copying, comparison, and finding or making an attribute of one kind.
#pragma once

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeStorage.h"

#include <cstdint>
#include <functional>

class IxAttributeArr;
class InColorData;
class InGradientData;
class ZTWString;
class ZTTagReader;
class ZTTagWriter;

// An old stream's attribute index and the host attribute id it stands for.
struct InLegacyAttributeId {
    int32_t index;
    int32_t id;
};

// The host id of an old index, or the index itself when the table has no row for it.
int32_t InLegacyAttributeIdOf(const InLegacyAttributeId *table, int32_t count, int32_t index);

// The members of a list: 100 (kind) makes an attribute through the factory, 101 reads it,
// 102 is the version. A kind the factory refuses is skipped with its attribute. Old streams
// (no version before an attribute) hold small indexes as ids, mapped through the table. Any
// other member goes to other(id): its result, or InValueReader::kUnknownMember to skip it.
// A failure empties the list; 1 at the end.
int32_t InReadAttributeList(IxAttributeStorage &list, ZTTagReader &reader, const InLegacyAttributeId *table,
                            int32_t count, const std::function<int32_t(int16_t)> &other);
// Version 1, then kind and attribute for each entry; 0 or the first error.
int32_t InWriteAttributeList(const IxAttributeArr &list, ZTTagWriter &writer);
// Replaces the attributes by clones of the source's; one that cannot be cloned is left out.
void InCopyAttributeList(IxAttributeArr &to, const IxAttributeArr &from);
// Same count, and the attributes at equal positions compare 0.
bool InAttributeListsEqual(const IxAttributeArr &a, const IxAttributeArr &b);

// The attribute with the id, made through the factory when there is none. out is null when
// the existing attribute has another kind; the factory's or the list's code when it cannot be
// made.
template <class Attribute>
int32_t InFindOrCreateAttribute(IxAttributeStorage &list, int32_t kind, int32_t id, Attribute *&out) {
    out = nullptr;
    IxAttribute *attribute = nullptr;
    if (int32_t rc = list.FindOrCreate(kind, id, attribute))
        return rc;
    if (attribute->GetType() == kind)
        out = static_cast<Attribute *>(attribute);
    return 0;
}

// The attribute with the id when it has the kind, else null.
template <class Attribute>
const Attribute *InFindAttributeOfKind(const IxAttributeStorage &list, int32_t kind, int32_t id) {
    const IxAttribute *attribute = list.Find(id);
    return attribute && attribute->GetType() == kind ? static_cast<const Attribute *>(attribute) : nullptr;
}

// The value of the attribute with the id when it has the accessor's kind; *out is zeroed
// first (when given). True when there is one.
bool InGetRealAttribute(const IxAttributeStorage &list, int32_t id, double *out);
bool InGetShortAttribute(const IxAttributeStorage &list, int32_t id, int16_t *out);
bool InGetLongAttribute(const IxAttributeStorage &list, int32_t id, int32_t *out);
bool InGetPointAttribute(const IxAttributeStorage &list, int32_t id, double *x, double *y);
// Stores the value in the attribute with the id, made when missing; an attribute of another
// kind is left alone. 0, or the factory's code when it cannot be made.
int32_t InSetRealAttribute(IxAttributeStorage &list, int32_t id, double value);
int32_t InSetShortAttribute(IxAttributeStorage &list, int32_t id, int16_t value);
int32_t InSetLongAttribute(IxAttributeStorage &list, int32_t id, int32_t value);
int32_t InSetPointAttribute(IxAttributeStorage &list, int32_t id, double x, double y);
int32_t InSetIdNameAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name, int32_t number);
// The name and the parts given (null: left as they are) of a colour attribute.
int32_t InSetColorAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name, const InColorData *colorData,
                            const double *tint, const int32_t *colorReference, const int16_t *colorIndex);
int32_t InSetGradientAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name,
                               const InGradientData &gradientData);
