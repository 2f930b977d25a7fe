/*
 * Stores incoming box calls in the target box, and does nothing but return 0 for the box parts
 * when no target is set. Member boxes are filled in a separate XpBox and joined to the parent on
 * release, while the table is built directly inside the target box. Each Get call must therefore
 * be paired with its Release, and for a member that is the step that makes the data part of the
 * box.
 */
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/ztxp/boxes/XpTableWriteDriver.h"
#include "interchange/ztxp/drivers/XpNestedBuild.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"

#include <new>

// Frees a member whose build was never closed along with the builders. The target box and storage
// are borrowed and stay untouched.
XpBoxWriteDriver::~XpBoxWriteDriver() {
    delete m_member;
    delete m_memberBuilder;
    delete m_tableBuilder;
}

int32_t XpBoxWriteDriver::BeginDocument(int32_t) {
    if (m_box)
        ZTDiscard(m_box->Clear(), "clearing only empties and returns 0");
    return 0;
}

int32_t XpBoxWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpBoxWriteDriver::BeginBox(int64_t id, uint8_t content, uint8_t shape, double angle, double skew, int32_t page,
                                   int32_t order, const ZTWString &layer) {
    if (!m_box)
        return 0;
    m_box->SetRef(IxUIDRef(0, id));
    m_box->SetContent(content);
    m_box->SetShape(shape);
    m_box->SetAngle(angle);
    m_box->SetSkew(skew);
    m_box->SetPage(page);
    m_box->SetOrder(order);
    m_box->SetLayer(layer);
    return 0;
}

int32_t XpBoxWriteDriver::EndBox() {
    return 0;
}

int32_t XpBoxWriteDriver::SetPathGeometry(const XpPathGeometry &geometry) {
    if (m_box)
        m_box->GetGeometry().Assign(geometry);
    return 0;
}

int32_t XpBoxWriteDriver::SetRunaroundGeometry(const XpPathGeometry &geometry) {
    if (m_box)
        m_box->GetRunaroundGeometry().Assign(geometry);
    return 0;
}

int32_t XpBoxWriteDriver::SetClippingGeometry(const XpPathGeometry &geometry) {
    if (m_box)
        m_box->GetClippingGeometry().Assign(geometry);
    return 0;
}

// Builder and member are created on first need. If the second allocation fails, driver stays null
// and the builder is kept for a later call or the destructor.
int32_t XpBoxWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    driver = nullptr;
    if (!m_memberBuilder) {
        m_memberBuilder = new (std::nothrow) XpBoxWriteDriver();
        if (!m_memberBuilder)
            return ZTErr::ALLOCERR;
    }
    if (!m_member) {
        m_member = new (std::nothrow) XpBox();
        if (!m_member)
            return ZTErr::ALLOCERR;
    }
    // Box and storage are set together so that the member's properties land in its own attributes
    // and not in the parent's.
    m_memberBuilder->SetTargetBox(m_member);
    m_memberBuilder->SetStorage(&m_member->GetAttributes());
    driver = m_memberBuilder;
    return 0;
}

int32_t XpBoxWriteDriver::ReleaseBoxDriver() {
    // Without a target box the finished member is not added anywhere and the result is still 0;
    // otherwise a failing AddMember supplies the code.
    return XpCloseNestedBuild(m_memberBuilder, m_member,
                              [&](XpBox &member) { return m_box ? m_box->AddMember(member) : 0; });
}

int32_t XpBoxWriteDriver::AddSlug(IxStorageData &slug) {
    if (!m_box)
        return 0;
    // A record of its own over the bytes: the box keeps them as they are, one slug per type.
    IxStorageData copy(slug.GetType());
    copy.GetBuffer().Assign(slug.GetBuffer());
    if (int32_t rc = copy.Read())
        return rc;
    // A record with no bytes is accepted but not stored, so it never reaches SetSlug.
    if (copy.GetBuffer().IsEmpty())
        return 0;
    return m_box->SetSlug(copy);
}

int32_t XpBoxWriteDriver::GetTableDriver(IXpTableDriver *&driver) {
    driver = nullptr;
    if (!m_tableBuilder) {
        m_tableBuilder = new (std::nothrow) XpTableWriteDriver();
        if (!m_tableBuilder)
            return ZTErr::ALLOCERR;
    }
    // With no box the table builder gets a null target, and its calls then store nothing and still
    // succeed.
    m_tableBuilder->SetTarget(m_box ? &m_box->GetTable() : nullptr);
    driver = m_tableBuilder;
    return 0;
}

// The table already sits in the box, so nothing has to be handed over. The driver pointer given
// out by GetTableDriver is invalid after this.
int32_t XpBoxWriteDriver::ReleaseTableDriver() {
    delete m_tableBuilder;
    m_tableBuilder = nullptr;
    return 0;
}
