// The copy settings asked for before an element dropped onto the open document, or copied there
// from the element browser, is copied into the document's project variants. The element data
// module runs the dialog through this slot; the library that holds the copy dialog (the element
// browser's) fills it at start-up. While it is empty nothing is asked and nothing is copied.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IModuleApp;

struct CopyElementChoice {
    // In: the document's catalogue, 1 when the element belongs to it, the project variants the
    // element exists in (kavkeyi values), the variants it may be copied into (the document's,
    // less those whose variant file another user holds), the document (dokkeyi).
    int32_t catalogueKey = 0;
    int32_t sameCatalogue = 0;
    ZTKeyArr elementVariants;
    ZTKeyArr offeredVariants;
    int32_t documentKey = 0;
    // Out, after OK: the chosen target variants and the copy switches.
    ZTKeyArr targetVariants;
    int32_t copyComponents = 0;
    int32_t copyArticleAssignments = 0;
    int32_t createMissingArticleVariants = 0;
    int32_t copyPrices = 0;
    int32_t unplaceComponents = 0;
    int32_t copyMode = 0;
    // 1 for "Move", 0 for "Copy".
    int32_t move = 0;
    // The element fields to empty in the copy.
    ZTKeyArr deleteFields;
};

// Runs the dialog modally over the choice; ok is 1 when OK closed it. 0 or the dialog's code.
using CopyElementDialog = int32_t (*)(IModuleApp *app, CopyElementChoice &choice, int32_t &ok);

extern ZTHookSlot<CopyElementDialog> CopyElementDialogSlot;
