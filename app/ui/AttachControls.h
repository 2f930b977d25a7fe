// Attaching a dialog's controls in order: the first that fails is shown in the error alert and
// stops the rest, so the dialog stays open with what it has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

class IxControl;

// 0 with every control attached, else the failed control's result, already alerted.
[[nodiscard]] int32_t AttachControls(std::initializer_list<IxControl *> controls);
[[nodiscard]] int32_t AttachEachControl(std::span<IxControl *const> controls);

// The same for an array of one kind of control.
template <class Control, std::size_t N> [[nodiscard]] int32_t AttachEachControl(Control *(&controls)[N]) {
    for (Control *control : controls) {
        IxControl *const one[] = {control};
        if (const int32_t rc = AttachEachControl(std::span<IxControl *const>(one)))
            return rc;
    }
    return 0;
}
