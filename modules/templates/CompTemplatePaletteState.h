// What the component-template palette keeps in the INI file (section "PalCompTemplate"): the
// heights and visibility of its tree and thumbnail views, and the expanded groups of the template
// document shown last.
#pragma once

#include <cstdint>

class CompTemplateDataProvider;
class ZTConfig;

class CompTemplatePaletteState {
public:
    static constexpr const char *kSection = "PalCompTemplate";
    static constexpr int32_t kMinimumHeight = 100;

    // Missing heights, or ones below 100, become 100; the views are shown unless stored off.
    void Load(ZTConfig &ini);
    void Save(ZTConfig &ini) const;

    // "VgbKey" the provider's template document (0 without), "ExpandedTHIs" its expanded groups
    // as decimal keys joined by ",".
    static void SaveExpandedGroups(ZTConfig &ini, CompTemplateDataProvider *provider);
    // The stored groups expanded when they were stored for the provider's template document
    // (fields that are not all digits are skipped); then the settings name the current document.
    static void RestoreExpandedGroups(ZTConfig &ini, CompTemplateDataProvider *provider);

    int32_t treeHeight = kMinimumHeight;
    int32_t thumbsHeight = kMinimumHeight;
    int32_t showTree = 1;
    int32_t showThumbs = 1;
};
