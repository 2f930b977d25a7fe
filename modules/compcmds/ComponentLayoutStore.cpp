/*
 * Helpers for storing a placed component: reading its page items into a layout, turning a layout
 * into bytes and checksums, drawing its thumbnail and cleaning marks and slugs out of it. The
 * members that reach the components module, the blob manager or the central configuration go
 * through the factory held by the object; the rest are static and work only on their arguments.
 * Most answer 0 for success and pass the first error code straight back, which can leave a layout
 * partly changed. HighResThumbnail and DrawThumbnail answer a yes or no instead.
 */
#include "modules/compcmds/ComponentLayoutStore.h"

#include "app/core/ModCompPtr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

// The holder stores a reference to the caller's bitmap, so it has to be declared after that bitmap
// and be destroyed before it.
ReleasedBitmap::~ReleasedBitmap() {
    bitmap.Release();
    bitmap.Detach();
}

int32_t ComponentLayoutStore::ReadItems(const komKeyObj &key, const komData &row, IxUIDRefList &items, IxLayObj &layout,
                                        int32_t &firstPage, const IxUIDRef &target) const {
    // The usual case: the briefings switch comes from the component's own row and section colours
    // are off.
    return ReadItems(key, row, items, layout, firstPage, target, row.kombfls, 0);
}

int32_t ComponentLayoutStore::ReadItems(const komKeyObj &key, const komData &row, IxUIDRefList &items, IxLayObj &layout,
                                        int32_t &firstPage, const IxUIDRef &target, int32_t briefings,
                                        int32_t sectionColours) const {
    // Cleared before the module is looked for, because its absence also answers 0: the caller then
    // sees first page 0, with items and layout as they were passed in.
    firstPage = 0;
    ModCompPtr components;
    if (!components)
        return 0;
    return components->ReadComponentLayout(m_factory, key, row.komtyps, items, layout, firstPage, briefings, target,
                                           sectionColours);
}

int32_t ComponentLayoutStore::Serialise(const IxLayObj &layout, ZTBinary &bytes, int32_t &checksum) const {
    checksum = 0;
    ZTStruct *data = layout.GetData();
    if (!data)
        return 0;
    // The checksum is taken only after the write has succeeded, so an error leaves it at 0. For a
    // layout without data the bytes are not touched at all.
    if (const int32_t rc = ClientBlobMgr(m_factory).WriteObject(*data, bytes))
        return rc;
    checksum = static_cast<int32_t>(data->GetChecksum());
    return 0;
}

int32_t ComponentLayoutStore::DrawingChecksum(const IxLayObj &layout, int32_t &checksum) {
    checksum = 0;
    if (!layout.GetData())
        return 0;
    // The names are taken off a copy, so the caller's layout keeps them. Two layouts that differ
    // only in box names give the same number here, while Serialise takes its checksum with the
    // names still in.
    IxLayObj drawn(layout);
    ZTStruct *data = drawn.GetData();
    // The source was just seen to have data, so a copy without any means that copying failed, not
    // that the layout is empty.
    if (!data)
        return ZTErr::ALLOCERR;
    IxBoxNameSlug unnamed;
    if (const int32_t rc = drawn.SetSlugOnAll(unnamed))
        return rc;
    checksum = static_cast<int32_t>(data->GetChecksum());
    return 0;
}

int32_t ComponentLayoutStore::HighResThumbnail() const {
    ZTWConfig *central = nullptr;
    int32_t high = 0;
    // An unreachable central configuration counts as the switch being off, so callers get normal
    // resolution and no error.
    if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("Components", 0);
    central->GetBool("CreateHighResComponentThumb", high, 0);
    return high;
}

int32_t ComponentLayoutStore::DrawThumbnail(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
    return IxSnapShotUtils::SnapshotItems(items, bitmap, high) == 0 && bitmap.GetBitMap() ? 1 : 0;
}

int32_t ComponentLayoutStore::GetStackPositionOf(const IxUIDRefList &items) {
    return IxLayObjUtils::GetStackPositionAbove(items);
}

int32_t ComponentLayoutStore::StripForeignCorrectionMarks(IxStory &story, int32_t componentKey, int32_t &changed) {
    constexpr int16_t kComponentObject = 180;
    int32_t position = 0;
    for (;;) {
        CorrectionMark mark;
        int32_t start = 0, length = 0;
        // An answer other than 1 ends the walk with 0. The length test is needed as well: a mark
        // of length 0 would not move position forward and the loop could find it forever.
        if (story.FindNextMark(position, start, length, mark) != 1 || length <= 0)
            return 0;
        // Advanced before the mark is judged, so kept and cleared marks are both passed. A mark at
        // 10 with length 5 continues the search at 15.
        position = start + length;
        // Type and key both have to match: a component mark that carries another component's
        // number is cleared too.
        if (mark.objtype == kComponentObject && mark.objkey == componentKey)
            continue;
        CorrectionMark none;
        if (const int32_t rc = story.SetMark(start, length, none))
            return rc;
        // Only ever set to 1 here, so the caller has to start it at 0.
        changed = 1;
    }
}

int32_t ComponentLayoutStore::StripForeignCorrectionMarks(IxLayObj &layout, int32_t componentKey) {
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        int32_t changed = 0;
        if (const int32_t rc = StripForeignCorrectionMarks(story, componentKey, changed))
            return rc;
        // Unchanged stories are not written back. An error in a later story returns at once, with
        // the earlier ones already rewritten in the layout.
        if (changed)
            if (const int32_t rc = layout.SetStory(i, story))
                return rc;
    }
    return 0;
}

int32_t ComponentLayoutStore::ReadStored(LComponent &component, IxLayObj &layout) {
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    // The blob is loaded straight into the layout's own data, so no copy back is needed
    // afterwards.
    const int32_t rc = component.LoadLayoutBlob(*data);
    // A component that was never stored has nothing to lay out yet, which is no failure.
    if (rc == VESKNGERR_BLO_NOTFOUND)
        return layout.Clear();
    return rc;
}

int32_t ComponentLayoutStore::ClearPlacementSlugs(IxLayObj &layout) {
    KomSlug component;
    RafSlug rasterFrame;
    RkpSlug rasterComponent;
    // A fresh instance record (no instance) is the one that takes the slug off.
    InstSlug layoutInstance;
    // Built from the key of layoutInstance, so it has to be declared after it.
    InstSlug elementLayoutInstance(31, layoutInstance.key);
    LvaSlug logoVariant;
    VgbSlug templateSlug;
    SectionInstSlug sectionInstance;
    IxStorageData *slugs[] = {&component,   &rasterFrame,  &rasterComponent, &layoutInstance, &elementLayoutInstance,
                              &logoVariant, &templateSlug, &sectionInstance};
    // Stops at the first failure: the slugs earlier in the list are then already cleared and the
    // later ones still in place.
    for (IxStorageData *slug : slugs)
        if (const int32_t rc = layout.SetSlugOnAll(*slug))
            return rc;
    return 0;
}

LComponent *ComponentLayoutStore::FindMarkedComponent(ClientComponentMgr &components, int32_t componentKey,
                                                      int32_t fileVariant, int32_t ownVariant) {
    // For component 7 with file variant 3 and own variant 5 the keys tried are 7/0, 7/3 and 7/5,
    // and the first hit wins. Equal variants only repeat a lookup.
    for (const int32_t variant : {0, fileVariant, ownVariant})
        if (LComponent *component = components.FindComponent(komKeyObj(componentKey, variant), 0))
            return component;
    return nullptr;
}
