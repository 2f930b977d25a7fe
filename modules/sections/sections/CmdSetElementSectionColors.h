// "Set section colors" for the elements that override a section colour: each gets or updates a
// swatch of its own, merged back into the section swatch once its colour is the section's again;
// then the placed components and the placeholders of the elements concerned are brought up to
// date. One host command, so one undo step.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class ElementSectionColorInfo;
class IModuleApp;
class ModSectionColor;
class proKeyObj;

class CmdSetElementSectionColors : public IxCommand {
public:
    static constexpr int32_t kName = 0x16005E;
    static constexpr int32_t kKind = 99;

    // The module that runs the command, for the colours it keeps.
    CmdSetElementSectionColors(ModSectionColor &module, IModuleApp *app);

    // An empty list covers every element with an override; 0x70019 when out of memory.
    [[nodiscard]] int32_t AddElement(const proKeyObj &element);
    const ZTObjArr &GetComponents() const { return m_components; }

    // The first error of a swatch, a read, a list or a command it runs.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t ApplyElementColor(int32_t section, const ZTWString &documentColor,
                                            const ElementSectionColorInfo *info);

private:
    // The element's components appended to the component list.
    [[nodiscard]] int32_t AddElementComponents(const ElementSectionColorInfo &info);
    [[nodiscard]] int32_t UpdatePlaced();

    ModSectionColor &m_module;
    IModuleApp *m_app;
    ZTObjArr m_elements;
    ZTObjArr m_components;
};
