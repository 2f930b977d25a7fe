// The creation defaults of one component kind for one project type, kept in the INI
// configuration under keys "<project type>_<kind>_<value>".
#pragma once

#include "datamodel/ktyData.h"

#include <cstdint>

class ZTConfig;

class ComponentDefaults {
public:
    ComponentDefaults() = default;
    // Global defaults to 1 for an asset component and to 0 for every other kind.
    ComponentDefaults(const ktyKeyObj &projectType, int32_t kind);

    // Reads the five values from the section (null: "CmpDefaults"). The record changes only when
    // all five keys are there (a category or template of -1 counts as missing); 1 then, else 0.
    [[nodiscard]] int32_t Load(ZTConfig &config, const char *section = nullptr);
    // Writes all five values; 1.
    [[nodiscard]] int32_t Save(ZTConfig &config, const char *section = nullptr) const;

    ktyKeyObj projectType;
    int32_t kind = 0;
    int32_t category = 0;
    int32_t docTemplate = 0;
    int32_t print = 1;
    int32_t internet = 0;
    int32_t global = 0;
};
