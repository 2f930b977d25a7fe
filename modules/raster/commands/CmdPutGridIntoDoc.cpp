#include "modules/raster/commands/CmdPutGridIntoDoc.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "host/values/records/VgbSlug.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Grid.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/commands/CmdDeleteGrid.h"
#include "modules/raster/commands/GridGuides.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace put_grid {

constexpr int32_t kVertical = 0, kHorizontal = 1;

double FromFixed(int32_t value) {
    return static_cast<double>(value) / 65536.0;
}

// Page guides are made from the page's top left corner.
int32_t AddPageGuides(const IxUIDRef &page, int32_t orientation, const std::vector<double> &at) {
    for (double position : at)
        if (const int32_t rc =
                IxLayObjUtils::CreatePageGuide(page, orientation, IxGuideInfo(position, IxPlugin::GetPluginId())))
            return rc;
    return 0;
}

// A grid whose columns (rows) leave no room is put without them: the page gets its other guides
// and the log names the grid, so that one bad stored grid does not stop a document's opening.
void ReportNoRoom(const grdData &row, const char *what) {
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line("Guide grid ");
        line += ZTString(std::to_string(row.grdkeyi).c_str());
        line += " (";
        line += ZTWideToString(row.grdbezc, 1000);
        line += ") leaves no room for its ";
        line += what;
        line += "; they are left out";
        ZTDiscard(errors->WriteLogA(line), "a log line that cannot be written changes nothing");
    }
}

// The user lines of the grid that belong to the page side.
std::vector<double> UserLines(const GuidePositions &positions, const ZTKeyArr &flags, bool leftPage) {
    std::vector<double> out;
    for (int32_t i = 0; i < positions.GetCount() && i < flags.GetCount(); ++i)
        if (GridGuides::OnPage(flags.GetAt(i), leftPage))
            out.push_back(positions.GetAt(i));
    return out;
}

// A removal of the grids of the range (or of the page) run inside this command: the plug-in's
// guides only or every one, the rows' grids cleared or kept.
int32_t RunDeleteGrid(DataModelFactory *factory, const IxUIDRef &document, int32_t range, const IxUIDRef &page,
                      int32_t clearAssignment, int32_t ownOnly) {
    auto *command = new (std::nothrow) CmdDeleteGrid;
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetFactory(factory);
    command->SetRange(range);
    command->SetPage(page);
    command->SetClearAssignment(clearAssignment);
    command->SetOwnOnly(ownOnly);
    command->SetSpreadGuides(0);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

} // namespace put_grid

CmdPutGridIntoDoc::CmdPutGridIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdPutGridIntoDoc::PutGridOnPage(const Grid &grid, const IxUIDRef &page) {
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    const bool left = info.GetPagePos() == 0;
    const IxUIDRef spread = info.GetSpread();
    const double width = IxPageUtils::GetPageWidth(page), height = IxPageUtils::GetPageHeight(page);
    double outer = 0, top = 0, inner = 0, bottom = 0;
    grid.GetMargins(outer, top, inner, bottom);
    const double leftMargin = left ? outer : inner, rightMargin = left ? inner : outer;
    const grdData &row = grid.GetData();
    GuidePositions lines;
    ZTKeyArr flags;

    std::vector<double> columns;
    bool noRoom = false;
    if (row.grdhori > 0)
        columns = GridGuides::Positions(width, row.grdhfgs == 1, put_grid::FromFixed(row.grdhori), put_grid::FromFixed(row.grdhgai),
                                        leftMargin, rightMargin, &noRoom);
    if (noRoom)
        put_grid::ReportNoRoom(row, "columns");
    if (const int32_t rc = put_grid::AddPageGuides(page, put_grid::kVertical, columns))
        return rc;
    grid.GetVerticalGuides(lines, flags);
    if (const int32_t rc =
            put_grid::AddPageGuides(page, put_grid::kVertical, put_grid::UserLines(lines, flags, left)))
        return rc;

    std::vector<double> rows;
    noRoom = false;
    if (row.grdveri > 0)
        rows = GridGuides::Positions(height, row.grdvfgs == 1, put_grid::FromFixed(row.grdveri), put_grid::FromFixed(row.grdvgai), top,
                                     bottom, &noRoom);
    if (noRoom)
        put_grid::ReportNoRoom(row, "rows");
    if (const int32_t rc = put_grid::AddPageGuides(page, put_grid::kHorizontal, rows))
        return rc;
    GuidePositions across;
    ZTKeyArr acrossFlags;
    grid.GetHorizontalGuides(across, acrossFlags);
    if (const int32_t rc =
            put_grid::AddPageGuides(page, put_grid::kHorizontal, put_grid::UserLines(across, acrossFlags, left)))
        return rc;

    if (row.grdpgli > 0) {
        const IxGuideInfo bleed(grid.GetPgl(), IxPlugin::GetPluginId());
        if (const int32_t rc = IxLayObjUtils::CreatePageGuides(page, left ? 1 : 0, bleed))
            return rc;
        if (IxUIDRefUtils::GetGeometryValue(spread) == 1)
            if (const int32_t rc = IxLayObjUtils::CreatePageGuides(page, left ? 0 : 1, bleed))
                return rc;
    }
    return 0;
}

