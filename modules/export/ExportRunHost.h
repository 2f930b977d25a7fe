// What an export run asks of the application around it: the document life cycle (open, prepare,
// save, close), the database rows its names come from, the image copies, the file server, the
// automation and the alerts. The module's own host does it through the application's modules;
// a run is driven the same way whatever answers.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class DocParam;
class ExportSettings;
class IxUIDRef;
class ZTNotify;
class ZTWPath;

// What a document's names are made of.
struct ExportNameData {
    // The document's pages (doksnei, doksnli); 0 when its rows were not read.
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    // The pagination's page number; 0 without pagination row.
    int32_t folioPage = 0;
    // The expansion of the file-name pattern and its code; empty without pattern.
    ZTWString patternName;
    int32_t patternError = 0;
    // The document variant's name (dvabezc).
    ZTWString documentVariantName;
    ZTWString catalogName;
    // The name of the catalogue's variant the document was chosen in, and how many it has.
    ZTWString catalogVariantName;
    int32_t catalogVariantCount = 0;
    // Names are cut to 20 characters for the customer whose file system asks for it.
    int32_t shortNames = 0;
};

// An image copied next to a document that goes to the file server.
struct ExportImageTransfer {
    ZTWString localPath;
    int32_t imageKey = 0;
};

class ExportRunHost {
public:
    virtual ~ExportRunHost() = default;

    // Opens a database document; the documents module posts 1003 once it is prepared.
    [[nodiscard]] virtual int32_t OpenDocument(DocParam &param, IxUIDRef &document) = 0;
    // The open document of the variant file; false when none is open.
    virtual bool FindOpenDocument(int32_t dvfKey, IxUIDRef &document) = 0;
    // The open document's Document keeps the classes as its output options; the document-not-found
    // code when it is not loaded.
    [[nodiscard]] virtual int32_t StoreBoxClasses(int32_t dvfKey, int32_t classes) = 0;
    // Hides the boxes the classes leave out and turns the other boxes white, as asked, each
    // command's boxes redrawn after it; the texts the white command collected go to messages.
    [[nodiscard]] virtual int32_t ApplyBoxClasses(const IxUIDRef &document, int32_t classes, bool showHide,
                                                  bool setWhite, std::vector<ZTWString> &messages) = 0;
    // Deletes the invisible boxes and locks every style.
    [[nodiscard]] virtual int32_t PrepareDocument(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t ReadNameData(const DocParam &param, const IxUIDRef &document,
                                               const ZTWString &pattern, ExportNameData &data) = 0;
    // Copies the document's images into the folder; the copies for the file server are listed.
    [[nodiscard]] virtual int32_t CopyDocumentImages(const IxUIDRef &document, const ExportSettings &settings,
                                                     const ZTWPath &folder,
                                                     std::vector<ExportImageTransfer> &transfers) = 0;
    // Removes corrections, names the document, saves it into the database and, when no file is
    // there yet, to the target path.
    [[nodiscard]] virtual int32_t SaveDocument(const IxUIDRef &document, const DocParam &param,
                                               const ZTWPath &target, const ZTWString &fileName,
                                               const ZTWString &variantName, int32_t removeStrikes) = 0;
    // Releases the database document and closes the host document, which posts 8.
    [[nodiscard]] virtual int32_t CloseDocument(const IxUIDRef &document, const DocParam &param) = 0;
    // The file server's export of an image's stored file (kind 4) to the server path.
    [[nodiscard]] virtual int32_t SendImage(int32_t imageKey, int32_t kind, const ZTWString &serverPath) = 0;

    // The application's progress display; null without one.
    virtual ZTNotify *GetProgress() = 0;
    virtual bool IsAutomationMode() = 0;
    // The automation's current job collects for output (type 36).
    virtual bool IsCollectJobRunning() = 0;
    // Tells the automation the run ended (1098 with the code).
    virtual void PostRunEnd(int32_t code) = 0;
    // The pictures module logs its work (local setting, or automation mode).
    virtual bool PictureLogging() = 0;
    virtual void Alert(const ZTWString &text) = 0;
    virtual void ErrorAlert(int32_t code) = 0;
};
