// The choice of localized style sheets of one variant type (the source) and of the variant types
// that shall get copies of them. It only collects: the template settings record the result for
// the copy they run later.
#pragma once

#include "app/ui/SelectListBoxData.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/CloneStyles.h"
#include "datamodel/kvtData.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/templateui/PalTemplCopyStyle.h"

#include <cstdint>

class IxEdit;
class IxListBox;
class IxPopup;
class ZTUnknown;

class DlgCloneStyles : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCloneStyles;
    static constexpr int32_t kResourceId = view_clone_styles::kView;
    static constexpr int32_t kTitleTextId = 0xBA0001;

    explicit DlgCloneStyles(ZTUnknown *factory);
    ~DlgCloneStyles() override;
    DlgCloneStyles(const DlgCloneStyles &) = delete;
    DlgCloneStyles &operator=(const DlgCloneStyles &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    // The style list keeps its column layout in the dialog's settings section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // Set by the caller before the run.
    vgbKeyObj &Template() { return m_template; }
    kvtKeyObj &SourceVariantType() { return m_source; }
    void SetLocalized(int32_t paragraphStyles, int32_t characterStyles) {
        m_paragraphsLocalized = paragraphStyles;
        m_charactersLocalized = characterStyles;
    }
    // The results after OK: stlKeyObj of the source variant type, kvtKeyObj.
    const ZTObjArr &GetChosenStyles() const { return m_chosenStyles; }
    const ZTObjArr &GetChosenDestinations() const { return m_chosenDestinations; }
    const LBArray2 &GetVariantTypes() const { return m_variantTypes; }

private:
    [[nodiscard]] int32_t Fill();
    [[nodiscard]] int32_t FillStyles();
    [[nodiscard]] int32_t FillDestinations();
    void ReadDestinations();

    ZTUnknown *m_factory;
    vgbKeyObj m_template;
    int32_t m_paragraphsLocalized = 0;
    int32_t m_charactersLocalized = 0;
    kvtKeyObj m_source;
    ZTObjArr m_chosenStyles;
    ZTObjArr m_chosenDestinations;
    IxListBox *m_stylesList = nullptr;
    IxPopup *m_from = nullptr;
    IxEdit *m_to = nullptr;
    IxListBox *m_destinationsList = nullptr;
    ZTHashTable m_styles;
    TemplCopyStyleData *m_styleData = nullptr;
    LBArray2 m_variantTypes;
    SelectListBoxData m_destinations;
};
