/*
 * Reads and writes the tagged record of a document's defaults, working directly on the owner's
 * members through its accessors. Each rectangle edge is a member of its own, while attributes,
 * colours, presets and layers are nested records. A colour takes two members, first its kind and
 * then its content, and the reader carries the attribute from one to the other. The margins-equal
 * flag is not written; reading works it out from the margins.
 */
#include "interchange/xp/objects/IxVorgabenXpStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/objects/IxVorgabenXpImpl.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "interchange/xp/styles/IxColorXpImpl.h"
#include "interchange/xp/styles/XpAttributeColor.h"
#include "platform/sys/Memory.h"

namespace ix_vorgaben_xp_struct {

// The kind of the colour attribute a colour handle holds.
constexpr int32_t kColorKind = 19;

// Null when the handle's implementation is not an XPress-style colour, so callers test the result.
IxColorXpImpl *ImplOf(const IxColor &color) {
    return AsXpImpl<IxColorXpImpl>(color.GetImpl());
}

// A new colour handle of the model's kind appended to the list, holding the attribute; on a
// failure the attribute is deleted.
int32_t AddColor(IxColorArr &colors, XpAttributeColor *attribute) {
    auto *color = psys::New<IxColor>(2);
    IxColorXpImpl *impl = color ? ImplOf(*color) : nullptr;
    if (!impl) {
        psys::Delete(color);
        delete attribute;
        return ZTErr::ALLOCERR;
    }
    // From here on the attribute belongs to the handle's implementation. If Add fails, deleting
    // the handle is enough; deleting the attribute as well would free it twice.
    impl->SetColor(attribute);
    const int32_t rc = colors.Add(color);
    if (rc != 0)
        psys::Delete(color);
    return rc;
}

} // namespace ix_vorgaben_xp_struct

using namespace ix_vorgaben_xp_struct;

// Empties the owner itself, not just this view of it: rectangles, attributes and all lists.
int32_t IxVorgabenXpStruct::Clear() {
    return m_owner.Clear();
}

