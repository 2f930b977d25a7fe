/*
 * Holds the copying, hashing and colour coding of a placed raster component and draws its preview.
 * CreatePreview paints the members in the swatch of m_colorState, takes the snapshot and puts the
 * old fills back, so the document is changed for a short time while it runs.
 */
#include "modules/raster/model/DocRasterCategory.h"

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxSnapShotUtils.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int32_t kFill = 0;

// A member's fill before painting; item points into the expanded member list, which must outlive
// the saved entries.
struct SavedFill {
    const IxUIDRef *item;
    ZTWString name;
    int16_t none;
    double tint;
};

} // namespace

ZTObject *DocRasterCategory::Clone() const {
    std::unique_ptr<DocRasterCategory> copy(new (std::nothrow) DocRasterCategory);
    if (!copy || copy->m_items.CopyFrom(m_items) != 0)
        return nullptr;
    // The copy constructor is deleted, so a new member has to be added here by hand.
    copy->m_templateKey = m_templateKey;
    copy->m_componentKey = m_componentKey;
    copy->m_templateValue = m_templateValue;
    copy->m_categoryKey = m_categoryKey;
    copy->m_zPosition = m_zPosition;
    copy->m_instance = m_instance;
    copy->m_colorState = m_colorState;
    return copy.release();
}

int32_t DocRasterCategory::HashValue() const {
    // A template key of 0 means the object came from a raster component.
    return m_templateKey.kypkeyi != 0 ? m_templateKey.Hash() : m_componentKey.Hash();
}

const char16_t *DocRasterCategory::StateColorName(int32_t state) {
    switch (state) {
    case kStateText:
        return u"Yellow";
    case kStateAsset:
        return u"Cyan";
    case kStateLayObj:
        return u"Magenta";
    default:
        return u"White";
    }
}

int32_t DocRasterCategory::StateOfTemplateKind(int16_t kind) {
    switch (kind) {
    case 1:
        return kStateText;
    case 2:
        return kStateLayObj;
    case 3:
    // Kinds 3 and 5 share one state, while 4 falls through to kStateOther.
    case 5:
        return kStateAsset;
    default:
        return kStateOther;
    }
}

int32_t DocRasterCategory::CreatePreview(ZTBitMapRef &bitmap) const {
    IxUIDRefList members;
    IxLayObjUtils::ExpandItems(m_items, members, 1);
    const ZTWString color(StateColorName(m_colorState));
    std::vector<SavedFill> saved;
    int32_t rc = 0;
    for (int32_t i = 0; i < members.GetCount() && rc == 0; ++i) {
        const IxUIDRef *member = members.GetAt(i);
        SavedFill old{member, ZTWString(), 0, 1.0};
        if ((rc = IxLayObjUtils::GetColor(*member, old.name, old.none, old.tint, kFill)) != 0)
            break;
        if ((rc = IxLayObjUtils::SetColor(*member, color, kFill, 1.0)) != 0)
            break;
        // Saved only once the new colour is set, so the loop below restores just the members that
        // were painted.
        saved.push_back(old);
    }
    if (rc == 0 && IxSnapShotUtils::SnapshotItems(m_items, bitmap, 0) != 0)
        rc = InErr::SNAPSHOT_FAILED;
    for (const SavedFill &old : saved) {
        // A member without a fill gets the swatch None back, not the name that was read.
        const ZTWString name = old.none ? ZTWString(u"None") : old.name;
        const int32_t back = IxLayObjUtils::SetColor(*old.item, name, kFill, old.tint);
        // Restoring goes on after a failure, and the first error is the one returned.
        if (rc == 0)
            rc = back;
    }
    return rc;
}
