/*
 * Extends the detail text held for a failing code by the text of its stage and hands the code
 * back, so a caller can return the result directly.
 */
#include "modules/mobile/export/MobileExportCodes.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"

int32_t MobileExportStage(int32_t code, int32_t stage) {
    SubErrHand *errors = SubErrHand::GetInstance();
    if (code == 0 || !errors)
        return code;
    ZTString detail;
    ZTDiscard(errors->GetErrorText(code, detail), "a code without detail starts an empty one");
    ZTString text;
    // A stage without a text ends here, before the stored detail has been touched.
    if (errors->LookupText(stage, text) != 0)
        return code;
    if (detail.GetLength() > 0)
        detail.Append("; ");
    detail.Append(text);
    errors->SetErrorText(detail, code);
    return code;
}
