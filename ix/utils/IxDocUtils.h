// The modules' operations on host documents: one-line forwarders to the host's document
// routines (IxDocHostRoutinesSlot for printing here, IxDocumentsFacadeSlot for the generated base), whose
// results they pass on unchanged.
#pragma once

#include <cstdint>

#include "base/io/file/ZTWPath.h"
#include "ix/utils/IxDocUtilsFacades.h"

class IxPsExportSettings;
class IxUIDRef;

class IxDocUtils : public IxDocUtilsFacades {
public:
    // Printing (IxDocUtilsPrint.cpp): the batch-printing flag (set by the batch printing module
    // while it prints, 0 at load) and the print-file path, a file the next print job writes into
    // (empty: none); the print-setup handler reads the path and clears it.
    static int32_t IsBatchPrinting();
    static void SetBatchPrinting(int32_t printing);
    // The PostScript file a batch print writes: IxSessionSettings::printFilePath.
    static const ZTWPath &GetPrintFilePath();
    static void ClearPrintFilePath();
    // Printing through the host: 0 or 0x90002 (the out value, may be null, non-zero when the
    // print ran), the print-in-progress flag, PostScript through a print preset (the settings
    // become the last PostScript settings first). Without host: 0x90002, 0, 0xA0021.
    [[nodiscard]] static int32_t PrintWithDocumentSettings(const IxUIDRef &doc, int16_t *out);
    [[nodiscard]] static int32_t PrintWithServiceSettings(const IxUIDRef &doc);
    static int32_t IsPrinting(const IxUIDRef &doc);
    // While the document is printed or exported: 1, else 0.
    static int32_t IsOutputRunning(const IxUIDRef &doc);
    [[nodiscard]] static int32_t WritePostScriptFile(const IxUIDRef &doc, const IxPsExportSettings &settings);

    // The kind and version of a document file by its first 33 bytes (IxDocUtilsFileFormat.cpp):
    // host documents 1 to 5 and 7 to 10, files signed "XPR3" 11 to 15; 0 for a
    // file that cannot be read or is of neither kind. The host's own saved (SQLite) files are
    // 0 when the running release saved them, else the host's number of the release that did.
    static int32_t GetFileFormatVersion(const ZTWPath &path);
};
