// "Article attributes": the attributes of the current articles in the attribute list model, with
// buttons that add, edit and delete an attribute of the article through the element data module.
// Selected rows become the context's current attributes; a cell is dragged as its placeholder.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjArr.h"

#include <cstdint>
#include <memory>

class AttributeListBoxData;
class IxImageButton;
class IxListBox;
class IxStorageWriter;
class PlhMessage;
class IModuleApp;

class PalAttributeList : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = 0xAD4DC, kResourceId = 30020, kParentWindowId = 4001,
                             kTitleTextId = (212 << 16) | 1, kConfigId = 9;
    static constexpr int32_t kList = 0xAD515, kNewButton = 0xAD516, kEditButton = 0xAD517, kDeleteButton = 0xAD518;
    static constexpr int32_t kListDoubleClick = 5;
    // "Are you sure you want to delete the article attribute? "
    static constexpr int32_t kDeleteQuestion = (6 << 16) | 745;
    static constexpr int32_t kPlaceholderDrag = 8;

    explicit PalAttributeList(IModuleApp &app);
    ~PalAttributeList() override;
    PalAttributeList(const PalAttributeList &) = delete;
    PalAttributeList &operator=(const PalAttributeList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalAttributeList"); }
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;

    // The attributes of the articles listed; the buttons follow while the panel shows.
    void SetArticles(const ZTObjArr &articles);
    void SelectAttributes(const ZTObjArr &attributes);
    // The listed articles read again; an error is shown.
    void Reload();
    void SetDisplayMode(int32_t mode);
    void SetLanguageContext(const LanguageContext &context);
    // New for the current article; edit for the one selected attribute; delete for the selected
    // ones, only where the article's type does not ask for them: each by its right, outside the
    // Dunka edition and with a document from the database in front.
    void UpdateButtons();
    // The element data module's dialogs; 0 without the front document or the module.
    [[nodiscard]] int32_t NewAttribute();
    [[nodiscard]] int32_t EditAttribute();
    // After the user's Yes, the selected attributes removed from the current article.
    [[nodiscard]] int32_t DeleteAttributes();
    [[nodiscard]] bool FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message);

    AttributeListBoxData *GetModel() const { return m_model.get(); }
    IxImageButton *GetButton(int32_t widgetId) const;

private:
    IModuleApp &m_appImpl;
    IxListBox *m_list = nullptr;
    std::unique_ptr<AttributeListBoxData> m_model;
    IxImageButton *m_new = nullptr;
    IxImageButton *m_edit = nullptr;
    IxImageButton *m_delete = nullptr;
    ZTObjArr m_articles;
};
