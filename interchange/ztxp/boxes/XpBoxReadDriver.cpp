/*
 * Replays a stored box as driver calls: the walker calls its own methods, and those it does not
 * override go through the forwarder to the target. ReadBox brackets WalkBox with the document
 * calls, and WalkBox recurses into member boxes and the table through nested walkers held in
 * m_member and m_table. ReadAttributes uses the same bracket for a bare property list. A nonzero
 * return code stops the walk and travels back to the caller.
 */
#include "interchange/ztxp/boxes/XpBoxReadDriver.h"

#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/ztxp/boxes/XpBoxPropRows.h"
#include "interchange/ztxp/boxes/XpTableReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/storage/IxStorageData.h"

XpBoxReadDriver::XpBoxReadDriver(IXpBoxDriver *target, int32_t documentFlag)
    : XpBoxDriverForwarder(target), m_documentFlag(documentFlag) {}

// Both nested walkers belong to this object, and either may be null here. The header only
// forward-declares XpTableReadDriver, so this body must stay where the full type is known, or the
// delete would not run its destructor.
XpBoxReadDriver::~XpBoxReadDriver() {
    delete m_member;
    delete m_table;
}

int32_t XpBoxReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    return XpWrapNestedDriver(m_member, driver, m_target, &IXpBoxDriver::GetBoxDriver, 0);
}

int32_t XpBoxReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_member, m_target, &IXpBoxDriver::ReleaseBoxDriver);
}

int32_t XpBoxReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    return XpWrapNestedDriver(m_table, driver, m_target, &IXpBoxDriver::GetTableDriver, 0);
}

int32_t XpBoxReadDriver::ReleaseTableDriver() {
    return XpReleaseNestedDriver(m_table, m_target, &IXpBoxDriver::ReleaseTableDriver);
}

// EndDocument is sent even when BeginDocument or the walk failed, so the target gets its closing
// call. The first error wins: if the walk gives 5 and EndDocument gives 7, the caller sees 5.
int32_t XpBoxReadDriver::ReadBox(const XpBox &box) {
    const int32_t rc = BeginDocument(m_documentFlag);
    const int32_t walked = rc ? rc : WalkBox(box);
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

// An error leaves at once without EndBox; only the EndDocument in ReadBox still follows. A part
// that is empty is not announced at all, so a target must not wait for a call per part.
int32_t XpBoxReadDriver::WalkBox(const XpBox &box) {
    if (int32_t rc = BeginBox(box.GetRef().GetId(), box.GetContent(), box.GetShape(), box.GetAngle(), box.GetSkew(),
                              box.GetPage(), box.GetOrder(), box.GetLayer()))
        return rc;
    if (!box.GetGeometry().IsEmpty())
        if (int32_t rc = SetPathGeometry(box.GetGeometry()))
            return rc;
    if (!box.GetRunaroundGeometry().IsEmpty())
        if (int32_t rc = SetRunaroundGeometry(box.GetRunaroundGeometry()))
            return rc;
    if (!box.GetClippingGeometry().IsEmpty())
        if (int32_t rc = SetClippingGeometry(box.GetClippingGeometry()))
            return rc;
    const ZTBufPtrArr &slugs = box.GetSlugs();
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        // AddSlug takes a non-const record while the box is const, so each slug is rebuilt from
        // its stored bytes. Read must succeed before the record is handed on.
        IxStorageData slug(0);
        slug.GetBuffer().Assign(*slugs.At(i));
        if (int32_t rc = slug.Read())
            return rc;
        if (int32_t rc = AddSlug(slug))
            return rc;
    }
    if (!box.GetTable().IsEmpty())
        if (int32_t rc =
                XpWalkNestedDriver(*this, &XpBoxReadDriver::GetTableDriver, &XpBoxReadDriver::ReleaseTableDriver,
                                   m_table, [&](XpTableReadDriver &table) { return table.ReadTable(box.GetTable()); }))
            return rc;
    if (box.GetAttributes().GetList().GetCount() > 0)
        if (int32_t rc = WalkAttributes(box.GetAttributes().GetList()))
            return rc;
    const XpBoxArr &members = box.GetMembers();
    // Each member goes through a full ReadBox of its own, with its own document bracket.
    // XpBoxWriteDriver empties its box on BeginDocument, so one member's data cannot leak into the
    // next.
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (int32_t rc =
                XpWalkNestedDriver(*this, &XpBoxReadDriver::GetBoxDriver, &XpBoxReadDriver::ReleaseBoxDriver, m_member,
                                   [&](XpBoxReadDriver &member) { return member.ReadBox(*members.GetItem(i)); }))
            return rc;
    return EndBox();
}

int32_t XpBoxReadDriver::ReadAttributes(const IxAttributeArr &attributes) {
    const int32_t rc = BeginDocument(m_documentFlag);
    const int32_t walked = rc ? rc : WalkAttributes(attributes);
    const int32_t end = EndDocument(m_documentFlag);
    return walked ? walked : end;
}

namespace XpBoxReadDriverLocal {

// The sides of one rectangle property as the walk finds them.
struct Rectangle {
    double sides[4] = {0.0, 0.0, 0.0, 0.0};
    bool seen = false;
};

} // namespace XpBoxReadDriverLocal

int32_t XpBoxReadDriver::WalkAttributes(const IxAttributeArr &attributes) {
    // Each rectangle gathers its own sides, whatever order the storage holds them in, and goes
    // out once after the other properties; a side of another kind is skipped.
    XpBoxReadDriverLocal::Rectangle rectangles[3];
    // A slot is claimed by the first side found for its property and is identified by the row
    // pointer. Null marks the end of the used slots.
    const XpBoxPropRow *rectangleRows[3] = {nullptr, nullptr, nullptr};
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const IxAttribute *attribute = attributes.GetAttribute(i);
        if (!attribute)
            continue;
        int32_t side = 0;
        const XpBoxPropRow *row = XpFindBoxPropRowById(attribute->GetId(), side);
        if (!row)
            continue;
        if (row->kind != XpBoxPropRect) {
            if (int32_t rc = row->walk(*this, *attribute))
                return rc;
            continue;
        }
        if (attribute->GetType() != IxAttributeType::Double)
            continue;
        int32_t slot = 0;
        // Finds the slot already held by this property or the first free one. The loop has no
        // bound of its own: it relies on the property table having at most three different
        // rectangle rows, so a fourth needs larger arrays.
        while (rectangleRows[slot] && rectangleRows[slot] != row)
            ++slot;
        rectangleRows[slot] = row;
        // Sides that never appear keep 0.0, and a repeated side overwrites the earlier one. If
        // only side 3 is stored, with 12.0, the rectangle goes out as (0, 0, 0, 12).
        rectangles[slot].sides[side] = static_cast<const IxAttributeDouble *>(attribute)->GetValue();
        rectangles[slot].seen = true;
    }
    for (int32_t slot = 0; slot < 3 && rectangleRows[slot]; ++slot) {
        const double *s = rectangles[slot].sides;
        const ZTRealRect rect(s[0], s[1], s[2], s[3]);
        int32_t rc = 0;
        switch (rectangleRows[slot]->slot) {
        case 35:
            rc = SetRunaroundOutset(rect);
            break;
        case 70:
            rc = SetInset(rect);
            break;
        // Any rectangle row other than 35 and 70 lands here, so a new one needs its own case or it
        // would be sent as a clipping outset.
        default:
            rc = SetClippingOutset(rect);
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}
