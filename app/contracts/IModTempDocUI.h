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

    // component null: the element alone. showOptions 1 lets the user choose in the options dialog.
    // 0 or a result code.
    [[nodiscard]] virtual int32_t OpenInTempDoc(const proKeyObj &element, const komKeyObj *component,
                                                int32_t showOptions) = 0;
};
