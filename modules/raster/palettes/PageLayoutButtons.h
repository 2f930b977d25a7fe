// Which of the page-layouts palette's actions are offered, and their tooltips, from what the
// palette knows of the front document, its current pages and the tree's selection.
#pragma once

#include <cstdint>

namespace PageLayoutButtons {

enum class Selected { Nothing, Folder, PageLayout };

struct Facts {
    bool visible = false;
    bool frontDocument = false;
    bool templateDocument = false;
    bool databaseDocument = false;
    Selected selected = Selected::Nothing;
    bool folderHasChildren = false;
    // The selected page layout's key and type; type -1 when it cannot be loaded (the entry for no
    // page layout).
    int32_t layoutKey = 0;
    int32_t layoutType = -1;
    // Template document: the front layout's current page, and whether it may start a combined
    // double page (before the last page of its spread, or a spread of one page).
    bool currentPage = false;
    bool startsDoublePage = false;
    // The current page's items can be read: nothing selected there, and a placed element layout
    // on its spread.
    bool readable = false;
    // Database document: the current document page's row, its place in its spread, whether the
    // spread holds more than one page, the page layout assigned to it, and the user's right.
    bool documentPage = false;
    bool firstInSpread = false;
    bool spreadOfSeveral = false;
    int32_t assignedLayout = 0;
    bool mayApplyPageLayouts = false;
    bool fieldListShown = true;
};

struct Buttons {
    bool newFolder = false, edit = false, read = false, put = false, assign = false, applyAssigned = false;
    bool duplicate = false, print = false, remove = false, fieldList = false;
    // Text ids; 0 keeps the tooltip as it was.
    int32_t editTip = 0, removeTip = 0;
};

Buttons Enable(const Facts &facts);

} // namespace PageLayoutButtons
