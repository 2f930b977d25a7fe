// "Articles": the articles of the current elements in the article list model. Selected rows
// become the context's current articles, a double click or the button edits the one selected
// article, and a cell is dragged into the document as its placeholder.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/Articles.h"
#include "host/values/InPlugInIds.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/InfoListPalette.h"

#include <cstdint>

class IxImageButton;
class IModuleApp;
class artKeyObj;
class proKeyObj;

class PalArticleList : public InfoListPalette<PalArticleList, ArticleListBoxData> {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalArticleList, kResourceId = view_articles::kView,
                             kParentWindowId = 4001, kTitleTextId = (211 << 16) | 1, kConfigId = 10;
    static constexpr int32_t kList = view_articles::kPanel, kEditButton = view_articles::kImagebutton;
    // "Edit article"; the row counts "%lu article" and "%lu articles" (block 6).
    static constexpr int32_t kEditTip = (6 << 16) | 952, kEditAction = 10032, kEditPicture = 20000;
    static constexpr int32_t kOneArticleText = (6 << 16) | 663, kArticlesText = (6 << 16) | 664;
    // The option its list box is given.
    static constexpr int32_t kListOption = 1;

    explicit PalArticleList(IModuleApp &app);
    ~PalArticleList() override;

    // Shown, the list reads the elements again.
    void OnActivate() override { Refresh(); }
    ZTWString GetClassName() override { return ZTWString(u"PalArticleList"); }

    // The articles of the elements listed; the button follows while the panel shows.
    void SetElements(const ZTObjArr &elements);
    // The one element listed, unless it is listed alone already.
    void ShowElement(const proKeyObj &element);
    // The listed elements read again.
    void Refresh();
    void SelectArticles(const ZTObjArr &articles);
    // The one article selected, unless it is the only one selected already.
    void SelectArticle(const artKeyObj &article);
    // The selected rows' article keys; whether any is selected.
    bool GetSelectedArticles(ZTObjArr &articles) const;
    // The one selected article edited by the element data module, from a database document in
    // front; its code, 0 when a condition fails.
    [[nodiscard]] int32_t EditArticle();

    IxImageButton *GetEditButton() const { return GetButton(kEditButton); }

protected:
    [[nodiscard]] int32_t OnListDoubleClick() override;
    void OnListSelection() override;
    // The edit button: outside the Dunka edition, for exactly one article the user may edit the
    // type of (an article or type that does not load leaves it on).
    bool RuleButtons(std::span<int32_t> enabled) override;
};
