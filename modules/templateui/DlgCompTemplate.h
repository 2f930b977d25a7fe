// The component-template editor: a modal frame of tabs over a working copy of one kyp row. The
// caller fills it before DoModal and copies the row and the other results back only after OK;
// nothing reaches the database from here.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/LBArray64.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "data/views/CompTemplate.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "host/values/InPlugInIds.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxRider;
class PalCompTemplateChooseFTTemplates;
class PalCompTemplateGeneral;
class PalCompTemplateOverflowSettings;
class PalCompTemplateLimit;
class PalImageTemplate;
class PalPlhFormat;
class ZTUnknown;

class DlgCompTemplate : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kResourceId = view_comp_template::kView;
    // The resource's title; the editor shows the title of its mode instead.
    static constexpr int32_t kTitleTextId = 0x740001;

    // factory is the session's data-model factory, through which the tabs reach the managers.
    explicit DlgCompTemplate(ZTUnknown *factory);
    ~DlgCompTemplate() override;

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;

    // Both are copied; 0.
    [[nodiscard]] int32_t SetPlaceholderFormats(const ZTObjArr &rows, const LBArray64 &keyedTexts);
    // The available list sorted by name; both copied; 0.
    [[nodiscard]] int32_t SetCopyTextTemplates(const LBObjArr &available, const LBObjArr &selected);
    // A copy of the selected copy-text templates in the user's order.
    [[nodiscard]] int32_t GetSelectedCopyTextTemplates(LBObjArr &out) const;
    // The placeholder-format tab's working formats after OK; without the tab 0, out left alone.
    [[nodiscard]] int32_t GetPlaceholderFormats(ZTObjArr &out) const;

    void SetMode(int32_t mode) { m_mode = mode; }
    int32_t GetMode() const { return m_mode; }
    void SetNoLocal(int32_t noLocal) { m_noLocal = noLocal; }
    int32_t GetNoLocal() const { return m_noLocal; }
    kypData &GetRow() { return m_row; }
    kvtKeyObj &GetVariantType() { return m_variantType; }
    ktyKeyObj &GetCatalogType() { return m_catalogType; }
    // The names of the template document's component templates, for the uniqueness of the name.
    LBArray2 &GetTemplateNames() { return m_names; }
    ZTUnknown *GetFactory() const { return m_factory; }
    // 1 after OK left the dialog.
    int32_t IsConfirmed() const { return m_confirmed; }

    PalCompTemplateGeneral *GetGeneral() const { return m_general; }
    PalImageTemplate *GetImageTab() const { return m_image; }
    PalCompTemplateChooseFTTemplates *GetCopyTextTab() const { return m_copyTexts; }
    PalCompTemplateOverflowSettings *GetOverflowTab() const { return m_overflow; }
    PalCompTemplateLimit *GetLimitTab() const { return m_limits; }
    PalPlhFormat *GetPlaceholderFormatTab() const { return m_formatsTab; }
    // The text-limit definition: given before the run, the limit tab's after OK.
    LimitTextDefinition &GetLimitDefinition() { return m_limitDefinition; }
    IxRider *GetRider() const { return m_rider; }
    // The tab control selects this tab first; 0 for none.
    int32_t GetFirstTab() const;

private:
    [[nodiscard]] int32_t CreateTabs();

    ZTUnknown *m_factory;
    PalCompTemplateGeneral *m_general = nullptr;
    PalImageTemplate *m_image = nullptr;
    PalCompTemplateChooseFTTemplates *m_copyTexts = nullptr;
    PalCompTemplateOverflowSettings *m_overflow = nullptr;
    PalCompTemplateLimit *m_limits = nullptr;
    PalPlhFormat *m_formatsTab = nullptr;
    LimitTextDefinition m_limitDefinition;
    IxRider *m_rider = nullptr;
    kypData m_row;
    kvtKeyObj m_variantType;
    ktyKeyObj m_catalogType;
    LBArray2 m_names;
    int32_t m_mode = 0;
    int32_t m_noLocal = 0;
    ZTObjArr m_formats;
    LBArray64 m_formatTexts;
    LBObjArr m_available;
    LBObjArr m_selected;
    int32_t m_confirmed = 0;
};
