// Puts a guide grid onto a range of the document's pages, or onto one page: the grid's old guides
// there and the spreads' guides go first, then its columns, rows, user lines and bleed guides,
// every one tagged as the plug-in's, then the user lines meant for the spreads. Undo and redo are
// the host's.
#pragma once

#include "datamodel/grdData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;
class Grid;

class CmdPutGridIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 75;
    static constexpr int32_t kTextId = 0x160053;

    explicit CmdPutGridIntoDoc(DataModelFactory *factory);

    void SetGridKey(const grdKeyObj &key) { m_key = key; }
    // The page ranges of CmdDeleteGrid; range 0 is the given page.
    void SetRange(int32_t range) { m_range = range; }
    void SetPage(const IxUIDRef &page) { m_page = page; }

    // 0xE0043 when the grid is not found; else the first failing guide operation's code, the
    // removal of the old guides included. On a failure the rows of the pages the grid did not
    // reach record their old grids.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    // The grid's guides on the page, in the page's place on its spread.
    [[nodiscard]] static int32_t PutGridOnPage(const Grid &grid, const IxUIDRef &page);
    // Each spread's guides replaced by the grid's spread lines.
    [[nodiscard]] static int32_t AddUserSpreadGuides(const Grid &grid, const IxUIDRef &document);

private:
    // The grid on each page of the range, in order, up to a database document's last page row;
    // the first error ends it. Nothing without a grid key.
    [[nodiscard]] int32_t ApplyToPages(const Grid *grid, const IxUIDRef &document);

    DataModelFactory *m_factory;
    grdKeyObj m_key;
    int32_t m_range = 0;
    IxUIDRef m_page;
};
