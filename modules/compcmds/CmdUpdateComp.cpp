#include "modules/compcmds/CmdUpdateComp.h"

#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace cmd_update_comp {

constexpr int32_t kTextId = 37;
constexpr int32_t kNumber = 37;

// The top-left corner of the items on the pasteboard.
int32_t TopLeftOf(const IxUIDRefList &items, ZTRealPoint &topLeft) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        ZTRealPoint origin;
        if (const int32_t rc = IxLayObjUtils::GetPasteboardOrigin(*items.GetAt(i), origin))
            return rc;
        if (i == 0 || origin.x < topLeft.x)
            topLeft.x = origin.x;
        if (i == 0 || origin.y < topLeft.y)
            topLeft.y = origin.y;
    }
    return 0;
}

} // namespace cmd_update_comp

CmdUpdateComp::CmdUpdateComp(VeskLayoutApp *app)
    : CompCommand(app, cmd_update_comp::kTextId, cmd_update_comp::kNumber) {}

int32_t CmdUpdateComp::SetLayout(const IxLayObj &layout) {
    auto copy = std::unique_ptr<IxLayObj>(new (std::nothrow) IxLayObj(layout));
    if (!copy)
        return ZTErr::ALLOCERR;
    m_layout = std::move(copy);
    return 0;
}

int32_t CmdUpdateComp::Do() {
    ClientComponentMgr components(GetFactory());
    LComponent *component = components.FindComponent(m_component, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    ModCompPtr placedComponents;
    if (!placedComponents || !m_layout || m_layout->IsEmpty())
        return 0;
    const komData row = component->GetData();
    const IxUIDRef target = GetTarget();
    DocComponent placed;
    if (placedComponents->FindDocComponent(target, komKeyObj(row.komkeyi, row.komkavkeyi), placed, 1) != 1 ||
        placed.PageItems.GetCount() == 0)
        return 0;
    ZTRealPoint topLeft;
    if (const int32_t rc = cmd_update_comp::TopLeftOf(placed.PageItems, topLeft))
        return rc;
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(target, topLeft, place))
        return rc;
    IxLayObj layout(*m_layout);
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = layout.SetSlugOnAll(slug))
        return rc;
    IxUIDRefList created;
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(target, layout, 0, place.GetPageNum(), topLeft, &placed.PageItems, created))
        return rc;
    if (const int32_t rc = IxLayObjUtils::RemoveItems(placed.PageItems))
        return rc;
    return m_newItems.CopyFrom(created);
}
