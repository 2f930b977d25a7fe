// The property pages of the article, attribute and price editors and the dialog frame they sit
// in: one tab page holding one in-place list, the dialog's OK enabled only while the page
// reports every mandatory property filled.
#pragma once

#include "data/views/EditArticle.h"
#include "data/views/PalEditArticleProperty.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class MCDataBas2;
class ZTWConfig;
class IxListBox;
class IxRider;

class PalEditProperty : public IxPallete {
public:
    // Every property page's view places its list at the article page's id.
    static constexpr int32_t kList = view_pal_edit_article_property::kList;

    PalEditProperty(int32_t windowId, int32_t resourceId, int32_t dialogId, int32_t titleTextId);
    ~PalEditProperty() override;

    // Cached until the next control event of the page.
    int32_t IsComplete();
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    // The list's column layout (order and widths) under its settings name.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

protected:
    virtual int32_t IsEveryMandatoryFilled() = 0;
    // The page's list data; null before InitControls made it.
    virtual MCDataBas2 *ListData() const = 0;
    // The list box with its id, attached; 0 or the failure shown already.
    [[nodiscard]] int32_t CreateList();
    // The list given its data once the rows are read (rc of the read); a failure is shown and
    // leaves the list empty.
    void ShowList(MCDataBas2 *data, int32_t rc);

    IxListBox *m_list = nullptr;

private:
    int32_t m_dialogId;
    int32_t m_completenessKnown = 0;
    int32_t m_complete = 0;
};

class DlgEditPropertyFrame : public IxDialog {
public:
    // Every editor's view places its tabs at the article editor's id.
    static constexpr int32_t kRider = view_edit_article::kTabs;

    DlgEditPropertyFrame(int32_t windowId, int32_t resourceId, int32_t titleTextId);
    ~DlgEditPropertyFrame() override;

    // Set by the caller before the dialog runs.
    int32_t titleTextId = 0;

    void CreateControls() override;
    void InitControls() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;

    PalEditProperty *GetPage() const { return m_page; }
    PalEditProperty *GetSecondPage() const { return m_second; }

protected:
    virtual PalEditProperty *MakePage() = 0;
    // A page in a tab after the first; none by default.
    virtual PalEditProperty *MakeSecondPage() { return nullptr; }
    // Whether the dialog has a second page: one that cannot be made then ends the dialog.
    virtual bool NeedsSecondPage() const { return false; }
    // Set by a dialog whose pages take the tab control's own size, each page whose tab it holds
    // (else only the current tab's page, 30 less high).
    int32_t m_pagesTakeTabSize = 0;

private:
    IxRider *m_rider = nullptr;
    PalEditProperty *m_page = nullptr;
    PalEditProperty *m_second = nullptr;
    int32_t m_ownsPage = 0;
    int32_t m_ownsSecond = 0;
    int32_t m_pageInTab = 0;
    int32_t m_secondInTab = 0;
};
