// The black-part colours: the user's list of process colours (swatch names), kept in the INI
// between sessions.
#pragma once

#include "app/contracts/IModColor.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"

#include <cstdint>

class ConfigW;
class DataModelFactory;

class ModColor : public ModVeskLayoutBase, public IModColor {
public:
    static constexpr int32_t kModuleId = 1044;

    // Without a factory the module reaches the database through the application's session.
    explicit ModColor(DataModelFactory *factory = nullptr);
    ~ModColor() override;

    // Section "ModColor", key "ProcColors": the names joined by ",". A repeated name is taken
    // once, and the keys follow the positions in the value, so a repeat leaves a gap.
    void LoadState(ConfigW &ini) override;
    // Each name once, in list order, with nothing between the names but the commas.
    void SaveState(ConfigW &ini) override;

    // Rule 600: each local component of the document's own catalogue variant with a page item
    // whose colours are not black-only is reported once, through the components module.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;

    const LBArray2 &GetProcessColors() const override { return m_processColors; }
    LBArray2 &GetProcessColors() { return m_processColors; }
    [[nodiscard]] int32_t SetProcessColors(const LBArray2 &colors) override { return m_processColors.CopyFrom(colors); }

private:
    DataModelFactory *Factory() const;

    DataModelFactory *m_factory = nullptr;
    LBArray2 m_processColors;
};

// Null when memory is short.
ModVeskLayoutBase *MakeModColor();
