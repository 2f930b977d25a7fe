// Attaching a dialog's controls in order: the first that fails is shown in the error alert and
// stops the rest, so the dialog stays open with what it has.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

class IxControl;

// 0 with every control attached, else the failed control's result, already alerted.
[[nodiscard]] int32_t AttachControls(std::initializer_list<IxControl *> controls);
[[nodiscard]] int32_t AttachEachControl(std::span<IxControl *const> controls);
