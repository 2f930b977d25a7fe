/*
 * Turns host document defaults into a tagged stream and back. ReadValues runs a loop whose switch
 * sends each value straight into a member of the owner, so tag order matters only where a colour
 * or attribute kind has to precede its value. WriteValues puts the host marker first, then the
 * plain values, then the lists and style groups; a failed section keeps the later ones from being
 * written. Both directions work on the owner through m_owner, so a tag added to one needs its
 * counterpart in the other or the value is lost on a round trip.
 */
#include "host/values/layout/IxVorgabenInStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxColor.h"
#include "platform/sys/Memory.h"

namespace ix_vorgaben_in_struct {

// A new attribute of the stored kind, or null when the kind cannot be read or made: that
// member is then left out and its value skipped.
IxAttribute *MakeStoredAttribute(ZTTagReader &reader) {
    int32_t kind = 0;
    if (reader.ReadLong(kind) != 0)
        return nullptr;
    IxAttribute *made = nullptr;
    // A refused kind becomes null and not an error code; the callers answer 0 for it, so the rest
    // of the stream is still read.
    if (IxAttribute::CreateAttribute(kind, made) != 0)
        return nullptr;
    return made;
}

// A new colour handle of the host kind appended to the list, holding the attribute; on a
// failure the attribute is deleted.
int32_t AddColor(IxColorArr &colors, IxAttribute *attribute) {
    auto *color = psys::New<IxColor>(1);
    // A failed allocation and a handle without a host implementation both end as a null impl, so
    // one branch covers them. The attribute belongs to no handle yet and is deleted separately
    // there.
    IxColorInImpl *impl = color ? IxColorInImpl::Of(*color) : nullptr;
    if (!impl) {
        psys::Delete(color);
        delete attribute;
        return ZTErr::ALLOCERR;
    }
    // From here the handle owns the attribute. When Add refuses the colour, deleting the colour
    // takes the attribute with it; a second delete of the attribute would free it twice.
    impl->SetValue(attribute);
    const int32_t rc = colors.Add(color);
    if (rc != 0)
        psys::Delete(color);
    return rc;
}

// Adds a new element and then fills it in place. The stream holds no element count: three 43 tags
// simply make three layers, in the order they are read.
template <class Arr> int32_t ReadElement(ZTTagReader &reader, Arr &list) {
    // GetAt stands inside decltype and is never run, so this also works on an empty list.
    auto *element = psys::New<std::remove_pointer_t<decltype(list.GetAt(0))>>();
    if (!element)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = list.Add(element)) {
        psys::Delete(element);
        return rc;
    }
    // The list owns the element by now, so a failed read must not delete it; it stays in the list
    // with whatever was read.
    return reader.ReadStruct(*element);
}

// Elements of a list are written even when default: each one is a member of the list.
template <class Arr> int32_t WriteElements(ZTTagWriter &writer, uint16_t tag, const Arr &list) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const int32_t rc = writer.WriteStruct(tag, *list.GetAt(i)))
            return rc;
    return 0;
}

} // namespace ix_vorgaben_in_struct

using namespace ix_vorgaben_in_struct;

