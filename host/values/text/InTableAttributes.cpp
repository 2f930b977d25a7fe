#include "host/values/text/InTableAttributes.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"

#include <new>

namespace InTableAttributesImpl {
// The attribute with the id when it is of class A (kind), a new appended one when there is
// none, or null (rc 0) when the id holds another class.
template <class A> int32_t FindOrMake(IxAttributeArr &list, int32_t id, int32_t kind, A *&out) {
    out = nullptr;
    if (IxAttribute *found = InTableAttributes::Find(list, id)) {
        if (found->GetType() == kind)
            out = static_cast<A *>(found);
        return 0;
    }
    A *made = new (std::nothrow) A(id);
    if (!made)
        return ZTErr::ALLOCERR;
    if (int32_t rc = list.Add(made)) {
        delete made;
        return rc;
    }
    out = made;
    return 0;
}
} // namespace InTableAttributesImpl

int32_t InTableAttributes::Reader::ReadKind(ZTTagReader &reader) {
    m_pending = nullptr;
    int32_t kind = 0;
    if (reader.ReadLong(kind) != 0)
        return 0;
    IxAttribute *attribute = nullptr;
    if (IxAttribute::CreateAttribute(kind, attribute) != 0 || !attribute)
        return 0;
    if (int32_t rc = m_list.Add(attribute)) {
        delete attribute;
        return rc;
    }
    m_pending = attribute;
    return 0;
}

int32_t InTableAttributes::Reader::ReadAttribute(ZTTagReader &reader) {
    IxAttribute *pending = m_pending;
    m_pending = nullptr;
    return pending ? reader.ReadStruct(*pending) : reader.SkipValue();
}

int32_t InTableAttributes::Write(const IxAttributeArr &list, ZTTagWriter &writer, uint16_t kindId, uint16_t valueId) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        if (int32_t rc = writer.WriteLong(kindId, attribute->GetType()))
            return rc;
        if (int32_t rc = writer.WriteStruct(valueId, *attribute))
            return rc;
    }
    return 0;
}

int32_t InTableAttributes::Copy(IxAttributeArr &to, const IxAttributeArr &from) {
    if (&to == &from)
        return 0;
    to.SetSize(0);
    return CloneAttributeList(from, to);
}

bool InTableAttributes::Equal(const IxAttributeArr &a, const IxAttributeArr &b) {
    return SameAttributesInOrder(a, b);
}

IxAttribute *InTableAttributes::Find(const IxAttributeArr &list, int32_t id) {
    return FindAttributeById(list, id);
}

int32_t InTableAttributes::SetShort(IxAttributeArr &list, int32_t id, int16_t value) {
    IxAttributeShort *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Short, attribute);
    if (attribute)
        attribute->SetValue(value);
    return rc;
}

int32_t InTableAttributes::SetLong(IxAttributeArr &list, int32_t id, int32_t value) {
    IxAttributeLong *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Long, attribute);
    if (attribute)
        attribute->SetValue(value);
    return rc;
}

int32_t InTableAttributes::SetReal(IxAttributeArr &list, int32_t id, double value) {
    IxAttributeDouble *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Double, attribute);
    if (attribute)
        attribute->SetValue(value);
    return rc;
}

int32_t InTableAttributes::SetColor(IxAttributeArr &list, int32_t id, const ZTWString &name, const InColorData &color) {
    InAttributeColor *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Color, attribute);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetColorData(color);
    }
    return rc;
}

int32_t InTableAttributes::SetTintColor(IxAttributeArr &list, int32_t id, const ZTWString &name, double tint) {
    InAttributeColor *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Color, attribute);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetTint(tint);
    }
    return rc;
}

int32_t InTableAttributes::SetGradient(IxAttributeArr &list, int32_t id, const ZTWString &name,
                                       const InGradientData &gradient) {
    InAttributeGradient *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::Gradient, attribute);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetGradientData(gradient);
    }
    return rc;
}

int32_t InTableAttributes::SetName(IxAttributeArr &list, int32_t id, const ZTWString &name, int32_t number) {
    IxAttributeIdName *attribute = nullptr;
    int32_t rc = InTableAttributesImpl::FindOrMake(list, id, IxAttributeType::IdName, attribute);
    if (attribute) {
        attribute->SetName(name);
        attribute->SetNumber(number);
    }
    return rc;
}
