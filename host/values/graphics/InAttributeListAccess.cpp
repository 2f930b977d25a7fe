#include "host/values/graphics/InAttributeListAccess.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"

int32_t InLegacyAttributeIdOf(const InLegacyAttributeId *table, int32_t count, int32_t index) {
    for (int32_t i = 0; i < count; ++i) {
        if (table[i].index == index)
            return table[i].id;
    }
    return index;
}

int32_t InReadAttributeList(IxAttributeStorage &list, ZTTagReader &reader, const InLegacyAttributeId *table,
                            int32_t count, const std::function<int32_t(int16_t)> &other) {
    int16_t version = 0;
    IxAttribute *pending = nullptr;
    return InValueReader::ReadValues(list, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 100: {
            pending = nullptr;
            int32_t kind = 0;
            // A kind that cannot be read or made drops its attribute, not the list.
            if (reader.ReadLong(kind) != 0)
                return 0;
            IxAttribute *made = nullptr;
            if (IxAttribute::CreateAttribute(kind, 0, made) != 0)
                return 0;
            if (list.GetList().Add(made) != 0) {
                delete made;
                return ZTErr::ALLOCERR;
            }
            pending = made;
            return 0;
        }
        case 101: {
            if (!pending)
                return InValueReader::kUnknownMember;
            IxAttribute *attribute = pending;
            pending = nullptr;
            const int32_t rc = reader.ReadStruct(*attribute);
            if (rc == 0 && version == 0)
                attribute->SetId(InLegacyAttributeIdOf(table, count, attribute->GetId()));
            return rc;
        }
        case 102:
            return reader.ReadShort(version);
        default:
            return other(id);
        }
    });
}

int32_t InWriteAttributeList(const IxAttributeArr &list, ZTTagWriter &writer) {
    int32_t rc = writer.WriteShort(102, IxAttributeStorage::kVersion);
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i) {
        IxAttribute &attribute = *list.GetAttribute(i);
        rc = writer.WriteLong(100, attribute.GetType());
        if (rc == 0)
            rc = writer.WriteStruct(101, attribute);
    }
    return rc;
}

void InCopyAttributeList(IxAttributeArr &to, const IxAttributeArr &from) {
    if (&to == &from)
        return;
    to.SetSize(0);
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        IxAttribute *clone = from.GetAttribute(i)->Clone();
        if (clone && to.Add(clone) != 0)
            delete clone;
    }
}

bool InAttributeListsEqual(const IxAttributeArr &a, const IxAttributeArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        if (a.GetAttribute(i)->Compare(*b.GetAttribute(i)) != 0)
            return false;
    }
    return true;
}

namespace {
// The scalar attributes' value, of the attribute class A of the kind.
template <class A, class V>
bool InGetScalarAttribute(const IxAttributeStorage &list, int32_t kind, int32_t id, V *out) {
    if (out)
        *out = V();
    const auto *attribute = InFindAttributeOfKind<A>(list, kind, id);
    if (attribute && out)
        *out = attribute->GetValue();
    return attribute != nullptr;
}

template <class A, class V> int32_t InSetScalarAttribute(IxAttributeStorage &list, int32_t kind, int32_t id, V value) {
    A *attribute = nullptr;
    const int32_t rc = InFindOrCreateAttribute(list, kind, id, attribute);
    if (attribute)
        attribute->SetValue(value);
    return rc;
}
} // namespace

bool InGetRealAttribute(const IxAttributeStorage &list, int32_t id, double *out) {
    return InGetScalarAttribute<IxAttributeDouble>(list, IxAttributeType::Double, id, out);
}

bool InGetShortAttribute(const IxAttributeStorage &list, int32_t id, int16_t *out) {
    return InGetScalarAttribute<IxAttributeShort>(list, IxAttributeType::Short, id, out);
}

bool InGetLongAttribute(const IxAttributeStorage &list, int32_t id, int32_t *out) {
    return InGetScalarAttribute<IxAttributeLong>(list, IxAttributeType::Long, id, out);
}

bool InGetPointAttribute(const IxAttributeStorage &list, int32_t id, double *x, double *y) {
    if (x)
        *x = 0.0;
    if (y)
        *y = 0.0;
    const auto *attribute = InFindAttributeOfKind<IxAttributePoint>(list, IxAttributeType::Point, id);
    if (attribute) {
        if (x)
            *x = attribute->GetX();
        if (y)
            *y = attribute->GetY();
    }
    return attribute != nullptr;
}

int32_t InSetRealAttribute(IxAttributeStorage &list, int32_t id, double value) {
    return InSetScalarAttribute<IxAttributeDouble>(list, IxAttributeType::Double, id, value);
}

int32_t InSetShortAttribute(IxAttributeStorage &list, int32_t id, int16_t value) {
    return InSetScalarAttribute<IxAttributeShort>(list, IxAttributeType::Short, id, value);
}

int32_t InSetLongAttribute(IxAttributeStorage &list, int32_t id, int32_t value) {
    return InSetScalarAttribute<IxAttributeLong>(list, IxAttributeType::Long, id, value);
}

int32_t InSetPointAttribute(IxAttributeStorage &list, int32_t id, double x, double y) {
    IxAttributePoint *attribute = nullptr;
    const int32_t rc = InFindOrCreateAttribute(list, IxAttributeType::Point, id, attribute);
    if (attribute)
        attribute->SetPoint(x, y);
    return rc;
}

int32_t InSetColorAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name, const InColorData *colorData,
                            const double *tint, const int32_t *colorReference, const int16_t *colorIndex) {
    InAttributeColor *color = nullptr;
    const int32_t rc = InFindOrCreateAttribute(list, IxAttributeType::Color, id, color);
    if (color) {
        color->SetName(name);
        if (colorData)
            color->SetColorData(*colorData);
        if (tint)
            color->SetTint(*tint);
        if (colorReference)
            color->SetColorReference(*colorReference);
        if (colorIndex)
            color->SetColorIndex(*colorIndex);
    }
    return rc;
}

int32_t InSetGradientAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name,
                               const InGradientData &gradientData) {
    InAttributeGradient *gradient = nullptr;
    const int32_t rc = InFindOrCreateAttribute(list, IxAttributeType::Gradient, id, gradient);
    if (gradient) {
        gradient->SetName(name);
        gradient->SetGradientData(gradientData);
    }
    return rc;
}

int32_t InSetIdNameAttribute(IxAttributeStorage &list, int32_t id, const ZTWString &name, int32_t number) {
    IxAttributeIdName *attribute = nullptr;
    const int32_t rc = InFindOrCreateAttribute(list, IxAttributeType::IdName, id, attribute);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetNumber(number);
    }
    return rc;
}
