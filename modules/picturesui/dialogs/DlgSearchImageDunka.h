// The customer edition's asset search: three tabs (article, logo, symbol) whose terms OK writes
// into the search data of the edition's picture connector. The dialog finds nothing itself; the
// caller runs the search after OK. Every tab keeps its terms per user, written only after a change.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalSearchImageDunkaArticle.h"
#include "data/views/PalSearchImageDunkaLogo.h"
#include "data/views/PalSearchImageDunkaSymbol.h"
#include "data/views/SearchImageDunka.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"
#include "modules/pictures/PictDialogHooks.h"

#include <cstdint>

class DunkaSearchData;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRider;
class IxStaticText;
class _RefSysAttrTypes;
class DlgSearchImageDunka;

class PalSearchImageDunkaArticle : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchImageDunkaArticle;
    static constexpr int32_t kResourceId = view_pal_search_image_dunka_article::kView;
    static constexpr int32_t kTitleText = (176 << 16) | 4;
    static constexpr int32_t kArticleNoLabel = view_pal_search_image_dunka_article::kArticleNoLabel,
                             kArticleNo = view_pal_search_image_dunka_article::kArticleNo,
                             kNameLabel = view_pal_search_image_dunka_article::kNameLabel,
                             kName = view_pal_search_image_dunka_article::kName,
                             kStartsWith = view_pal_search_image_dunka_article::kStartsWith,
                             kAttributeLabel = view_pal_search_image_dunka_article::kAttributeLabel,
                             kAttribute = view_pal_search_image_dunka_article::kAttribute,
                             kValueLabel = view_pal_search_image_dunka_article::kValueLabel,
                             kValue = view_pal_search_image_dunka_article::kValue;

    explicit PalSearchImageDunkaArticle(DlgSearchImageDunka &dialog);
    ~PalSearchImageDunkaArticle() override;

    void SetAttributes(const _RefSysAttrTypes *attributes) { m_attributes = attributes; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalSearchImageDunkaArticle"); }

    // An index outside the popup's entries is ignored; 0 also empties the value and hides it.
    void SetAttributeIndex(int32_t index);
    void ResetFields();
    // False when the name has one or two characters; else the search data filled for articles.
    [[nodiscard]] bool Store(DunkaSearchData &data) const;

private:
    void ShowValue(bool shown);

    DlgSearchImageDunka &m_dialog;
    const _RefSysAttrTypes *m_attributes = nullptr; // not owned
    LBArray2 m_entries;
    IxEdit *m_articleNo = nullptr;
    IxEdit *m_name = nullptr;
    IxCheckBox *m_startsWith = nullptr;
    IxPopup *m_attribute = nullptr;
    IxStaticText *m_valueLabel = nullptr;
    IxEdit *m_value = nullptr;
};

// The logo and the symbol tab: a name and whether it is a prefix.
class PalSearchImageDunkaName : public IxPallete {
public:
    PalSearchImageDunkaName(DlgSearchImageDunka &dialog, int32_t windowId, int32_t resourceId, int32_t titleText,
                            int32_t firstWidget, int32_t searchType);
    ~PalSearchImageDunkaName() override;

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    void ResetFields();
    [[nodiscard]] bool Store(DunkaSearchData &data) const;

private:
    DlgSearchImageDunka &m_dialog;
    int32_t m_firstWidget;
    int32_t m_searchType;
    IxEdit *m_name = nullptr;
    IxCheckBox *m_startsWith = nullptr;
};

class PalSearchImageDunkaLogo : public PalSearchImageDunkaName {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchImageDunkaLogo;
    static constexpr int32_t kResourceId = view_pal_search_image_dunka_logo::kView;
    static constexpr int32_t kTitleText = (176 << 16) | 10;
    static constexpr int32_t kNameLabel = view_pal_search_image_dunka_logo::kNameLabel,
                             kName = view_pal_search_image_dunka_logo::kName,
                             kStartsWith = view_pal_search_image_dunka_logo::kStartsWith;
    // The name tab makes its three controls from the label's id on.
    static_assert(kName == kNameLabel + 1 && kStartsWith == kNameLabel + 2);

    explicit PalSearchImageDunkaLogo(DlgSearchImageDunka &dialog)
        : PalSearchImageDunkaName(dialog, kWindowId, kResourceId, kTitleText, kNameLabel, 1) {}
    ZTWString GetClassName() override { return ZTWString(u"PalSearchImageDunkaLogo"); }
};

class PalSearchImageDunkaSymbol : public PalSearchImageDunkaName {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchImageDunkaSymbol;
    static constexpr int32_t kResourceId = view_pal_search_image_dunka_symbol::kView;
    static constexpr int32_t kTitleText = (176 << 16) | 11;
    static constexpr int32_t kNameLabel = view_pal_search_image_dunka_symbol::kNameLabel,
                             kName = view_pal_search_image_dunka_symbol::kName,
                             kStartsWith = view_pal_search_image_dunka_symbol::kStartsWith;
    // The name tab makes its three controls from the label's id on.
    static_assert(kName == kNameLabel + 1 && kStartsWith == kNameLabel + 2);

    explicit PalSearchImageDunkaSymbol(DlgSearchImageDunka &dialog)
        : PalSearchImageDunkaName(dialog, kWindowId, kResourceId, kTitleText, kNameLabel, 2) {}
    ZTWString GetClassName() override { return ZTWString(u"PalSearchImageDunkaSymbol"); }
};

class DlgSearchImageDunka : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSearchImageDunka;
    static constexpr int32_t kResourceId = view_search_image_dunka::kView;
    static constexpr int32_t kTitleText = (176 << 16) | 1;
    static constexpr int32_t kRider = view_search_image_dunka::kRider, kReset = view_search_image_dunka::kReset;
    // "Search parameters must contain at least 3 characters. ..."
    static constexpr int32_t kTooShort = 0x10001F;

    DlgSearchImageDunka();
    ~DlgSearchImageDunka() override;

    // Before the dialog runs: the connector's search data and attribute set, neither owned.
    void SetSearchContext(DunkaSearchData *data, const _RefSysAttrTypes *attributes);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void OnCancel() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSearchImageDunka"); }

    void SetChanged(int32_t flag);
    int32_t IsChanged() const { return m_changed; }
    // The current tab's id, 0 for none.
    int32_t GetCurrentTab() const;
    void SelectTab(int32_t tabId);
    void ResetFields();

private:
    IxRider *m_rider = nullptr;
    IxButton *m_reset = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    PalSearchImageDunkaArticle *m_article = nullptr;
    PalSearchImageDunkaLogo *m_logo = nullptr;
    PalSearchImageDunkaSymbol *m_symbol = nullptr;
    DunkaSearchData *m_data = nullptr;                 // not owned
    const _RefSysAttrTypes *m_attributes = nullptr;    // not owned
    int32_t m_changed = 0;
    int32_t m_shownTab = 0; // the tab current after the dialog's own last choice or the user's
};

// The search dialog as the pictures module runs it through its hook.
DlgSearchImageDunkaHook SearchImageDunkaDialogRoutines();
