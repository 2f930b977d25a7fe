// What the rest of the system asks of the temporary documents' interactive side (module 1032):
// opening an element, or one of its components, in a temporary document.
#pragma once

#include <cstdint>

class komKeyObj;
class proKeyObj;

class IModTempDocUI {
public:
    static constexpr int32_t kModuleId = 1032;

    virtual ~IModTempDocUI() = default;

    // component null: the element alone. alwaysAsk 1 lets the user choose the mode even with a
    // component. 0 or a result code (a cancel is 0).
    [[nodiscard]] virtual int32_t OpenElement(const proKeyObj &element, const komKeyObj *component,
                                              int32_t alwaysAsk) = 0;
    // The component in a temporary document of mode 7; with a project document in front, under
    // that document's template and without asking. 0 or a result code.
    [[nodiscard]] virtual int32_t OpenComponent(const proKeyObj &element, const komKeyObj &component) = 0;
};
