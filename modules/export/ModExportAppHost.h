// The export run's host inside the application: the documents module opens the documents and
// prepares them for a plain file, the component and style commands clean them, the host saves and
// closes them; the automation and the alerts are the application's, the images go through its
// file manager. The names come from the database rows and the pattern's expansion for the open
// document. The pictures module copies a document's images beside it; without that module a
// document with images answers 0x70019, which the run logs per document and goes on.
#pragma once

#include "modules/export/ExportRunHost.h"

class ModExport;
struct PictCopyParams;

class ModExportAppHost : public ExportRunHost {
public:
    explicit ModExportAppHost(ModExport &module) : m_module(module) {}

    [[nodiscard]] int32_t OpenDocument(DocParam &param, IxUIDRef &document) override;
    bool FindOpenDocument(int32_t dvfKey, IxUIDRef &document) override;
    [[nodiscard]] int32_t StoreBoxClasses(int32_t dvfKey, int32_t classes) override;
    [[nodiscard]] int32_t ApplyBoxClasses(const IxUIDRef &document, int32_t classes, bool showHide, bool setWhite,
                                          std::vector<ZTWString> &messages) override;
    [[nodiscard]] int32_t PrepareDocument(const IxUIDRef &document) override;
    [[nodiscard]] int32_t ReadNameData(const DocParam &param, const IxUIDRef &document, const ZTWString &pattern,
                                       ExportNameData &data) override;
    [[nodiscard]] int32_t CopyDocumentImages(const IxUIDRef &document, const ExportSettings &settings,
                                             const ZTWPath &folder,
                                             std::vector<ExportImageTransfer> &transfers) override;
    [[nodiscard]] int32_t SaveDocument(const IxUIDRef &document, const DocParam &param, const ZTWPath &target,
                                       const ZTWString &fileName, const ZTWString &variantName,
                                       int32_t removeStrikes) override;
    [[nodiscard]] int32_t CloseDocument(const IxUIDRef &document, const DocParam &param) override;
    [[nodiscard]] int32_t SendImage(int32_t imageKey, int32_t kind, const ZTWString &serverPath) override;
    ZTNotify *GetProgress() override;
    bool IsAutomationMode() override;
    bool IsCollectJobRunning() override;
    void PostRunEnd(int32_t code) override;
    bool PictureLogging() override;
    void Alert(const ZTWString &text) override;
    void ErrorAlert(int32_t code) override;

    // The image copy's settings from the run's: assigned assets, extensions, the report (asset
    // info), scaling and the (mode, file type name) entries in the settings' order.
    [[nodiscard]] static int32_t FillPictCopyParams(const ExportSettings &settings, PictCopyParams &params);

private:
    ModExport &m_module;
};
