// Takes guide grids off a range of the document's pages: their page guides (the plug-in's own
// only, or every one), the bleed guides beside them and, when asked, the spreads' guides. The
// guides are switched off while it works and on again when nothing failed. Undo leaves it to the
// host; redo deletes again.
#pragma once

#include "datamodel/grdData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRefList;

class CmdDeleteGrid : public IxCommand {
public:
    static constexpr int32_t kNumber = 72;
    static constexpr int32_t kTextId = 0x160054;
    // Page ranges: the given (current) page, left pages, right pages, every page.
    static constexpr int32_t kCurrentPage = 0, kLeftPages = 1, kRightPages = 2, kAllPages = 3;

    CmdDeleteGrid();

    void SetGridKey(const grdKeyObj &key) { m_key = key; }
    void SetRange(int32_t range) { m_range = range; }
    // The page of range 0.
    void SetPage(const IxUIDRef &page) { m_page = page; }
    void SetClearAssignment(int32_t flag) { m_clear = flag; }
    void SetOwnOnly(int32_t flag) { m_ownOnly = flag; }
    void SetSpreadGuides(int32_t flag) { m_spreadGuides = flag; }
    // The data model in which a database document's page rows lose their grid (clear assignment).
    void SetFactory(DataModelFactory *factory) { m_factory = factory; }

    // The first failing guide operation's code.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return Do(); }

    // The document's pages the range takes, in order (page is range 0's).
    [[nodiscard]] static int32_t TakePages(const IxUIDRef &document, int32_t range, const IxUIDRef &page,
                                           IxUIDRefList &pages);
    // The page's guides of both orientations, last first; own only: the plug-in's.
    [[nodiscard]] static int32_t DeletePageGuides(const IxUIDRef &page, int32_t ownOnly);
    // Every guide of the spread itself.
    [[nodiscard]] static int32_t DeleteSpreadGuides(const IxUIDRef &spread);
    // The guide state of every spread of the document.
    [[nodiscard]] static int32_t SetGuideState(const IxUIDRef &document, int32_t flag);
    // In a database document the page's row records the grid (0: none), to be put back after the
    // next opening; a template document and a page beyond the rows record nothing.
    static void RecordGrid(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &page, int32_t grid);
    // The grid the page's row records; -1 without a row (a template document, a page beyond the
    // rows).
    [[nodiscard]] static int32_t RecordedGrid(DataModelFactory *factory, const IxUIDRef &document,
                                              const IxUIDRef &page);
    // In a database document the pages from the first one without a page row on are left out:
    // the rows are read from index 0 until one is missing. A template document keeps them all.
    // A document whose document slug names a loaded database document.
    [[nodiscard]] static bool IsDatabaseDocument(DataModelFactory *factory, const IxUIDRef &document);
    static void KeepPagesWithRows(DataModelFactory *factory, const IxUIDRef &document, IxUIDRefList &pages);

private:
    DataModelFactory *m_factory = nullptr;
    grdKeyObj m_key;
    int32_t m_range = kCurrentPage;
    IxUIDRef m_page;
    int32_t m_clear = 0;
    int32_t m_ownOnly = 0;
    int32_t m_spreadGuides = 0;
};
