/*
 * Swaps a component's stored layout and thumbnail with the ones the command holds and, on Do,
 * replaces its page items too. Do and Undo share Exchange, which reads the stored state, writes
 * the held one and keeps what it read, so running it again reverses the stored part. The layout
 * has to be set before Do: while none is held, Store writes nothing, not even a thumbnail.
 */
#include "modules/compcmds/CmdUpdateComp.h"

#include "app/core/ModCompPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <new>

namespace cmd_update_comp {

constexpr int32_t kTextId = 37;
constexpr int32_t kNumber = 37;

// The top-left corner of the items on the pasteboard.
int32_t TopLeftOf(const IxUIDRefList &items, ZTRealPoint &topLeft) {
    // The smallest x and the smallest y are taken separately, so the corner need not belong to one
    // item: origins (10, 40) and (30, 20) give (10, 20). An empty list leaves topLeft as it was.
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

CmdUpdateComp::CmdUpdateComp(IModuleApp *app) : CompCommand(app, cmd_update_comp::kTextId, cmd_update_comp::kNumber) {}

CmdUpdateComp::~CmdUpdateComp() {
    // Release comes before Detach, while the reference still names the bitmap.
    m_thumbnail.Release();
    m_thumbnail.Detach();
}

int32_t CmdUpdateComp::SetLayout(const IxLayObj &layout) {
    return CopyLayout(layout, m_layout);
}

int32_t CmdUpdateComp::SetThumbnail(const ZTBitMapRef &thumbnail, const ZTBinary &data) {
    m_thumbnail.Release();
    m_thumbnail.Detach();
    // An empty thumbnail leaves the reference empty, which Store takes as the sign to write the
    // layout alone.
    if (thumbnail.GetBitMap())
        m_thumbnail.Attach(thumbnail.GetBitMap());
    m_thumbnailData = data;
    return 0;
}

int32_t CmdUpdateComp::Do() {
    return Exchange(true);
}

int32_t CmdUpdateComp::Undo() {
    return Exchange(false);
}

// Reading has to come before Store, which overwrites what is read, and the members change only
// after Store, which still writes from them. An error on the way leaves the held layout and
// thumbnail as they were.
int32_t CmdUpdateComp::Exchange(bool layOut) {
    ClientComponentMgr components(GetFactory());
    LComponent *component = components.FindComponent(m_component, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    // What is stored now, to be held for the next exchange.
    auto stored = std::unique_ptr<IxLayObj>(new (std::nothrow) IxLayObj(m_layout ? m_layout->GetLibType() : 1));
    if (!stored)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, *stored))
        return rc;
    ZTBitMapRef storedThumbnail;
    ZTBinary storedThumbnailData;
    const int32_t read = component->LoadThumbnailWithBlob(storedThumbnail, storedThumbnailData);
    ReleasedBitmap releaseRead{storedThumbnail};
    // A component that has no stored thumbnail is a normal case and does not stop the exchange.
    if (read != 0 && read != VESKNGERR_THN_NOTFOUND)
        return read;

    if (layOut && m_layout && !m_layout->IsEmpty())
        if (const int32_t rc = LayOutAgain(*m_layout, component->GetData()))
            return rc;
    if (const int32_t rc = Store(*component))
        return rc;

    m_layout = std::move(stored);
    if (const int32_t rc = SetThumbnail(storedThumbnail, storedThumbnailData))
        return rc;
    return 0;
}

int32_t CmdUpdateComp::Store(LComponent &component) {
    if (!m_layout || m_layout->IsEmpty())
        return 0;
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = ComponentLayoutStore(GetFactory()).Serialise(*m_layout, bytes, checksum))
        return rc;
    // An equal layout is not written again.
    if (m_thumbnail.IsEmpty())
        return component.WriteLayoutBlob(bytes, checksum, 1);
    return component.WriteLayoutAndThumbnail(bytes, m_thumbnail, 0, checksum, 1);
}

// The new items are put down before the old ones are removed, so a placement that fails returns
// with the old items still on the page.
int32_t CmdUpdateComp::LayOutAgain(const IxLayObj &source, const komData &row) {
    const IxUIDRef target = GetTarget();
    // Unattended, what the placement cannot resolve goes to the log, not to a dialog.
    IxLayObjErrHandler *errors = GetLayObjErrHandler(target);
    const QuietWhileUnattended quiet(errors);
    ModCompPtr placedComponents;
    if (!placedComponents)
        return 0;
    DocComponent placed;
    if (placedComponents->FindDocComponent(target, komKeyObj(row.komkeyi, row.komkavkeyi), placed, 1) != 1 ||
        placed.PageItems.GetCount() == 0)
        return 0;
    const komKeyObj key(row.komkeyi, row.komkavkeyi);
    ModSectionColorPtr colours;
    ZTRealPoint topLeft;
    if (const int32_t rc = cmd_update_comp::TopLeftOf(placed.PageItems, topLeft))
        return rc;
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(target, topLeft, place))
        return rc;
    // The slugs go onto a copy, since source is the held layout that Store serialises afterwards.
    IxLayObj layout(source);
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = layout.SetSlugOnAll(slug))
        return rc;
    IxUIDRefList created;
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(target, layout, 0, place.GetPageNum(), topLeft, &placed.PageItems, errors,
                                     colours ? colours->GetReplaceHandler(target, key, 1) : nullptr, created))
        return rc;
    if (const int32_t rc = IxLayObjUtils::RemoveItems(placed.PageItems))
        return rc;
    return m_newItems.CopyFrom(created);
}