int32_t IxVorgabenInStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxVorgabenInStruct::ReadValues(ZTTagReader &reader) {
    IxVorgabenInImpl &o = m_owner;
    // What the next 42 or 45 is read into; owned by its colour handle or the attribute list.
    IxAttribute *pendingColor = nullptr;
    IxAttribute *pendingAttribute = nullptr;
    // Has to come before the loop. List tags add to what is there, so an owner still holding 2
    // layers would keep them ahead of the stored ones, and members whose tags are absent would
    // keep their old values.
    InValueReader::Begin(*this);
    const int32_t rc = InValueReader::Loop(reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagOldPageLeft:
        case kTagPageLeft:
            return reader.ReadDouble(o.page.left);
        case kTagOldPageTop:
        case kTagPageTop:
            return reader.ReadDouble(o.page.top);
        case kTagOldPageRight:
        case kTagPageRight:
            return reader.ReadDouble(o.page.right);
        // The page tags break the usual edge order: 13 is the bottom and 14 the right.
        case kTagOldPageBottom:
        case kTagPageBottom:
            return reader.ReadDouble(o.page.bottom);
        case kTagOldMarginLeft:
        case kTagMargins:
            return reader.ReadDouble(o.margins.left);
        case kTagOldMarginTop:
        case kTagMargins + 1:
            return reader.ReadDouble(o.margins.top);
        case kTagOldMarginRight:
        case kTagMargins + 2:
            return reader.ReadDouble(o.margins.right);
        case kTagOldMarginBottom:
        case kTagMargins + 3:
            return reader.ReadDouble(o.margins.bottom);
        // Tag 9 and tag 35 fill the same member but differ in stored width, a byte against a
        // short, so the two cases cannot be merged.
        case kTagOldMarginOption:
            return InValueReader::ReadByte(reader, o.marginOption);
        case kTagMarginOption:
            return reader.ReadShort(o.marginOption);
        case kTagOldSetupB:
        case kTagSetupB:
            return reader.ReadLong(o.setupB);
        case kTagLandscape:
            return reader.ReadShort(o.landscape);
        case kTagSetupA:
            return reader.ReadLong(o.setupA);
        case kTagSetupC:
            return reader.ReadShort(o.setupC);
        case kTagSetupD:
            return reader.ReadLong(o.setupD);
        case kTagSetupE:
            return reader.ReadShort(o.setupE);
        // Rectangles use a base tag plus 0 to 3 for left, top, right and bottom, with their option
        // at base plus 4: 21 to 24 and 25 here, 26 to 29 and 30 for thirdRect, 31 to 34 and 35 for
        // the margins.
        case kTagSecondRect:
            return reader.ReadDouble(o.secondRect.left);
        case kTagSecondRect + 1:
            return reader.ReadDouble(o.secondRect.top);
        case kTagSecondRect + 2:
            return reader.ReadDouble(o.secondRect.right);
        case kTagSecondRect + 3:
            return reader.ReadDouble(o.secondRect.bottom);
        case kTagSecondOption:
            return reader.ReadShort(o.secondOption);
        case kTagThirdRect:
            return reader.ReadDouble(o.thirdRect.left);
        case kTagThirdRect + 1:
            return reader.ReadDouble(o.thirdRect.top);
        case kTagThirdRect + 2:
            return reader.ReadDouble(o.thirdRect.right);
        case kTagThirdRect + 3:
            return reader.ReadDouble(o.thirdRect.bottom);
        case kTagThirdOption:
            return reader.ReadShort(o.thirdOption);
        case kTagColumnCount:
            return reader.ReadLong(o.columnCount);
        case kTagColumnGutter:
            return reader.ReadDouble(o.columnGutter);
        case kTagColumnOption:
            return reader.ReadShort(o.columnOption);
        case kTagColorKind: {
            // Overwriting the pointer loses nothing: an earlier kind that had no value after it is
            // already in the colour list and stays there as it was created.
            pendingColor = MakeStoredAttribute(reader);
            if (!pendingColor)
                return 0;
            // Only a colour or a gradient can stand behind a colour handle; another kind is
            // dropped like an unknown one.
            const int32_t kind = pendingColor->GetType();
            if (kind != IxAttributeType::Color && kind != IxAttributeType::Gradient) {
                delete pendingColor;
                pendingColor = nullptr;
                return 0;
            }
            IxAttribute *attribute = pendingColor;
            // Cleared before the call because AddColor deletes the attribute when it fails. The
            // pointer is set again only once the list holds the colour, so a later 42 cannot be
            // read into a deleted object.
            pendingColor = nullptr;
            if (const int32_t added = AddColor(o.colors, attribute))
                return added;
            pendingColor = attribute;
            return 0;
        }
        case kTagColor: {
            IxAttribute *attribute = pendingColor;
            // The pointer serves one value only. In the sequence 41, 42, 42 the second 42 finds
            // null and is skipped, as is a 42 whose kind was dropped.
            pendingColor = nullptr;
            return attribute ? reader.ReadStruct(*attribute) : reader.SkipValue();
        }
        case kTagAttributeKind: {
            pendingAttribute = MakeStoredAttribute(reader);
            if (!pendingAttribute)
                return 0;
            // Unlike AddColor, AddAttribute leaves a refused attribute with the caller, so it is
            // deleted here. There is no check for particular kinds as there is for colours.
            if (const int32_t added = o.AddAttribute(pendingAttribute)) {
                delete pendingAttribute;
                pendingAttribute = nullptr;
                return added;
            }
            return 0;
        }
        case kTagAttribute: {
            IxAttribute *attribute = pendingAttribute;
            pendingAttribute = nullptr;
            return attribute ? reader.ReadStruct(*attribute) : reader.SkipValue();
        }
        case kTagLayer:
            return ReadElement(reader, o.layers);
        case kTagObjectStyle:
            return ReadElement(reader, o.objectStyles);
        case kTagTextVariable:
            return ReadElement(reader, o.textVariables);
        case kTagTableStyle:
            return ReadElement(reader, o.tableStyles);
        case kTagCellStyle:
            return ReadElement(reader, o.cellStyles);
        case kTagStyleGroup1:
        case kTagStyleGroup2:
        case kTagStyleGroup3:
            // 46, 47 and 48 are consecutive, so tag 47 gives index 47 - 46 = 1. Groups four and
            // five sit apart at 52 and 54 and need their indexes written out.
            return reader.ReadStruct(o.styleGroups[tag - kTagStyleGroup1]);
        case kTagStyleGroup4:
            return reader.ReadStruct(o.styleGroups[3]);
        case kTagStyleGroup5:
            return reader.ReadStruct(o.styleGroups[4]);
        case kTagFootnotes:
            return reader.ReadStruct(o.footnotes);
        default:
            // The marker and every unknown tag.
            return InValueReader::kUnknownMember;
        }
    });
    // What was read before a failure stays.
    if (rc != 1)
        SetError(rc);
    // 1 is the one result not recorded as an error, and it is returned unchanged, so a caller must
    // not take every nonzero answer for a failure.
    return rc;
}

