// The page-layout dialog: title, page type, the flag that applies the fields' element layouts,
// and the raster fields of the chosen page type with their numbers. OK hands the controls back
// to the editor's data for the opener; Apply updates the placed page layout at once.
#pragma once

#include "data/views/EditRasterPage.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;
class ModRaster;
class RasterPageEdit;

class DlgEditRasterPage : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditRasterPage;
    static constexpr int32_t kResourceId = view_edit_raster_page::kView;
    static constexpr int32_t kDefaultTitle = 0x850001;
    static constexpr int32_t kSelectionChanged = 1;

    // Neither is owned; without module Apply does nothing.
    DlgEditRasterPage(RasterPageEdit &edit, ModRaster *module);
    ~DlgEditRasterPage() override;

    // A page item of the document the page layout is placed in: Apply is offered only with it.
    void SetDocument(const IxUIDRef &document) { m_document = document; }
    // 0 keeps "Edit page layout".
    void SetTitleCode(int32_t textId) { m_titleCode = textId; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    // Without fields the buttons take the list's place and the window shrinks by as much; the
    // next run puts them back.
    void OnActivate() override { CompactLayout(); }
    void OnDeactivate() override { CompactLayout(); }
    // The field list's column layout: order, widths, sorting, colours and filters.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditRasterPage"); }

    // The edited row's title, type and flag from the controls, the rows stored by command into
    // the placed page layout, and the list counted anew.
    [[nodiscard]] int32_t Apply();

private:
    int16_t SelectedType() const;
    [[nodiscard]] int32_t Refilter();
    void TakeControls();
    void CompactLayout();

    RasterPageEdit &m_edit;
    ModRaster *m_module;
    IxUIDRef m_document;
    int32_t m_titleCode = 0;
    IxEdit *m_title = nullptr;
    IxPopup *m_type = nullptr;
    IxCheckBox *m_applyLayouts = nullptr;
    IxListBox *m_list = nullptr;
};

// The page-layout dialog run modally over the editor's data for the raster module's opener;
// accepted is 1 when it was closed with OK.
[[nodiscard]] int32_t RunRasterPageDialog(ModRaster *module, RasterPageEdit &edit, const IxUIDRef &document,
                                          int32_t &accepted);
