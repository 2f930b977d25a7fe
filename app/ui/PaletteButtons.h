// A palette's picture buttons as table rows: each row's widget, tooltip text id, palette-set action
// (the feature the set grants it) and picture. A palette's own table may add to a row (a handler).
#pragma once

#include "app/ui/AttachControls.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxSplitBar.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

struct PaletteButton {
    int32_t widget;
    int32_t tip;
    int32_t action;
    int32_t picture;
};

// The buttons of the rows made on the window, buttons[i] for rows[i]; false at the first that
// cannot be made (the ones after it are not made).
template <class Row>
[[nodiscard]] bool MakePaletteButtons(IxWindow *window, std::span<const Row> rows, IxImageButton **buttons) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PaletteButton &row = rows[i];
        if (!(buttons[i] = new (std::nothrow) IxImageButton(window, row.widget, row.tip, row.action)))
            return false;
    }
    return true;
}

// Each made button shows its row's picture.
template <class Row> void ShowPaletteButtonPictures(std::span<const Row> rows, IxImageButton *const *buttons) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (IxImageButton *button = buttons[i])
            button->SetValue(static_cast<const PaletteButton &>(rows[i]).picture);
}

// The buttons attached, then the palette's other controls in their order, the split bar given its
// range just before it is attached: 0, else the failed control's result, alerted.
[[nodiscard]] inline int32_t AttachButtonsAndControls(std::span<IxImageButton *const> buttons,
                                                      std::span<IxControl *const> controls, IxSplitBar *splitBar,
                                                      int32_t splitFirst, int32_t splitSecond) {
    for (IxImageButton *button : buttons) {
        IxControl *const one[] = {button};
        if (const int32_t rc = AttachEachControl(std::span<IxControl *const>(one)))
            return rc;
    }
    for (IxControl *control : controls) {
        if (control == splitBar)
            splitBar->SetRange(splitFirst, splitSecond);
        if (const int32_t rc = AttachControls({control}))
            return rc;
    }
    return 0;
}
