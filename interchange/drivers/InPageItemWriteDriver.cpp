#include "interchange/drivers/InPageItemWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

#include <new>

namespace in_page_item_write_driver {

// The stored attribute of the id when it is of class A (null when it is of another class), or
// a new one appended to the storage; 0 or the storage's error.
template <class A> int32_t Obtain(InAttributeList &storage, int32_t type, int32_t id, A *&out) {
    out = nullptr;
    if (IxAttribute *found = storage.FindAttribute(id)) {
        if (found->GetType() == type)
            out = static_cast<A *>(found);
        return 0;
    }
    A *made = new (std::nothrow) A(id);
    if (!made)
        return ZTErr::ALLOCERR;
    if (int32_t rc = storage.GetList().Add(made)) {
        delete made;
        return rc;
    }
    out = made;
    return 0;
}

// The stored attribute of the id of class A, made when missing, set through set; no storage, or
// an attribute of another class, takes nothing. 0 or the storage's error.
template <class A, class Set> int32_t Put(InAttributeList *storage, int32_t type, int32_t id, Set set) {
    A *attribute = nullptr;
    const int32_t rc = storage ? Obtain(*storage, type, id, attribute) : 0;
    if (attribute)
        set(*attribute);
    return rc;
}

void SetPageEverywhere(InPageItem &item, int32_t page) {
    item.page = page;
    for (int32_t i = 0; i < item.members.GetCount(); ++i)
        SetPageEverywhere(*item.members.GetAt(i), page);
}

} // namespace in_page_item_write_driver

using in_page_item_write_driver::Obtain;
using in_page_item_write_driver::Put;

InPageItemWriteDriver::InPageItemWriteDriver() = default;

InPageItemWriteDriver::~InPageItemWriteDriver() {
    psys::Delete(m_member);
    psys::Delete(m_pending);
}

InAttributeList *InPageItemWriteDriver::StorageOf(int32_t store) const {
    if (!m_target)
        return nullptr;
    switch (store) {
    case kGraphicStore:
        return m_inImage ? &m_target->imageItem.GetGraphicAttributes() : &m_target->attributes;
    case kEffectsStore:
        return &m_target->transparencyAttributes;
    default:
        return &m_target->imageItem.GetGraphicAttributes();
    }
}

int32_t InPageItemWriteDriver::SetReal(int32_t store, int32_t id, double value) {
    return Put<IxAttributeDouble>(StorageOf(store), IxAttributeType::Double, id,
                                  [&](IxAttributeDouble &a) { a.SetValue(value); });
}

int32_t InPageItemWriteDriver::SetLong(int32_t store, int32_t id, int32_t value) {
    return Put<IxAttributeLong>(StorageOf(store), IxAttributeType::Long, id,
                                [&](IxAttributeLong &a) { a.SetValue(value); });
}

int32_t InPageItemWriteDriver::SetShort(int32_t store, int32_t id, int16_t value) {
    return Put<IxAttributeShort>(StorageOf(store), IxAttributeType::Short, id,
                                 [&](IxAttributeShort &a) { a.SetValue(value); });
}

int32_t InPageItemWriteDriver::SetPoint(int32_t store, int32_t id, const ZTRealPoint &point) {
    return Put<IxAttributePoint>(StorageOf(store), IxAttributeType::Point, id,
                                 [&](IxAttributePoint &a) { a.SetPoint(point.x, point.y); });
}

int32_t InPageItemWriteDriver::SetGradientForm(int32_t store, int32_t id, const ZTWString &name,
                                               const InGradientData &gradient) {
    return Put<InAttributeGradient>(StorageOf(store), IxAttributeType::Gradient, id, [&](InAttributeGradient &a) {
        a.SetGradientData(gradient);
        a.SetName(name);
    });
}

int32_t InPageItemWriteDriver::SetTintForm(int32_t store, int32_t id, const ZTWString &name, double tint) {
    return Put<InAttributeColor>(StorageOf(store), IxAttributeType::Color, id, [&](InAttributeColor &a) {
        a.SetTint(tint);
        a.SetName(name);
        if (store != kEffectsStore)
            a.SetColorData(InColorData());
    });
}

