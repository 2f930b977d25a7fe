// "Articles": the articles of the current elements in the article list model. Selected rows
// become the context's current articles, a double click or the button edits the one selected
// article, and a cell is dragged into the document as its placeholder.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <memory>

class ArticleListBoxData;
class IxImageButton;
class IxListBox;
class IxStorageWriter;
class PlhMessage;
class IModuleApp;
class artKeyObj;
class proKeyObj;

class PalArticleList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = 0xAD4DD, kResourceId = 30021, kParentWindowId = 4001,
                             kTitleTextId = (211 << 16) | 1, kConfigId = 10;
    static constexpr int32_t kList = 0xAD515, kEditButton = 0xAD516;
    // "Edit article"; the row counts "%lu article" and "%lu articles" (block 6).
    static constexpr int32_t kEditTip = (6 << 16) | 952, kEditAction = 10032, kEditPicture = 20000;
    static constexpr int32_t kOneArticleText = (6 << 16) | 663, kArticlesText = (6 << 16) | 664;
    static constexpr int32_t kListDoubleClick = 5;
    // The storage kind of a placeholder dragged from a list.
    static constexpr int32_t kPlaceholderDrag = 8;

    explicit PalArticleList(IModuleApp &app);
    ~PalArticleList() override;
    PalArticleList(const PalArticleList &) = delete;
    PalArticleList &operator=(const PalArticleList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    // Shown, the list reads the elements again.
    void OnActivate() override { Refresh(); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalArticleList"); }
    // A cell of the list dragged as its placeholder, from a database document in front.
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;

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
    // The edit button: outside the Dunka edition, for exactly one article the user may edit the
    // type of (an article or type that does not load leaves it on).
    void UpdateButtons();
    void SetDisplayMode(int32_t mode);
    void SetLanguageContext(const LanguageContext &context);

    ArticleListBoxData *GetModel() const { return m_model.get(); }
    IxListBox *GetList() const { return m_list; }
    IxImageButton *GetEditButton() const { return m_button; }
    // The placeholder of the clicked cell (a widget row, the header row first); whether it gives one.
    [[nodiscard]] bool FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message);

private:
    IModuleApp &m_appImpl;
    IxListBox *m_list = nullptr;
    IxImageButton *m_button = nullptr;
    std::unique_ptr<ArticleListBoxData> m_model;
};
