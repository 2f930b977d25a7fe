// The export's document chooser: the common chooser with the chosen documents and the export
// settings as its two pages. OK needs at least one chosen document and, unless the documents go
// to translation, a folder that exists. Each chosen document becomes an export job record with
// the keys the run's names and folders come from.
#pragma once

#include "app/contracts/BatchProp.h"
#include "app/contracts/ExportSettings.h"
#include "modules/docpalette/DlgSelectDoc.h"

#include <cstdint>

class PalExportParams;
class PalSelectDocList;

class DlgExportDoc : public DlgSelectDoc {
public:
    static constexpr int32_t kTitleExport = 0xDC0010;
    static constexpr int32_t kTitleExportCurrent = 0xDC0011;
    static constexpr int32_t kJobExport = 13;
    // OK reads "Export".
    static constexpr int32_t kOkExportText = 0xDC0012;
    // A double click in the chooser's document list.
    static constexpr int32_t kListDoubleClickEvent = 5;

    DlgExportDoc(IModuleApp *app, int32_t titleTextId);
    ~DlgExportDoc() override;

    void CreateControls() override;
    // The original-variant choice follows the project of the first chosen document.
    void InitControls() override;
    // A double click in the document list adds the files of its selected documents; in mode 1 a
    // new tree selection sets the original-variant choice to the tree's project and drops the
    // chosen documents of another project type.
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    [[nodiscard]] bool IsActionAllowed(int32_t command) override;
    [[nodiscard]] int32_t GetSelectedCount() override;
    // The job record of chosen document i, its keys read from the variant-file, document-variant,
    // catalogue-variant and catalogue rows; the first failing read's code.
    [[nodiscard]] int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override;

    // Drops the chosen documents whose catalogue type is not the tree's; the first read error.
    [[nodiscard]] int32_t KeepDocumentsOfCatalogType();

    // The settings as the page holds them (as given before the page exists).
    void GetExportSettings(ExportSettings &out) const;
    ExportSettings &GetInitialSettings() { return m_settings; }
    BatchProp &GetBoxSettings() { return m_boxSettings; }

    PalSelectDocList *GetDocumentList() const;
    PalExportParams *GetSettingsPage() const;

private:
    // The original-variant choice set up for the project type and project of a project variant.
    [[nodiscard]] int32_t SetCatalogOfVariant(int32_t catalogVariant);

    ExportSettings m_settings;
    BatchProp m_boxSettings;
};