int32_t InPageItemWriteDriver::SetColorForm(int32_t store, int32_t id, const ZTWString &name,
                                            const InColorData &color) {
    return Put<InAttributeColor>(StorageOf(store), IxAttributeType::Color, id, [&](InAttributeColor &a) {
        a.SetColorData(color);
        a.SetName(name);
    });
}

int32_t InPageItemWriteDriver::SetNameForm(int32_t store, int32_t id, const ZTWString &name) {
    InAttributeList *storage = StorageOf(store);
    if (!storage)
        return 0;
    // The name goes to whatever the colour holds; definition and tint stay.
    if (IxAttribute *found = storage->FindAttribute(id)) {
        if (found->GetType() == IxAttributeType::Color)
            static_cast<InAttributeColor *>(found)->SetName(name);
        else if (found->GetType() == IxAttributeType::Gradient)
            static_cast<InAttributeGradient *>(found)->SetName(name);
        else if (found->GetType() == IxAttributeType::IdName)
            static_cast<IxAttributeIdName *>(found)->SetName(name);
        return 0;
    }
    InAttributeColor *attribute = nullptr;
    const int32_t rc = Obtain(*storage, IxAttributeType::Color, id, attribute);
    if (attribute)
        attribute->SetName(name);
    return rc;
}

int32_t InPageItemWriteDriver::SetPishadowcolor(const ZTWString &name) {
    // A shadow colour by name alone is kept as a name with long 0.
    return Put<IxAttributeIdName>(StorageOf(kEffectsStore), IxAttributeType::IdName, 0x10837,
                                  [&](IxAttributeIdName &a) {
                                      a.SetName(name);
                                      a.SetNumber(0);
                                  });
}

int32_t InPageItemWriteDriver::SetPilineimpl(const ZTWString &name, int32_t value) {
    return Put<IxAttributeIdName>(StorageOf(kGraphicStore), IxAttributeType::IdName, 0x6E6E, [&](IxAttributeIdName &a) {
        a.SetName(name);
        a.SetNumber(value);
    });
}

int32_t InPageItemWriteDriver::BeginDocument(int32_t) {
    return 0;
}

int32_t InPageItemWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t InPageItemWriteDriver::BeginPageItem(int32_t id, int16_t type, int32_t page, const ZTWString &layer) {
    m_inImage = false;
    if (!m_target)
        return 0;
    m_target->ref = IxUIDRef(0, static_cast<int64_t>(id));
    in_page_item_write_driver::SetPageEverywhere(*m_target, page);
    m_target->layer = layer;
    switch (type) {
    case 0:
        m_target->contentType = 0;
        break;
    case 1:
        m_target->contentType = 2;
        break;
    case 2:
        m_target->contentType = 1;
        break;
    default:
        m_target->contentType = -1;
        break;
    }
    return 0;
}

int32_t InPageItemWriteDriver::EndPageItem() {
    return 0;
}

int32_t InPageItemWriteDriver::SetPathgeometry(const InPathGeometry &geometry) {
    if (m_target)
        m_target->geometry = geometry;
    return 0;
}

int32_t InPageItemWriteDriver::SetObjectstyle(const ZTWString &name) {
    if (m_target)
        m_target->objectStyleName = name;
    return 0;
}

int32_t InPageItemWriteDriver::BeginTextFrame(int32_t id, int32_t flom, double minflo, int32_t vjust, double maxvjustps,
                                              int16_t iwrap) {
    if (!m_target)
        return 0;
    InTextFrame &frame = m_target->textFrame;
    frame.SetFrameRef(IxUIDRef(0, static_cast<int64_t>(id)));
    frame.firstLineOffsetMethod = flom;
    frame.minFirstLineOffset = minflo;
    frame.verticalJustification = vjust;
    frame.maxVerticalJustificationSpacing = maxvjustps;
    frame.ignoreTextWrap = iwrap;
    return 0;
}

int32_t InPageItemWriteDriver::EndTextFrame() {
    return 0;
}

