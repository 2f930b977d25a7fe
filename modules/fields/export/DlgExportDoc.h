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

    DlgExportDoc(VeskLayoutApp *app, int32_t titleTextId);
    ~DlgExportDoc() override;

    void CreateControls() override;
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
    ExportSettings m_settings;
    BatchProp m_boxSettings;
};
