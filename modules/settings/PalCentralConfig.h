// The settings dialog's Configuration tab: the central configuration shown one section at a
// time, and moved whole between the running client and a data-model XML file. Values whose key
// names a password are shown and written masked.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/list/MCData2.h"
#include "data/views/PalCentralConfig.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxListBox;
class IxPopup;
class IModuleApp;
class ZTObjArr;

// Row i: the section, the key and the value of entry i of the section shown.
class CentralConfigData : public MCData2 {
public:
    explicit CentralConfigData(IModuleApp *app) : MCData2(-1), m_app(app) {}

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t SetColumns();
    // Nothing is reloaded for the name and section already shown.
    [[nodiscard]] int32_t ShowSection(const ZTWString &name, const ZTWString &section);

private:
    IModuleApp *m_app;
    ZTWStrArr m_sections;
    ZTWStrArr m_keys;
    ZTWStrArr m_values;
    ZTWString m_name;
    ZTWString m_section;
    bool m_shown = false;
};

class PalCentralConfig : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCentralConfig;
    static constexpr int32_t kResourceId = view_pal_central_config::kView;
    // What a password shows and is written as.
    static constexpr const char16_t *kMask = u"********";

    PalCentralConfig(IModuleApp *app, int32_t titleTextId);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // Each time the tab comes up (the settings dialog calls it): every control shown and
    // redrawn, then brought up to date.
    void OnShow();

    // 1 when the key names a password, in any case.
    [[nodiscard]] static int32_t IsPasswordKey(const ZTWString &key);
    // 1 when the logged-in user may see and replace the central configuration.
    [[nodiscard]] static int32_t MayEditCentralConfig(IModuleApp *app);
    // The held rows with the passwords masked, into a data-model XML file; 0 or the first error.
    [[nodiscard]] static int32_t SaveToFile(IModuleApp *app, const ZTWString &path);
    // The file's rows become the held central configuration; a masked password keeps the value
    // held. VESKNGERR_NO_PERMISSION without the right; nothing is replaced when the file cannot be read.
    [[nodiscard]] static int32_t LoadFromFile(IModuleApp *app, const ZTWString &path);

private:
    [[nodiscard]] int32_t ReadSections(const ZTWString &name);
    [[nodiscard]] int32_t Load();
    [[nodiscard]] int32_t Save();

    IModuleApp *m_app;
    IxPopup *m_namePopup = nullptr;
    IxPopup *m_sectionPopup = nullptr;
    IxListBox *m_list = nullptr;
    ZTWStrArr m_names;
    ZTWStrArr m_sectionNames;
    CentralConfigData m_data;
};