int32_t CmdPutGridIntoDoc::AddUserSpreadGuides(const Grid &grid, const IxUIDRef &document) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const IxUIDRef &spread = *spreads.GetAt(s);
        if (const int32_t rc = CmdDeleteGrid::DeleteSpreadGuides(spread))
            return rc;
        for (int32_t orientation : {put_grid::kVertical, put_grid::kHorizontal}) {
            GuidePositions lines;
            ZTKeyArr flags;
            if (orientation == put_grid::kVertical)
                grid.GetVerticalGuides(lines, flags);
            else
                grid.GetHorizontalGuides(lines, flags);
            for (int32_t i = 0; i < lines.GetCount() && i < flags.GetCount(); ++i)
                if ((flags.GetAt(i) & GridGuides::kSpreadLine) != 0)
                    if (const int32_t rc = IxLayObjUtils::CreateSpreadGuide(
                            spread, orientation, IxGuideInfo(lines.GetAt(i), IxPlugin::GetPluginId())))
                        return rc;
        }
    }
    return 0;
}

int32_t CmdPutGridIntoDoc::ApplyToPages(const Grid *grid, const IxUIDRef &document) {
    if (m_key.grdkeyi == 0)
        return 0;
    // Only a template or a database document takes a grid onto its pages.
    VgbSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1 && !CmdDeleteGrid::IsDatabaseDocument(m_factory, document))
        return 0;
    IxUIDRefList pages;
    if (const int32_t rc = CmdDeleteGrid::TakePages(document, m_range, IxUIDRef(), pages))
        return rc;
    CmdDeleteGrid::KeepPagesWithRows(m_factory, document, pages);
    // A page's row records the grid only once the grid stands on it.
    for (int32_t i = 0; i < pages.GetCount(); ++i) {
        if (const int32_t rc = grid ? PutGridOnPage(*grid, *pages.GetAt(i)) : VESKNGERR_GRD_NOTFOUND)
            return rc;
        CmdDeleteGrid::RecordGrid(m_factory, document, *pages.GetAt(i), m_key.grdkeyi);
    }
    return 0;
}

int32_t CmdPutGridIntoDoc::Do() {
    const IxUIDRef &document = GetTarget();
    // A grid that cannot be found still takes the old guides off; its placing then names it.
    Grid *grid = ClientCatalogTypeMgr(m_factory).FindGrid(m_key);
    // The grids the pages' rows record before the range's removal clears them.
    std::vector<std::pair<IxUIDRef, int32_t>> recorded;
    {
        IxUIDRefList pages;
        if (m_page.IsValid()) {
            ZTDiscard(pages.Add(m_page), "a page left out of the list keeps its row as it is");
        } else {
            ZTDiscard(CmdDeleteGrid::TakePages(document, m_range, IxUIDRef(), pages),
                      "the placing takes the pages again and reports their error");
            CmdDeleteGrid::KeepPagesWithRows(m_factory, document, pages);
        }
        for (int32_t i = 0; i < pages.GetCount(); ++i)
            if (const int32_t old = CmdDeleteGrid::RecordedGrid(m_factory, document, *pages.GetAt(i)); old >= 0)
                recorded.emplace_back(*pages.GetAt(i), old);
    }
    // The spread guides and the pages' guides are followed by the spread lines and the guide
    // state whatever they gave; their first error is still the command's.
    int32_t first = 0;
    const auto keep = [&first](int32_t rc) {
        if (first == 0)
            first = rc;
        return rc;
    };
    {
        IxUIDRefList spreads;
        if (keep(IxUIDRefUtils::GetSpreads(document, spreads)) == 0)
            for (int32_t s = 0; s < spreads.GetCount(); ++s)
                keep(CmdDeleteGrid::DeleteSpreadGuides(*spreads.GetAt(s)));
    }
    if (m_page.IsValid()) {
        // A given page is the caller's, also one beyond a database document's rows: its own
        // guides go, and its row records the grid that stands on it.
        keep(put_grid::RunDeleteGrid(nullptr, document, CmdDeleteGrid::kCurrentPage, m_page, 0, 1));
        if (keep(grid ? PutGridOnPage(*grid, m_page) : VESKNGERR_GRD_NOTFOUND) == 0)
            CmdDeleteGrid::RecordGrid(m_factory, document, m_page, m_key.grdkeyi);
    } else {
        // The range's own guides, then every guide with the grids its rows record.
        keep(put_grid::RunDeleteGrid(m_factory, document, m_range, IxUIDRef(), 0, 1));
        keep(put_grid::RunDeleteGrid(m_factory, document, m_range, IxUIDRef(), 1, 0));
        keep(ApplyToPages(grid, document));
    }
    int32_t rc = grid ? AddUserSpreadGuides(*grid, document) : VESKNGERR_GRD_NOTFOUND;
    if (rc == 0) {
        VgbSlug slug;
        const bool templateDocument = IxSlugUtils::GetSlugUnchecked(document, slug) == 1;
        rc = CmdDeleteGrid::SetGuideState(document, templateDocument ? 0 : 1);
    }
    if (first != 0)
        rc = first;
    // A page the grid did not reach lost its guides but not its grid: its row records the old one
    // again, for the next opening to put back.
    if (rc != 0)
        for (const auto &[page, old] : recorded)
            if (CmdDeleteGrid::RecordedGrid(m_factory, document, page) != m_key.grdkeyi)
                CmdDeleteGrid::RecordGrid(m_factory, document, page, old);
    return rc;
}
