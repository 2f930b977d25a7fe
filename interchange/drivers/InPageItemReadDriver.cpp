/*
 * Sends one page item to the target as a sequence of calls: header, geometry, style, text frame,
 * image, stand-off, slugs, attributes, and last its members. Empty parts are left out, but the
 * attribute bracket is sent even when it has nothing inside. Members are read recursively through
 * a nested reader, so a group's children arrive between its BeginPageItem and EndPageItem. A
 * non-zero code stops the sequence and is returned.
 */
#include "interchange/drivers/InPageItemReadDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/layout/InPageItem.h"
#include "interchange/drivers/InNestedDriver.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "platform/sys/Memory.h"

namespace in_page_item_read_driver {

// A group lies on the smallest page of its members.
int32_t PageOf(const InPageItem &item) {
    // Only an item without members uses its own page; for a group the page field is ignored.
    // Members on pages 4, 2 and 7 give 2, and nested groups are resolved first by the recursion.
    if (item.members.GetCount() == 0)
        return item.page;
    // Starts from the first member and not from 0, which would win against any positive page
    // number.
    int32_t page = PageOf(*item.members.GetAt(0));
    for (int32_t i = 1; i < item.members.GetCount(); ++i) {
        const int32_t other = PageOf(*item.members.GetAt(i));
        if (other < page)
            page = other;
    }
    return page;
}

// The item's own layer, else the first one a member has.
ZTWString LayerOf(const InPageItem &item) {
    // The search is depth first in member order, so a layer found deep inside the first member
    // wins over one set directly on the second. With no layer anywhere the result is an empty
    // string.
    if (!item.layer.IsEmpty())
        return item.layer;
    for (int32_t i = 0; i < item.members.GetCount(); ++i) {
        ZTWString layer = LayerOf(*item.members.GetAt(i));
        if (!layer.IsEmpty())
            return layer;
    }
    return ZTWString();
}

// Keeps the low 32 bits of the id: 0x100000005 becomes 5, and 0xFFFFFFFF becomes -1. Ids that
// differ only in the upper half therefore give the same number.
int32_t Low32(const IxUIDRef &ref) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ref.GetId()) & 0xFFFFFFFFu));
}

} // namespace in_page_item_read_driver

InPageItemReadDriver::InPageItemReadDriver(IInPageItemDriver *target, int32_t documentFlag)
    : InPageItemDriverForwarder(target), m_documentFlag(documentFlag) {}

InPageItemReadDriver::~InPageItemReadDriver() {
    psys::Delete(m_memberReader);
}

int32_t InPageItemReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    // Members are read with a documentFlag of 0, whatever flag this reader was given.
    return InWrapNestedDriver(m_memberReader, driver, m_target, &IInPageItemDriver::GetPageItemDriver, 0);
}

int32_t InPageItemReadDriver::ReleasePageItemDriver() {
    return InReleaseNestedDriver(m_memberReader, m_target, &IInPageItemDriver::ReleasePageItemDriver);
}

int32_t InPageItemReadDriver::SendLineImpl(const IxAttribute &attribute) {
    // The type decides which cast is valid, so a new case must name the class that really carries
    // that type. Three of the types supply a name and a number, Long only a number with an empty
    // name, and any other type sends nothing and counts as success.
    switch (attribute.GetType()) {
    case IxAttributeType::IdName: {
        const auto &a = static_cast<const IxAttributeIdName &>(attribute);
        return SetPilineimpl(a.GetName(), a.GetNumber());
    }
    case IxAttributeType::DashStroke: {
        const auto &a = static_cast<const InAttributeDashStroke &>(attribute);
        return SetPilineimpl(a.GetName(), a.GetNumber());
    }
    case IxAttributeType::StripeStroke: {
        const auto &a = static_cast<const InAttributeStripeStroke &>(attribute);
        return SetPilineimpl(a.GetName(), a.GetNumber());
    }
    case IxAttributeType::Long:
        return SetPilineimpl(ZTWString(), static_cast<const IxAttributeLong &>(attribute).GetValue());
    default:
        return 0;
    }
}

