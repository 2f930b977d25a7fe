// A window's settings section seen as the 8-bit configuration a list keeps its column layout
// in: the keys as they are, the values as UTF-8 text, in the section the window's settings have
// chosen (the configuration's own section name is not used).
#pragma once

#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"

#include <cstdint>

class ZTWConfig;

class ListLayoutConfig : public ZTConfig {
public:
    // The settings are not owned.
    explicit ListLayoutConfig(ZTWConfig &settings) : m_settings(settings) {}

    // The length of the value; 0 with the fallback when the key has none.
    [[nodiscard]] int32_t GetString(const char *key, ZTString &out, const char *fallback) override;
    // Non-zero when the settings took the value.
    [[nodiscard]] int32_t SetString(const char *key, const char *value) override;
    // The window's settings are written by their owner.
    [[nodiscard]] int32_t Save() override { return 0; }

private:
    ZTWConfig &m_settings;
};

// A list's column layout from a window's settings; the columns are defined first when the list has
// none yet, as the settings come before the controls are filled.
template <class List> void LoadListLayout(List &list, ZTWConfig &settings) {
    if (list.GetColumnCount() == 0 && list.CreateColumns() != 0)
        return;
    ListLayoutConfig layout(settings);
    ZTDiscard(list.LoadLayout(layout), "a missing layout keeps the defined columns");
}

template <class List> void SaveListLayout(List &list, ZTWConfig &settings) {
    if (list.GetColumnCount() == 0)
        return;
    ListLayoutConfig layout(settings);
    ZTDiscard(list.SaveLayout(layout), "a layout not saved is defined again next time");
}
