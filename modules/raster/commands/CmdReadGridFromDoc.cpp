/*
 * Stores a guide grid row, first replacing its two guide texts by the guides of the front spread
 * when asked to. CollectGuides fills a list of positions and a list of kinds per orientation,
 * taking the guides of the spread's pages first and the spread's own after them. Do turns each
 * pair of lists into one text, puts both texts into the row and then creates or updates the grid.
 * A failure while reading or writing the guides returns before the row is changed or anything is
 * stored.
 */
#include "modules/raster/commands/CmdReadGridFromDoc.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace read_grid {

constexpr int32_t kVertical = 0;
constexpr int32_t kHorizontal = 1;

// Guides without owner and the plug-in's own count; others' are left out.
bool IsOwn(const IxGuideInfo &guide) { return guide.GetTag() == 0 || guide.GetTag() == IxPlugin::GetPluginId(); }

// The kind goes to the end of its list, so the kinds stand in the order in which the positions
// were added. A position that cannot be added gets no kind.
int32_t Add(GuidePositions &positions, ZTKeyArr &kinds, double position, int32_t kind) {
    if (const int32_t rc = positions.Add(position))
        return rc;
    return kinds.InsertAt(kinds.GetCount(), kind);
}

int32_t PageGuides(const IxUIDRef &page, const IxUIDRef &spread, GuidePositions &horizontal, ZTKeyArr &hKinds,
                   GuidePositions &vertical, ZTKeyArr &vKinds) {
    // The page's top left corner in the spread's coordinates, where the guides stand.
    ZTRealPoint corner;
    if (const int32_t rc = IxLayObjUtils::GetOrigin(page, corner))
        return rc;
    // Guide positions are in spread coordinates; without this step the subtraction below would mix
    // two coordinate systems.
    if (const int32_t rc = IxLayObjUtils::PointToInner(corner, spread))
        return rc;
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    // The kind is settled once for the page: page position 0 gives 5, any other gives 3.
    const int32_t kind = info.GetPagePos() == 0 ? CmdReadGridFromDoc::kFirstPageGuide : CmdReadGridFromDoc::kPageGuide;
    const double height = IxPageUtils::GetPageHeight(page);
    const double width = IxPageUtils::GetPageWidth(page);
    for (int32_t orientation : {kHorizontal, kVertical}) {
        const int32_t count = IxLayObjUtils::CountPageGuides(page, orientation, 0);
        for (int32_t i = 0; i < count; ++i) {
            IxGuideInfo guide;
            if (const int32_t rc = IxLayObjUtils::GetPageGuide(page, orientation, i, guide))
                return rc;
            if (!IsOwn(guide))
                continue;
            const bool across = orientation == kHorizontal;
            // Positions are stored from the page's own corner. With the corner at x 595 and a
            // width of 595, a vertical guide at 700 is kept as 105, and one at 500 gives -95 and
            // is dropped. Horizontal guides use y and the height in the same way, and a guide
            // exactly on an edge is kept.
            const double position = guide.GetPosition() - (across ? corner.y : corner.x);
            if (position < 0.0 || position > (across ? height : width))
                continue;
            const int32_t rc = across ? Add(horizontal, hKinds, position, kind) : Add(vertical, vKinds, position, kind);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

} // namespace read_grid

CmdReadGridFromDoc::CmdReadGridFromDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Adds to the four lists without clearing them, so a caller passes empty ones. After a failure
// they may hold the guides read up to then.
int32_t CmdReadGridFromDoc::CollectGuides(const IxUIDRef &spread, GuidePositions &horizontal,
                                          ZTKeyArr &horizontalKinds, GuidePositions &vertical,
                                          ZTKeyArr &verticalKinds) {
    using namespace read_grid;
    // The spread's own pages: the document's page list counts every spread's.
    const int32_t pages = IxUIDRefUtils::GetGeometryValue(spread);
    for (int32_t p = 0; p < pages; ++p) {
        IxUIDRef page;
        IxUIDRefUtils::GetGeometryChild(page, spread, p);
        if (const int32_t rc = PageGuides(page, spread, horizontal, horizontalKinds, vertical, verticalKinds))
            return rc;
    }
    for (int32_t orientation : {kHorizontal, kVertical}) {
        const int32_t count = IxLayObjUtils::CountSpreadGuides(spread, orientation, 0);
        for (int32_t i = 0; i < count; ++i) {
            IxGuideInfo guide;
            if (const int32_t rc = IxLayObjUtils::GetSpreadGuide(spread, orientation, i, guide))
                return rc;
            if (!IsOwn(guide))
                continue;
            // Spread guides keep the position the host gives: no page corner is subtracted and no
            // range is checked, unlike the page guides.
            const int32_t rc = orientation == kHorizontal
                                   ? Add(horizontal, horizontalKinds, guide.GetPosition(), kSpreadGuide)
                                   : Add(vertical, verticalKinds, guide.GetPosition(), kSpreadGuide);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int32_t CmdReadGridFromDoc::Do() {
    // Without the flag the row is stored with the guide texts it was given, and no layout window
    // is needed.
    if (m_readGuideLines) {
        IxUIDRef spread;
        // The host answers 1 for a spread shown. Without a layout window in front there are no
        // guides to read, and the grid's own stay.
        if (!IxDocUtils::GetCurrentSpread(spread) || !spread.IsValid())
            return InErr::UNKNOWN_ERROR;
        GuidePositions horizontal, vertical;
        ZTKeyArr horizontalKinds, verticalKinds;
        if (const int32_t rc = CollectGuides(spread, horizontal, horizontalKinds, vertical, verticalKinds))
            return rc;
        // Both texts are finished before either goes into m_row, so a failure on the second leaves
        // the row's old pair together.
        ZTWString across, down;
        if (const int32_t rc = GuideList::WritePairs(across, horizontal, horizontalKinds))
            return rc;
        if (const int32_t rc = GuideList::WritePairs(down, vertical, verticalKinds))
            return rc;
        m_row.grdhglc = across;
        m_row.grdvglc = down;
    }
    RasterMgr layouts(m_factory);
    // Key 0 means a new grid. CreateGrid is handed m_key itself, which is how the new key reaches
    // GetGridKey and the result holder.
    const int32_t rc = m_key.grdkeyi == 0 ? layouts.CreateGrid(m_key, m_row) : layouts.UpdateGrid(m_key, m_row);
    // The holder is written only after a successful store. It is a plain pointer, so the caller's
    // key must outlive the command's run.
    if (rc == 0 && m_result)
        *m_result = m_key;
    return rc;
}
