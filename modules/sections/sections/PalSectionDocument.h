// The section-document palette: the spreads of the front section document as a list (one row per
// spread with the database document it shows) and five buttons: insert an empty spread, duplicate
// a spread, delete spreads, run the section document's check, and write the section document back
// into its database documents.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalSectionDocument.h"
#include "host/values/InPlugInIds.h"
#include "modules/sections/sections/SectionDocumentListData.h"

#include <cstdint>

class IxImageButton;
class IxListBox;
class IxUIDRef;
class ModSectionUI;
class IModuleApp;
class ZTKeyArr;

class PalSectionDocument : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSectionDocument;
    static constexpr int32_t kResourceId = view_pal_section_document::kView;
    static constexpr int32_t kParentWindowId = 4010;
    static constexpr int32_t kTitleTextId = (268 << 16) | 1;
    static constexpr int32_t kConfigId = 78;
    // A double click in the list.
    static constexpr int32_t kDoubleClick = 5;
    static constexpr int32_t kDeleteQuestion = 0x606E7;
    static constexpr int32_t kReimportWhich = 0x606F0, kReimportAll = 0x606F1, kReimportSelected = 0x606F2;
    static constexpr int32_t kAskReimportAll = (268 << 16) | 7;
    static constexpr int32_t kAskReimportSelected = (268 << 16) | 8;
    static constexpr int32_t kConfirmSpreads = (268 << 16) | 10;

    PalSectionDocument(IModuleApp &app, ModSectionUI &module);
    ~PalSectionDocument() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalSectionDocument"); }

    // While shown: the list of the front document, then the buttons.
    void Refresh(int32_t force);

    // Each 0 also when its preconditions do not hold. ShowSpread brings the spread's first page
    // into the front view.
    [[nodiscard]] int32_t ShowSpread(const IxUIDRef &document, int32_t row);
    [[nodiscard]] int32_t InsertEmptySpread(const IxUIDRef &document, int32_t row);
    // An empty spread after the row's, as InsertEmptySpread makes it, with copies of the row's
    // spread's objects on the same pages of the copy; an object that cannot be read or placed
    // is shown and the next one goes on.
    [[nodiscard]] int32_t DuplicateSpread(const IxUIDRef &document, int32_t row);
    [[nodiscard]] int32_t DeleteSpread(const IxUIDRef &document, int32_t row, int32_t &ask);
    [[nodiscard]] int32_t RunSectionCheck(const IxUIDRef &document);
    [[nodiscard]] int32_t Reimport(const IxUIDRef &document);
    // The page-number placeholders of every story get the page number of the database document
    // that the frame's page shows, through the frame the story is first met by.
    [[nodiscard]] int32_t RenumberPageNumbers(const IxUIDRef &document);

    SectionDocumentListData &GetListData() { return m_listData; }
    IxListBox *GetListBox() const { return m_listBox; }

private:
    // The slug's spread keys with the key of the row copied after it; 0 or the error.
    [[nodiscard]] int32_t CopyRowKey(const IxUIDRef &document, int32_t row);
    [[nodiscard]] int32_t RunButton(const IxUIDRef &document, int32_t widgetId);

    IModuleApp &m_app;
    ModSectionUI &m_module;
    IxImageButton *m_buttons[5] = {};
    IxListBox *m_listBox = nullptr;
    SectionDocumentListData m_listData;
};