int32_t InPageItemReadDriver::SendItem(const InPageItem &item) {
    using namespace in_page_item_read_driver;
    // The order of the tests sets the priority: image 2, then members 3, then text frame 1, else
    // 0. An item with both an image and members is reported as 2, yet its members are still sent
    // below, since the later steps test the content and not the kind.
    int16_t kind = 0;
    if (!item.imageItem.IsEmpty())
        kind = 2;
    else if (item.members.GetCount() > 0)
        kind = 3;
    else if (!item.textFrame.IsEmpty())
        kind = 1;
    // Page and layer are the derived values, so a group reports its lowest member page and,
    // lacking a layer of its own, the first one found among its members.
    int32_t rc = BeginPageItem(Low32(item.ref), kind, PageOf(item), LayerOf(item));
    if (rc == 0 && !item.geometry.IsEmpty())
        rc = SetPathgeometry(item.geometry);
    if (rc == 0 && !item.objectStyleName.IsEmpty())
        rc = SetObjectstyle(item.objectStyleName);
    if (rc == 0 && !item.textFrame.IsEmpty()) {
        const InTextFrame &frame = item.textFrame;
        // Columns and inset are valid only inside this bracket, so EndTextFrame comes after both.
        // An error in between skips it.
        rc = BeginTextFrame(Low32(frame.GetFrameRef()), frame.firstLineOffsetMethod, frame.minFirstLineOffset,
                            frame.verticalJustification, frame.maxVerticalJustificationSpacing, frame.ignoreTextWrap);
        if (rc == 0 && !frame.columns.IsEmpty())
            rc = SetCollumns(frame.columns.columnCount, frame.columns.gutterWidth, frame.columns.fixedColumnWidth,
                             frame.columns.columnWidth);
        if (rc == 0 && !frame.inset.IsEmpty())
            rc = SetTextinset(frame.inset.inset, frame.inset.sides);
        if (rc == 0)
            rc = EndTextFrame();
    }
    if (rc == 0 && !item.imageItem.IsEmpty()) {
        const InImageItem &image = item.imageItem;
        rc = BeginImageItem(image.GetFilePath(), image.GetBounds());
        if (rc == 0 && !image.GetImageMatrix().IsEmpty())
            rc = SetMatrix(image.GetImageMatrix());
        if (rc == 0 && !image.GetClipPath().IsEmpty())
            rc = SetImageclippath(image.GetClipPath());
        if (rc == 0 && !image.GetClipSettings().IsEmpty()) {
            const InClipSettings &clip = image.GetClipSettings();
            rc = SetImageclipsettings(clip.clipType, clip.tolerance, clip.inset, clip.threshold, clip.invert,
                                      clip.highResolution, clip.allowHoles, clip.restrictToFrame, clip.alphaIndex,
                                      clip.embeddedPathIndex);
        }
        // Graphic attributes of the image go out before EndImageItem; those of the item itself
        // follow later in the page-item attribute bracket, which keeps the two sets apart.
        if (rc == 0)
            rc = SendImageAttributes(image.GetGraphicAttributes());
        // The image's own stroke weight travels inside the image, apart from the frame's.
        if (const IxAttribute *weight = image.GetGraphicAttributes().FindAttribute(0x6E65); rc == 0 && weight)
            rc = SendGraphic6E65(*weight);
        if (rc == 0)
            rc = EndImageItem();
    }
    if (rc == 0 && !item.standOff.IsEmpty()) {
        rc = BeginStandOff(item.standOff.mode, item.standOff.form, item.standOff.offsets);
        if (rc == 0 && !item.standOff.contour.IsEmpty())
            rc = SetStandoffpath(item.standOff.contour);
        if (rc == 0)
            rc = EndStandOff();
    }
    for (int32_t i = 0; rc == 0 && i < item.GetSlugCount(); ++i) {
        // Each slug gets a fresh container holding a copy of the stored bytes. Read has to succeed
        // on that copy before the slug is sent, and a failing slug ends the whole item.
        IxStorageData slug(0);
        slug.GetBuffer().Assign(*item.GetSlugAt(i));
        if ((rc = slug.Read()) == 0)
            rc = SetSlug(slug);
    }
    if (rc == 0)
        rc = BeginPageItemAttr();
    if (rc == 0)
        rc = SendGraphicAttributes(item.attributes);
    // Transparency attributes share the bracket with the graphic attributes and come after them,
    // one call per attribute in list order.
    const IxAttributeArr &effects = item.transparencyAttributes.GetList();
    for (int32_t i = 0; rc == 0 && i < effects.GetCount(); ++i)
        rc = SendEffectAttribute(*effects.GetAttribute(i));
    if (rc == 0)
        rc = EndPageItemAttr();
    for (int32_t i = 0; rc == 0 && i < item.members.GetCount(); ++i) {
        IInPageItemDriver *nested = nullptr;
        if ((rc = GetPageItemDriver(nested)) != 0 || !nested)
            continue;
        // The nested reader runs the full ReadPageItem, so each member is wrapped in its own
        // BeginDocument and EndDocument calls on the nested driver.
        rc = m_memberReader->ReadPageItem(*item.members.GetAt(i));
        // Released even if the member failed, with the member's error kept in preference to the
        // release's.
        const int32_t released = ReleasePageItemDriver();
        if (rc == 0)
            rc = released;
    }
    if (rc == 0)
        rc = EndPageItem();
    return rc;
}

int32_t InPageItemReadDriver::ReadPageItem(const InPageItem &item) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0)
        rc = SendItem(item);
    // Closes the document even when SendItem stopped halfway and left the page item without its
    // end call; the earlier error is what the caller sees.
    const int32_t ended = EndDocument(m_documentFlag);
    return rc ? rc : ended;
}
