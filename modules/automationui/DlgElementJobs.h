// "Jobs for elements and texts": PDF output of one element's layout or of its text banners, all
// of them or one text, for the elements of a project variant on the front document's pages. Each
// "Create job" and the OK collect one queue row; the caller inserts them after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/ElementJobs.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class Document;
class IxCheckBox;
class IxPopup;
class IxRadioGroup;
class IModuleApp;

class DlgElementJobs : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgElementJobs;
    static constexpr int32_t kResourceId = view_element_jobs::kView;
    static constexpr int32_t kTitleTextId = (182 << 16) | 1;
    static constexpr int16_t kJobElement = 3;
    static constexpr int16_t kJobText = 4;

    explicit DlgElementJobs(IModuleApp *app);
    ~DlgElementJobs() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void OnCancel() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgElementJobs"); }

    [[nodiscard]] int32_t FillElementList(LBArray2 &list, int32_t forTexts);
    [[nodiscard]] int32_t FillComponentList();
    [[nodiscard]] int32_t FillLists();
    [[nodiscard]] int32_t CreateJob();
    // name + "_" cut so that it and the key take at most 20 characters, the key, "_", suffix.
    static ZTWString MakeJobText(const ZTWString &name, int32_t key, const ZTWString &suffix);

    const LBArray2 &GetVariants() const { return variants; }
    const LBArray2 &GetTextElements() const { return textElements; }
    const LBArray2 &GetLayoutElements() const { return layoutElements; }
    const LBArray2 &GetTexts() const { return texts; }

    // The rows (aquData) with negative temporary keys; emptied by Cancel.
    ZTObjArr jobs;

private:
    Document *FrontDocument() const;
    int32_t SelectedKey(const IxPopup *popup, const LBArray2 &list) const;
    int32_t TextBannerChosen() const;

    IModuleApp *m_app;
    int32_t variant = 0;
    int32_t nextKey = -1;
    LBArray2 variants;
    LBArray2 textElements;
    LBArray2 layoutElements;
    LBArray2 texts;
    IxPopup *m_variants = nullptr;
    IxRadioGroup *m_kind = nullptr;
    IxPopup *m_textElements = nullptr;
    IxPopup *m_texts = nullptr;
    IxPopup *m_layoutElements = nullptr;
    IxCheckBox *m_removePrices = nullptr;
};
