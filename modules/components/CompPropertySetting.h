// The general properties last used for a new component, per dialog mode and component kind,
// kept as one colon-separated text in the INI section "PalEditCompGeneralProp".
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTConfig;
class komData;

class CompPropertySetting {
public:
    // The dialog modes: the text ids of the component dialog's titles.
    enum : int32_t {
        ModeNew = 0x601F9,
        ModeReadFromDocument = 0x601FA,
        ModeNewFromTemplate = 0x601FB,
        ModeCopiedFromElement = 0x607BF,
    };

    explicit CompPropertySetting(int32_t dialogMode = ModeNew) : mode(dialogMode) {}

    // The key: the mode's prefix and the property name of the kind index (0 text, 1 text with
    // box, 2 layout, 3 picture, 4 copy-text box, 5 logo); another index leaves the prefix alone.
    void SetKey(int32_t kindIndex);
    // Reads the stored text of the key and splits it at every colon; missing fields give 0 and
    // clear the valid field. Nothing happens without a key.
    void Load(ZTConfig &config);
    // Writes name:category:template:channel:local:create:place under the key.
    void Save(ZTConfig &config) const;
    // Chooses the kind index from the row, loads, and answers the valid field.
    [[nodiscard]] int32_t LoadForComponent(ZTConfig &config, const komData &component);
    void SetCreateInAllVariants(int32_t flag) { createInAllVariants = flag; }
    // A new row takes the remembered channel (print and internet flags), category and template,
    // and is local to the document's project variant when the remembered scope is local.
    void ApplyTo(komData &row, int32_t documentVariant) const;

    ZTString key;
    int32_t mode;
    ZTWString name;
    int32_t category = -1;
    int32_t docTemplate = -1;
    int32_t channel = -1;
    int32_t local = 0;
    int32_t createInAllVariants = 0;
    int32_t placeInAllVariants = 0;
    int32_t valid = 1;
};
