/*
 * Packs target path, preset name, spread range and error tolerance into one settings value for the
 * PDF export.
 */
#include "modules/automation/AutomatSpreadsPdf.h"

#include "base/core/misc/ZTDiscard.h"

IxPdfExportSettings AutomatSpreadsPdf(const ZTWPath &path, const ZTWString &preset, int32_t first, int32_t last,
                                      int32_t tolerate) {
    IxPdfExportSettings params;
    // A refused path does not stop the function: the caller still gets settings back.
    ZTDiscard(params.SetPath(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTWPath::PLATFORM_PATH_TYPE),
              "a path the export cannot write fails the export with its own code");
    params.SetStyleName(preset);
    params.SetSpreads(1);
    params.SetFirst(first);
    params.SetLast(last);
    params.SetTolerateErrors(tolerate);
    return params;
}
