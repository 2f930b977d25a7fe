/*
 * Turns a snapshot of facts into button states and tooltip ids. A hidden palette or a missing
 * front document leaves everything off; a template document is then decided by the tree's
 * selection, and any other document can offer nothing but apply.
 */
#include "modules/raster/palettes/ElementLayoutButtons.h"

#include <cstdint>

namespace element_layout_buttons {
constexpr int32_t kEditLayoutTip = 0x603AF, kEditFolderTip = 0x603AE;
constexpr int32_t kDeleteLayoutTip = 0x603B1, kDeleteFolderTip = 0x60795;
constexpr int32_t kPlaceTip = 0x60794, kApplyToElementsTip = 0x603B2;
} // namespace element_layout_buttons

ElementLayoutButtons::Buttons ElementLayoutButtons::Enable(const Facts &facts) {
    using namespace element_layout_buttons;
    Buttons b;
    if (!facts.visible || !facts.frontDocument)
        return b;
    if (facts.templateDocument) {
        b.newFolder = true;
        // Reading depends on the items selected in the document, not on the tree, so it can be
        // offered with nothing selected there.
        b.read = facts.selectionComplete;
        b.applyTip = kPlaceTip;
        switch (facts.selected) {
        case Selected::ElementLayout:
            b.edit = b.apply = b.remove = true;
            b.editTip = kEditLayoutTip;
            b.removeTip = kDeleteLayoutTip;
            break;
        case Selected::Folder:
            b.edit = true;
            b.remove = !facts.folderHasChildren;
            b.editTip = kEditFolderTip;
            b.removeTip = facts.folderHasChildren ? kDeleteLayoutTip : kDeleteFolderTip;
            break;
        case Selected::Nothing:
            break;
        }
        return b;
    }
    if (facts.contextModule) {
        // One missing fact is enough to keep apply off; the tooltip is set either way.
        b.apply = facts.oneElementLayout && facts.oneProduct && facts.elementLoaded && !facts.elementKindTwo &&
                  facts.mayApplyEleLayout;
        b.applyTip = kApplyToElementsTip;
    }
    return b;
}
