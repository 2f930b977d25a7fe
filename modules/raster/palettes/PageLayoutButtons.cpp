/*
 * Derives the palette's button states from the given facts alone. Template documents offer
 * editing, putting and reading, database documents offer printing and assigning, and Assignable
 * holds the rules that tie a layout's type to the page's place in its spread.
 */
#include "modules/raster/palettes/PageLayoutButtons.h"

#include <cstdint>

namespace page_layout_buttons {
constexpr int32_t kEditFolderTip = 0x603AE, kEditLayoutTip = 0x603BC;
constexpr int32_t kDeleteFolderTip = 0x60795, kDeleteLayoutTip = 0x603C2;

// Whether the selected page layout may be assigned to the current document page.
bool Assignable(const PageLayoutButtons::Facts &f) {
    // The entry for no page layout takes an assignment away, so it is offered only where one
    // exists.
    if (f.layoutType < 0)
        return f.assignedLayout != 0;
    // Assigning the layout the page already has would change nothing. Type 0 with key 7 on a first
    // page is offered when the page has layout 5, and not when it has 7.
    const bool other = f.assignedLayout != f.layoutKey;
    switch (f.layoutType) {
    case 0:
        return f.documentPage && f.firstInSpread && other;
    case 1:
        return f.documentPage && !f.firstInSpread && other;
    case 2:
        return f.spreadOfSeveral && other;
    case 3:
        return f.documentPage && other;
    default:
        return false;
    }
}
} // namespace page_layout_buttons

PageLayoutButtons::Buttons PageLayoutButtons::Enable(const Facts &facts) {
    using namespace page_layout_buttons;
    Buttons b;
    if (!facts.visible || !facts.frontDocument)
        return b;
    b.fieldList = facts.fieldListShown;
    if (facts.templateDocument) {
        b.newFolder = facts.currentPage;
        if (facts.selected == Selected::Folder) {
            b.edit = true;
            b.editTip = kEditFolderTip;
            b.remove = !facts.folderHasChildren;
            b.removeTip = facts.folderHasChildren ? kDeleteLayoutTip : kDeleteFolderTip;
        } else if (facts.selected == Selected::PageLayout) {
            b.edit = b.duplicate = b.print = b.remove = true;
            b.editTip = kEditLayoutTip;
            const int32_t type = facts.layoutType;
            // Type 2 needs a page that may start a double page; the types 0, 1 and 3 need just a
            // current page, and other types are never put.
            b.put = (type == 0 || type == 1 || type == 3) ? facts.currentPage : type == 2 && facts.startsDoublePage;
        }
        b.read = facts.currentPage && facts.readable;
    } else if (facts.databaseDocument) {
        if (facts.selected == Selected::PageLayout) {
            b.print = true;
            // The page is required here as well because Assignable does not test it for type 2 or
            // for the entry without a layout.
            b.assign = facts.documentPage && Assignable(facts);
        }
        b.applyAssigned = facts.mayApplyPageLayouts;
    }
    return b;
}
