/*
 * Builds two labels, two list boxes and four buttons, attaches them in one call and returns the
 * lists and buttons through references. Callers learn of success only from the list pointers:
 * non-null means that all eight controls exist and are attached.
 */
#include "modules/templateui/TemplCopyTwoLists.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"

#include <new>

void CreateTemplCopyTwoLists(IxWindow *window, const TemplCopyTwoListLayout &layout, IxListBox *&available,
                             IxListBox *&selected, IxButton *(&buttons)[4]) {
    auto *availableLabel = new (std::nothrow) IxStaticText(window, layout.labelIds[0], layout.labelTexts[0]);
    auto *selectedLabel = new (std::nothrow) IxStaticText(window, layout.labelIds[1], layout.labelTexts[1]);
    available = new (std::nothrow) IxListBox(window, layout.listIds[0]);
    selected = new (std::nothrow) IxListBox(window, layout.listIds[1]);
    bool complete = availableLabel && selectedLabel && available && selected;
    // All four buttons are tried even after a failure, so no slot keeps an old pointer.
    for (int32_t i = 0; i < 4; ++i) {
        buttons[i] = new (std::nothrow) IxButton(window, layout.buttonIds[i], layout.buttonTexts[i]);
        complete = complete && buttons[i];
    }
    // Preset so that an incomplete set goes straight to the error branch.
    int32_t rc = ZTErr::ALLOCERR;
    if (complete) {
        for (IxListBox *list : {available, selected})
            list->SetDisplayParams(layout.oneText, layout.manyText);
        rc = AttachControls({availableLabel, selectedLabel, available, selected, buttons[0], buttons[1], buttons[2],
                             buttons[3]});
    }
    if (rc != 0) {
        // The buttons are not reset, so use them only after finding a list non-null.
        available = nullptr;
        selected = nullptr;
        IxErrorAlert(rc);
    }
}
