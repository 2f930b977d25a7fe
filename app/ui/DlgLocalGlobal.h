// Asks whether a component action applies to all project variants or to the current one only;
// the choice is remembered ("CatalogVariant") unless the caller says otherwise.
#pragma once

#include "data/views/DlgLocalGlobal.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxRadioGroup;

class DlgLocalGlobal : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgLocalGlobal;
    static constexpr int32_t kResourceId = view_dlg_local_global::kView;
    static constexpr int32_t kTitleTextId = (120 << 16) | 1;
    static constexpr int32_t kAllVariantsTextId = (120 << 16) | 2;
    static constexpr int32_t kCurrentVariantTextId = (120 << 16) | 3;
    // Input bits.
    static constexpr int32_t kAllowAll = 1;
    static constexpr int32_t kAllowCurrent = 2;
    static constexpr int32_t kTitleDelete = 4;
    static constexpr int32_t kTitleMove = 8;
    static constexpr int32_t kTitleCopy = 0x10;
    static constexpr int32_t kTitleDeleteElement = 0x20;
    static constexpr int32_t kTitleDuplicate = 0x40;
    static constexpr int32_t kNoPreset = 0x100;

    DlgLocalGlobal();

    // In: the bits above; out after OK: 1 all project variants, 2 the current one only.
    void SetFlags(int32_t flags) { m_flags = flags; }
    int32_t GetFlags() const { return m_flags; }
    // The title text of the first title bit (4, 8, 0x10, 0x20, 0x40), 0 for none.
    [[nodiscard]] static int32_t TitleOfFlags(int32_t flags);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgLocalGlobal"); }

private:
    int32_t m_flags = 0;
    int32_t m_inputFlags = 0;
    IxRadioGroup *m_choice = nullptr;
};