// Members are handled by tag as they arrive, so the edges of a rectangle may come in any order.
// Only the colour members depend on their order.
int32_t IxVorgabenXpStruct::ReadValues(ZTTagReader &reader) {
    ZTRealRect &page = m_owner.GetPage();
    ZTRealRect &margins = m_owner.GetMargins();
    // The colour attribute that the next 11 is read into; owned by its colour handle.
    XpAttributeColor *pending = nullptr;
    const int32_t rc = XpRecordReader::ReadMembersKeeping(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagPageLeft:
            return reader.ReadDouble(page.left);
        case kTagPageTop:
            return reader.ReadDouble(page.top);
        case kTagPageBottom:
            return reader.ReadDouble(page.bottom);
        case kTagPageRight:
            return reader.ReadDouble(page.right);
        case kTagMarginLeft:
            return reader.ReadDouble(margins.left);
        case kTagMarginTop:
            return reader.ReadDouble(margins.top);
        case kTagMarginRight:
            return reader.ReadDouble(margins.right);
        case kTagMarginBottom:
            return reader.ReadDouble(margins.bottom);
        case kTagAttributes:
            return reader.ReadStruct(m_owner.GetAttributes());
        case kTagColorKind: {
            // Forgets an earlier colour whose content never came. Otherwise, if this kind is
            // dropped, its content would be read into that earlier colour.
            pending = nullptr;
            int32_t kind = 0;
            // A kind that cannot be read or made drops the colour: its 11 is skipped.
            if (reader.ReadLong(kind) != 0)
                return 0;
            IxAttribute *made = nullptr;
            if (IxAttribute::CreateAttribute(kind, made) != 0 || !made)
                return 0;
            // Only a colour attribute can stand behind a colour handle.
            if (made->GetType() != kColorKind) {
                delete made;
                return 0;
            }
            auto *attribute = static_cast<XpAttributeColor *>(made);
            // Unlike an unusable kind, a failure to add the colour is returned to the record
            // reader as an error. The attribute is gone by then, so pending stays null.
            if (const int32_t added = AddColor(m_owner.GetColors(), attribute))
                return added;
            // The handle in the owner's list keeps the attribute alive, so this is only a borrowed
            // pointer.
            pending = attribute;
            return 0;
        }
        case kTagColor: {
            // Content without a usable kind before it is skipped. Since pending is cleared on use,
            // kind, content, content fills one colour and skips the second content.
            if (!pending)
                return reader.SkipValue();
            XpAttributeColor *attribute = pending;
            pending = nullptr;
            return reader.ReadStruct(*attribute);
        }
        case kTagHandJ:
            return XpRecordReader::ReadItem<XpHandJ>(reader, m_owner.GetHandJs());
        case kTagLandF:
            return XpRecordReader::ReadItem<XpLandF>(reader, m_owner.GetLandFs());
        case kTagListDef:
            return XpRecordReader::ReadItem<XpListDef>(reader, m_owner.GetListDefs());
        case kTagLayer:
            return XpRecordReader::ReadItem<XpLayer>(reader, m_owner.GetLayers());
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
    // The flag is set only after a result of 1; with any other result it keeps its earlier value.
    // Margins of 36, 36, 36 and 36 give 1, while 36, 36, 36 and 40 give 0. The comparison is
    // exact.
    if (rc == 1) {
        const bool equal = margins.top == margins.left && margins.top == margins.right && margins.top == margins.bottom;
        m_owner.SetMarginsEqual(equal ? 1 : 0);
    }
    return rc;
}

// The model name goes out first, and a failure there ends the call before any other member is
// written. The results of the later writes are not looked at one by one; Finish supplies the value
// returned.
int32_t IxVorgabenXpStruct::WriteValues(ZTTagWriter &writer) {
    const int32_t rc = writer.WriteChars(kTagModel, "XPRESS", 0);
    if (rc != 0) {
        SetError(rc);
        return rc;
    }
    const ZTRealRect &page = m_owner.GetPage();
    const ZTRealRect &margins = m_owner.GetMargins();
    XpRecordWriter out(writer);
    out.Double(kTagPageLeft, page.left);
    out.Double(kTagPageTop, page.top);
    out.Double(kTagPageRight, page.right);
    out.Double(kTagPageBottom, page.bottom);
    out.Double(kTagMarginLeft, margins.left);
    out.Double(kTagMarginTop, margins.top);
    out.Double(kTagMarginRight, margins.right);
    out.Double(kTagMarginBottom, margins.bottom);
    out.Struct(kTagAttributes, m_owner.GetAttributes());
    IxColorArr &colors = m_owner.GetColors();
    for (int32_t i = 0; i < colors.GetCount(); ++i) {
        IxColorXpImpl *impl = ImplOf(*colors.GetAt(i));
        // A colour without an attribute is not written.
        auto *attribute = impl ? const_cast<XpAttributeColor *>(impl->GetColor()) : nullptr;
        if (!attribute)
            continue;
        // The kind must come directly before the content, because the reader creates the attribute
        // from the kind and then fills it. Two colours go out as kind, content, kind, content.
        out.Long(kTagColorKind, attribute->GetType());
        out.Struct(kTagColor, *attribute);
    }
    XpHandJArr &handJs = m_owner.GetHandJs();
    for (int32_t i = 0; i < handJs.GetCount(); ++i)
        out.Struct(kTagHandJ, *handJs.GetItem(i));
    XpLandFArr &landFs = m_owner.GetLandFs();
    for (int32_t i = 0; i < landFs.GetCount(); ++i)
        out.Struct(kTagLandF, *landFs.GetItem(i));
    XpListDefArr &listDefs = m_owner.GetListDefs();
    for (int32_t i = 0; i < listDefs.GetCount(); ++i)
        out.Struct(kTagListDef, *listDefs.GetItem(i));
    // Layers go out in list order, which is also their index order for GetLayer and the keys of
    // GetLayerNames.
    XpLayerArr &layers = m_owner.GetLayers();
    for (int32_t i = 0; i < layers.GetCount(); ++i)
        out.Struct(kTagLayer, *layers.GetItem(i));
    return out.Finish(*this);
}