int32_t InPageItemWriteDriver::SetCollumns(int32_t count, double gutterWidth, int32_t fixed, double fixedWidth) {
    if (!m_target)
        return 0;
    InTextColumnSizer &columns = m_target->textFrame.columns;
    columns.columnCount = count;
    columns.gutterWidth = gutterWidth;
    columns.fixedColumnWidth = static_cast<int16_t>(fixed);
    columns.columnWidth = fixedWidth;
    return 0;
}

int32_t InPageItemWriteDriver::SetTextinset(double inset, const ZTRealRect &insets) {
    if (!m_target)
        return 0;
    m_target->textFrame.inset.inset = inset;
    m_target->textFrame.inset.sides = insets;
    return 0;
}

int32_t InPageItemWriteDriver::BeginImageItem(const ZTString &name, const ZTRealRect &bounds) {
    m_inImage = true;
    if (!m_target)
        return 0;
    m_target->imageItem.SetFilePath(name);
    m_target->imageItem.SetBounds(bounds);
    return 0;
}

int32_t InPageItemWriteDriver::EndImageItem() {
    m_inImage = false;
    return 0;
}

int32_t InPageItemWriteDriver::SetMatrix(const InMatrix &matrix) {
    if (m_target)
        m_target->imageItem.SetImageMatrix(matrix);
    return 0;
}

int32_t InPageItemWriteDriver::SetImageclippath(const InPathGeometry &geometry) {
    if (m_target)
        m_target->imageItem.GetClipPath() = geometry;
    return 0;
}

int32_t InPageItemWriteDriver::SetImageclipsettings(int16_t type, double tolerance, double inset, int32_t threshold,
                                                    int32_t invert, int32_t highres, int32_t allowHoles,
                                                    int32_t restrictToFrame, int16_t alphaIndex, int16_t embPathIndex) {
    if (!m_target)
        return 0;
    InClipSettings &clip = m_target->imageItem.GetClipSettings();
    clip.clipType = type;
    clip.tolerance = tolerance;
    clip.inset = inset;
    clip.threshold = threshold;
    clip.invert = invert;
    clip.highResolution = highres;
    clip.allowHoles = allowHoles;
    clip.restrictToFrame = restrictToFrame;
    clip.alphaIndex = alphaIndex;
    clip.embeddedPathIndex = embPathIndex;
    return 0;
}

int32_t InPageItemWriteDriver::BeginStandOff(int16_t mode, int16_t form, const ZTRealRect &offsets) {
    if (!m_target)
        return 0;
    m_target->standOff.mode = mode;
    m_target->standOff.form = form;
    m_target->standOff.offsets = offsets;
    return 0;
}

int32_t InPageItemWriteDriver::EndStandOff() {
    return 0;
}

int32_t InPageItemWriteDriver::SetStandoffpath(const InPathGeometry &geometry) {
    if (m_target)
        m_target->standOff.contour = geometry;
    return 0;
}

int32_t InPageItemWriteDriver::BeginPageItemAttr() {
    return 0;
}

int32_t InPageItemWriteDriver::EndPageItemAttr() {
    return 0;
}

int32_t InPageItemWriteDriver::SetSlug(const IxStorageData &slug) {
    if (!m_target)
        return 0;
    IxStorageData copy(slug);
    return m_target->SetSlug(copy);
}

int32_t InPageItemWriteDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    driver = nullptr;
    if (!m_member && (m_member = psys::New<InPageItemWriteDriver>()) == nullptr)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    if (!m_pending) {
        if ((m_pending = psys::New<InPageItem>()) == nullptr)
            rc = ZTErr::ALLOCERR;
        m_member->SetTarget(m_pending);
    }
    driver = m_member;
    return rc;
}

int32_t InPageItemWriteDriver::ReleasePageItemDriver() {
    psys::Delete(m_member);
    m_member = nullptr;
    InPageItem *member = m_pending;
    m_pending = nullptr;
    if (!member)
        return 0;
    if (!m_target || *member == InPageItem()) {
        psys::Delete(member);
        return 0;
    }
    if (int32_t rc = m_target->members.Add(member)) {
        psys::Delete(member);
        return rc;
    }
    return 0;
}
