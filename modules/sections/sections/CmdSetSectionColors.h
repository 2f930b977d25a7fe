// "Set section colors": each section swatch of a database document takes the colour of the swatch
// that the document's field of its number names. One host command, so one undo step.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class ModSectionColor;

class CmdSetSectionColors : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005E;
    static constexpr int32_t kKind = 59;

    // The module that runs the command, for the colours it keeps.
    explicit CmdSetSectionColors(ModSectionColor &module);

    // Callers that want the colours read again first.
    void SetReload(int32_t flag) { m_reload = flag; }

    // 0, or the colour load's error when reloading; a colour that cannot be copied is shown and
    // the next section goes on.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t SetColors(const ZTWString &baseName, const LBArray2 &colors);

private:
    ModSectionColor &m_module;
    int32_t m_reload = 0;
};
