// Which of the element-layouts palette's five actions are offered, and their tooltips, from what
// the palette knows of the front document, the tree's selection and the current context.
#pragma once

#include <cstdint>

namespace ElementLayoutButtons {

enum class Selected { Nothing, Folder, ElementLayout };

struct Facts {
    bool visible = false;
    bool frontDocument = false;
    bool templateDocument = false;
    Selected selected = Selected::Nothing;
    bool folderHasChildren = false;
    // The front document's selected page items make one placed element layout.
    bool selectionComplete = false;
    // A database document: the raster module's context and what the current element allows.
    bool contextModule = false;
    bool oneElementLayout = false;
    bool oneProduct = false;
    bool elementLoaded = false;
    bool elementKindTwo = false;
    bool mayApplyEleLayout = false;
};

struct Buttons {
    bool newFolder = false, edit = false, read = false, apply = false, remove = false;
    // Text ids; 0 keeps the tooltip as it was.
    int32_t editTip = 0, applyTip = 0, removeTip = 0;
};

Buttons Enable(const Facts &facts);

} // namespace ElementLayoutButtons
