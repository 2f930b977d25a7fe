/*
 * Keeps the batch-printing flag and the print-file path in the session settings and sends print
 * requests to the host's routines. The flag and the path work without a host; the print calls
 * answer an error when their routine is missing, and the two state queries answer 0.
 */
#include "ix/utils/IxDocUtils.h"

#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxDocHostRoutines.h"

int32_t IxDocUtils::IsBatchPrinting() {
    return IxSettings().batchPrinting;
}

void IxDocUtils::SetBatchPrinting(int32_t printing) {
    IxSettings().batchPrinting = printing;
}

// The reference is to the session's own path, so a caller that needs the text after
// ClearPrintFilePath must copy it first.
const ZTWPath &IxDocUtils::GetPrintFilePath() {
    return IxSettings().printFilePath;
}

void IxDocUtils::ClearPrintFilePath() {
    IxSettings().printFilePath.Clear();
}

int32_t IxDocUtils::PrintWithDocumentSettings(const IxUIDRef &doc, int16_t *out) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    // The host's routine gets out as it is, null included.
    if (host.printWithDocumentSettings)
        return host.printWithDocumentSettings(doc, out);
    if (out)
        *out = 0; // nothing printed
    return InErr::UNKNOWN_ERROR;
}

int32_t IxDocUtils::PrintWithServiceSettings(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.printWithServiceSettings ? host.printWithServiceSettings(doc) : InErr::UNKNOWN_ERROR;
}

int32_t IxDocUtils::IsPrinting(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.isPrinting ? host.isPrinting(doc) : 0;
}

int32_t IxDocUtils::IsOutputRunning(const IxUIDRef &doc) {
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.isOutputRunning ? host.isOutputRunning(doc) : 0;
}

int32_t IxDocUtils::WritePostScriptFile(const IxUIDRef &doc, const IxPsExportSettings &settings) {
    // Stored before the slot is looked at, so these become the last settings even when the host
    // fails or has no routine.
    IxExportUtils::SetLastPsExportSettings(settings);
    const IxDocHostRoutines &host = IxDocHostRoutinesSlot.Get();
    return host.writePostScriptFile ? host.writePostScriptFile(doc, settings) : IxErr::POSTSCRIPT_CREATE;
}
