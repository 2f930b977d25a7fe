// Brackets the printing of a document for the framework's document receivers, as an export is
// bracketed: may it be printed, output starts, output has ended (print end reports it once per
// job, print finished every time, so a receiver may hear it twice). While the output runs the document's 0xAD027 says
// it is being printed. A print-file path set by the plug-in makes the job print into that file; a
// file name a receiver supplies names the output file inside the current output folder.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InPrintSetupHandler : public CPMUnknown<IPrintSetupProvider> {
public:
    explicit InPrintSetupHandler(IPMUnknown *boss) : CPMUnknown<IPrintSetupProvider>(boss) {}

    void PrintStart(bool16 &answer, IPMUnknown *document, int32_t, int32_t, int32_t, int32_t) override;
    void SetupBegins(IPMUnknown *, IPMUnknown *) override;
    void SetupCheck(IPMUnknown *, IPMUnknown *) override;
    void BeforePrinting(IPMUnknown *, IPrintJobSettings *printData, IPrintJobData *jobData) override;
    void PrintEnd() override;
    void PrintFinished() override;
    int32_t PassThrough(int32_t, int32_t, int32_t third, int32_t, int32_t, int32_t) override { return third; }

    // The output path with its file name replaced by a receiver's name (the name alone when the path
    // has no folder or is empty); false (and no change) for a name that is empty, is "." or "..", or
    // holds a separator.
    static bool ReplaceFileName(const ZTWString &currentPath, const ZTWString &name, ZTWString &result);

private:
    void ReportOutputEnd();
    void SetPrinting(bool printing);

    int32_t m_outputEnded = 1;
    IxUIDRef m_document;
};