int32_t IxVorgabenInStruct::WriteValues(ZTTagWriter &writer) {
    if (const int32_t rc = writer.WriteChars(kTagModel, "INDESIGN", 0)) {
        SetError(rc);
        return rc;
    }
    IxVorgabenInImpl &o = m_owner;
    InValueWriter out(writer);
    // The last argument tells whether the value differs from the member's initial value. The page
    // goes out edge by edge because its tags do not follow the left, top, right, bottom order that
    // the reader expects of a rectangle's four tags.
    out.Double(kTagPageLeft, o.page.left, o.page.left != 0.0);
    out.Double(kTagPageTop, o.page.top, o.page.top != 0.0);
    out.Double(kTagPageRight, o.page.right, o.page.right != 0.0);
    out.Double(kTagPageBottom, o.page.bottom, o.page.bottom != 0.0);
    out.Short(kTagLandscape, o.landscape, o.landscape != 0);
    // setupA, setupB and columnCount start at 1, not 0, so they are compared with 1. These
    // comparisons must stay in step with the initial values in IxVorgabenInImpl, or an omitted
    // value would be read back as a different one.
    out.Long(kTagSetupA, o.setupA, o.setupA != 1);
    out.Long(kTagSetupB, o.setupB, o.setupB != 1);
    out.Short(kTagSetupC, o.setupC, o.setupC != 0);
    out.Long(kTagSetupD, o.setupD, o.setupD != 0);
    out.Short(kTagSetupE, o.setupE, o.setupE != 0);
    out.Rect(kTagSecondRect, o.secondRect);
    out.Short(kTagSecondOption, o.secondOption, o.secondOption != 0);
    out.Rect(kTagThirdRect, o.thirdRect);
    out.Short(kTagThirdOption, o.thirdOption, o.thirdOption != 0);
    out.Rect(kTagMargins, o.margins);
    out.Short(kTagMarginOption, o.marginOption, o.marginOption != 0);
    out.Long(kTagColumnCount, o.columnCount, o.columnCount != 1);
    out.Double(kTagColumnGutter, o.columnGutter, o.columnGutter != 0.0);
    out.Short(kTagColumnOption, o.columnOption, o.columnOption != 0);
    int32_t rc = out.GetResult();
    // Leaving out a colour without a value drops both halves of its pair, so the pairing holds but
    // positions move: of three colours with an empty second one, two are read back and the third
    // becomes the second.
    for (int32_t i = 0; i < o.colors.GetCount() && rc == 0; ++i) {
        IxColorInImpl *impl = IxColorInImpl::Of(*o.colors.GetAt(i));
        // A colour without a value is not written.
        IxAttribute *value = impl ? impl->GetValue() : nullptr;
        if (!value)
            continue;
        // The kind goes first because the reader must create the right attribute before it has
        // anything to read the value into.
        rc = writer.WriteLong(kTagColorKind, value->GetType());
        if (rc == 0)
            rc = writer.WriteStruct(kTagColor, *value);
    }
    if (rc == 0)
        rc = WriteElements(writer, kTagLayer, o.layers);
    if (rc == 0) {
        InValueWriter attributes(writer);
        rc = attributes.AttributeList(kTagAttributeKind, kTagAttribute, o.attributes);
    }
    InValueWriter rest(writer);
    if (rc == 0) {
        // The five groups go out together, so 52 and 54 precede 49 to 51 in the stream. The reader
        // picks by tag and does not mind.
        rest.Struct(kTagStyleGroup1, o.styleGroups[0]);
        rest.Struct(kTagStyleGroup2, o.styleGroups[1]);
        rest.Struct(kTagStyleGroup3, o.styleGroups[2]);
        rest.Struct(kTagStyleGroup4, o.styleGroups[3]);
        rest.Struct(kTagStyleGroup5, o.styleGroups[4]);
        rc = rest.GetResult();
    }
    if (rc == 0)
        rc = WriteElements(writer, kTagObjectStyle, o.objectStyles);
    if (rc == 0)
        rc = WriteElements(writer, kTagTextVariable, o.textVariables);
    if (rc == 0)
        rc = writer.WriteStruct(kTagFootnotes, o.footnotes);
    if (rc == 0)
        rc = WriteElements(writer, kTagTableStyle, o.tableStyles);
    if (rc == 0)
        rc = WriteElements(writer, kTagCellStyle, o.cellStyles);
    SetError(rc);
    return rc;
}
