/*
 * Fills lists with name and ref entries for a box, its members and the cells of its table.
 * CollectBoxNames and CollectBoxAndCellNames empty the list first and again on an error, while the
 * two cell collectors and AddBoxNames append and keep what they entered before failing. A caller
 * that uses a cell collector directly therefore has to deal with a partial list itself.
 */
#include "interchange/xp/names/XpBoxNames.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/names/_XpBoxNameInfoArr.h"
#include "interchange/xp/tables/XpTable.h"
#include "ix/objects/IxUIDRefList.h"

namespace xp_box_names {

// Appends the names of the box and its members of the kind.
int32_t AddBoxNames(XpBox &box, _XpBoxNameInfoArr &list, int32_t kind) {
    IxUIDRefList refs;
    int32_t rc = box.CollectBoxRefs(refs, kind);
    // The test of rc ends the loop at the first append that fails, and that error is what the
    // caller gets.
    for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i) {
        const IxUIDRef &ref = *refs.GetAt(i);
        ZTWString name;
        if (ref == box.GetRef()) {
            name = box.GetBoxName();
        } else if (const XpBox *member = box.FindMember(ref)) {
            name = member->GetBoxName();
        }
        // A ref that is neither the box nor one of its members still has an empty name here and is
        // passed over without an error.
        if (!name.IsEmpty())
            rc = list.AddName(name, ref);
    }
    return rc;
}

} // namespace xp_box_names

int32_t CollectBoxNames(XpBox &box, _XpBoxNameInfoArr &list, int32_t kind) {
    list.SetSize(0);
    const int32_t rc = xp_box_names::AddBoxNames(box, list, kind);
    if (rc != 0)
        list.SetSize(0);
    return rc;
}

int32_t CollectBoxAndCellNames(XpBox &box, _XpBoxNameInfoArr &list, bool generated, int32_t kind) {
    list.SetSize(0);
    int32_t rc = 0;
    if (box.HasTable())
        rc = generated ? CollectGeneratedCellNames(box.GetTable(), list, kind)
                       : CollectCellNames(box.GetTable(), list, kind);
    // Cells go in before the box, so a search that takes the first match finds the cell when a
    // cell and a box share a name.
    if (rc == 0)
        rc = xp_box_names::AddBoxNames(box, list, kind);
    if (rc != 0)
        list.SetSize(0);
    return rc;
}

int32_t CollectCellNames(const XpTable &table, _XpBoxNameInfoArr &list, int32_t kind) {
    IxUIDRefList refs;
    int32_t rc = table.CollectCellRefs(refs, kind);
    for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i) {
        const XpTableCell *cell = table.FindCell(*refs.GetAt(i));
        if (!cell)
            continue;
        const ZTWString name = cell->GetBoxName();
        if (!name.IsEmpty())
            rc = list.AddName(name, cell->GetRef());
    }
    return rc;
}

int32_t CollectGeneratedCellNames(const XpTable &table, _XpBoxNameInfoArr &list, int32_t kind) {
    for (int32_t c = 0; c < table.GetColumnCount(); ++c)
        for (int32_t r = 0; r < table.GetRowCount(); ++r) {
            const XpTableCell *cell = table.GetCellAt(c, r);
            // A stored table may hold fewer cells than its grid.
            if (!cell)
                return ZTErr::SQL_BLSTRUCT;
            // Kind -1 takes every cell, 1 text cells and 2 picture cells. Any other kind, such as
            // 3, takes none, yet a grid position without a cell still ends in the error above.
            if (kind != -1 && !(kind == 1 && cell->IsTextCell()) && !(kind == 2 && cell->IsPictureCell()))
                continue;
            // The leading word follows the requested kind, not the cell: a text cell asked for
            // with kind 1 becomes "Text 0 2 1 1", with kind -1 "Box 0 2 1 1". Column and row are
            // the grid position, so a cell of width 2 at the origin is entered as "Text 0 0 2 1"
            // and "Text 1 0 2 1" with the same ref.
            const int32_t rc =
                list.AddName(FormatGeneratedName(kind, c, r, cell->GetWidth(), cell->GetHeight()), cell->GetRef());
            if (rc != 0)
                return rc;
        }
    return 0;
}

// The result has exactly five blank-separated fields; the missing-story message in
// IxLayObjXpImpl.cpp recognises a generated cell name by that count, so a changed format needs a
// change there too.
ZTWString FormatGeneratedName(int32_t kind, int32_t column, int32_t row, int32_t width, int32_t height) {
    const char16_t *format = u"Box %d %d %d %d";
    switch (kind) {
    case 1:
        format = u"Text %d %d %d %d";
        break;
    case 2:
        format = u"Image %d %d %d %d";
        break;
    case 3:
        format = u"Group %d %d %d %d";
        break;
    case 4:
        format = u"Table %d %d %d %d";
        break;
    default:
        break;
    }
    ZTWString name;
    name.Format(format, column, row, width, height);
    return name;
}
