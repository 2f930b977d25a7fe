// A palette's picture buttons as table rows: each row's widget, tooltip text id, palette-set action
// (the feature the set grants it) and picture. A palette's own table may add to a row (a handler).
#pragma once

#include "ix/window/IxImageButton.h"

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
