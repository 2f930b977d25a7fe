// Two small read-only palettes of long texts: the description and information text of the
// current elements, and the information text or one chosen user field of the current articles,
// several objects one after the other under a header line with their names.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalArticleInfo.h"
#include "data/views/PalElementInfo.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxEdit;
class IxPopup;
class IModuleApp;

// The module messages the information palettes follow.
constexpr int32_t kInfoCurrentElements = 1025, kInfoElementData = 1026, kInfoCurrentArticles = 1032,
                  kInfoArticleData = 1033, kInfoArticleOrder = 1034, kInfoCurrentAttributes = 1035,
                  kInfoAttributeData = 1036, kInfoCurrentPrices = 1040, kInfoPriceData = 1041,
                  kInfoIndexEntries = 1038, kInfoIndexData = 1039;

// "_____ <name> " and underscores, cut to 60 characters.
ZTWString InfoHeaderLine(const ZTWString &name);

class PalElementInfo : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalElementInfo, kResourceId = view_pal_element_info::kView,
                             kParentWindowId = 4001, kTitleTextId = (227 << 16) | 1, kConfigId = 32;
    static constexpr int32_t kDescriptionEdit = view_pal_element_info::kDescriptionEdit,
                             kInformationEdit = view_pal_element_info::kEdit;

    explicit PalElementInfo(IModuleApp &app);
    ~PalElementInfo() override;

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"PalElementInfo"); }

    // The elements' texts into the edits; nothing while hidden or for the elements shown already.
    void ShowElements(const ZTObjArr &elements);
    // The stored elements' texts read again.
    void Refresh();
    const ZTWString &GetDescriptionText() const { return m_description; }
    const ZTWString &GetInformationText() const { return m_information; }

private:
    ZTWString m_information;
    ZTWString m_description;
    IxEdit *m_upper = nullptr;
    IxEdit *m_lower = nullptr;
    ZTObjArr m_shown;
};

class PalArticleInfo : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalArticleInfo, kResourceId = view_pal_article_info::kView,
                             kParentWindowId = 4001, kTitleTextId = (249 << 16) | 1, kConfigId = 66;
    static constexpr int32_t kFieldPopup = view_pal_article_info::kDescriptionEdit,
                             kTextEdit = view_pal_article_info::kEdit;

    explicit PalArticleInfo(IModuleApp &app);
    ~PalArticleInfo() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    ZTWString GetClassName() override { return ZTWString(u"PalArticleInfo"); }

    // The articles' information texts, or their user field chosen in the popup, into the edit;
    // nothing while hidden or for the articles shown already.
    void ShowArticles(const ZTObjArr &articles);
    void Refresh();
    const ZTWString &GetText() const { return m_text; }
    const LBArray2 &GetItems() const { return m_items; }

private:
    [[nodiscard]] int32_t FillItems(const ZTObjArr &articles);

    LBArray2 m_items;
    IxPopup *m_popup = nullptr;
    ZTWString m_text;
    IxEdit *m_edit = nullptr;
    ZTObjArr m_shown;
};
