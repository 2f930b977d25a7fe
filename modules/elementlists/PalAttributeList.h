// "Article attributes": the attributes of the current articles in the attribute list model, with
// buttons that add, edit and delete an attribute of the article through the element data module.
// Selected rows become the context's current attributes; a cell is dragged as its placeholder.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/ArticleAttributes.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "modules/elementlists/InfoListPalette.h"

#include <cstdint>

class IModuleApp;

class PalAttributeList : public InfoListPalette<PalAttributeList, AttributeListBoxData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAttributeList, kResourceId = view_article_attributes::kView,
                             kParentWindowId = 4001, kTitleTextId = (212 << 16) | 1, kConfigId = 9;
    static constexpr int32_t kList = view_article_attributes::kList, kNewButton = view_article_attributes::kNewButton,
                             kEditButton = view_article_attributes::kEditButton,
                             kDeleteButton = view_article_attributes::kDeleteButton;
    // "Are you sure you want to delete the article attribute? "
    static constexpr int32_t kDeleteQuestion = (6 << 16) | 745;

    explicit PalAttributeList(IModuleApp &app);
    ~PalAttributeList() override;

    ZTWString GetClassName() override { return ZTWString(u"PalAttributeList"); }

    // The attributes of the articles listed; the buttons follow while the panel shows.
    void SetArticles(const ZTObjArr &articles);
    void SelectAttributes(const ZTObjArr &attributes);
    // The listed articles read again; an error is shown.
    void Reload();
    // The element data module's dialogs; 0 without the front document or the module.
    [[nodiscard]] int32_t NewAttribute();
    [[nodiscard]] int32_t EditAttribute();
    // After the user's Yes, the selected attributes removed from the current article.
    [[nodiscard]] int32_t DeleteAttributes();

protected:
    [[nodiscard]] int32_t OnListDoubleClick() override;
    void OnListSelection() override;
    // New for the current article; edit for the one selected attribute; delete for the selected
    // ones, only where the article's type does not ask for them: each by its right, outside the
    // Dunka edition and with a document from the database in front.
    bool RuleButtons(std::span<int32_t> enabled) override;

private:
    ZTObjArr m_articles;
};
