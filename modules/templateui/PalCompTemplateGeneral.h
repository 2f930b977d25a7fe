// The component-template editor's general tab: the template's type (shown, never changed), its
// name, category and channel, and whether it is local to the context's project variant type
// with its localisation flags; it edits the dialog's working row.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalCompTemplateGeneral.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgCompTemplate;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRadioGroup;
class IxStaticText;
class ZTUnknown;
class kypData;

class PalCompTemplateGeneral : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompTemplateGeneral;
    static constexpr int32_t kResourceId = view_pal_comp_template_general::kView;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0x740003;

    // kypflgi bits of this tab; the other bits are left as they are.
    static constexpr int32_t kLocalizedTemplateBit = 0x20;
    static constexpr int32_t kLocalizedContentBit = 0x80;

    // Channels as the popup keys them.
    static constexpr int32_t kChannelPrint = 0;
    static constexpr int32_t kChannelInternet = 1;
    static constexpr int32_t kChannelPrintAndInternet = 2;
    static constexpr int32_t kChannelBriefing = 3;

    // The customer for whom templates are never made local.
    static constexpr int16_t kDunkaEdition = 4;

    explicit PalCompTemplateGeneral(DlgCompTemplate &dialog);
    ~PalCompTemplateGeneral() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override;

    // 1 when the dialog row's name is one the template may take.
    [[nodiscard]] int32_t IsValid() const;

    // The channel the three flags of the row store, and the flags of a channel.
    [[nodiscard]] static int32_t ChannelOfFlags(const kypData &row);
    static void SetChannelFlags(kypData &row, int32_t channel);
    // The type button that shows the row's type; 0 for a type of none.
    [[nodiscard]] static int32_t TypeButtonOf(const kypData &row);

    int32_t GetCreateResult() const { return m_createResult; }
    const LBArray2 &GetCategories() const { return m_categories; }
    const LBArray2 &GetChannels() const { return m_channels; }
    int32_t GetChosenCategory() const { return m_category; }
    int32_t GetChosenChannel() const { return m_channel; }

private:
    [[nodiscard]] int32_t FillCategories();
    [[nodiscard]] int32_t FillChannels();
    void Remember();
    [[nodiscard]] static int32_t SelectedKey(const IxPopup *popup, const LBArray2 &entries);

    DlgCompTemplate &m_dialog;
    int32_t m_createResult = 0;
    IxRadioGroup *m_types = nullptr;
    IxEdit *m_name = nullptr;
    IxPopup *m_categoryPopup = nullptr;
    IxPopup *m_channelPopup = nullptr;
    IxCheckBox *m_local = nullptr;
    IxCheckBox *m_localizedTemplate = nullptr;
    IxCheckBox *m_localizedContent = nullptr;
    ZTWString m_typedName;
    ZTWString m_initialName;
    LBArray2 m_categories;
    LBArray2 m_channels;
    int32_t m_category = 0;
    int32_t m_channel = 0;
    int32_t m_localState = 0;
    int32_t m_localizedTemplateState = 0;
    int32_t m_localizedContentState = 0;
};
