// "Export doc as": the front document as PDF (an SWF copy beside it only when asked for) or as
// PostScript into a file the save dialog names, the settings used shown.
#include "modules/debug/PalDebug.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxExportUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"

namespace pal_debug_export {

constexpr int32_t kPdf = 60, kPostScript = 61;
constexpr int32_t kTextUsedPdf = 0x60240, kTextUsedBleed = 0x60241, kTextUsedPostScript = 0x60242,
                  kTextSwfToo = 0x60243;
constexpr int16_t kQuestion = 1;

bool Asked(const ZTWString &question) {
    return IxModalAlert(question, IxAlertYes | IxAlertNo, kQuestion, IxAlertNo) == IxAlertYes;
}

} // namespace pal_debug_export

int32_t PalDebug::ExportFrontDocument() {
    using namespace pal_debug_export;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull())
        return 0;
    ZTWString name;
    ZTDiscard(IxDocUtils::GetDocName(front, name), "an unnamed document proposes no name");
    ZTWPath path;
    if (const int32_t rc = IxFileUtils::ChooseFileToSave(path, name))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    ZTWString text;
    int32_t rc = 0;
    if (m_option == kPdf) {
        IxPdfExportSettings settings;
        static_cast<ZTWPath &>(settings) = path;
        settings.SetStyleName(ZTWString(u"High Quality"));
        // Pages 1 to 9999 (the settings count from 0).
        settings.SetFirst(0);
        settings.SetLast(9998);
        settings.SetSpreads(0);
        rc = IxExportUtils::ExportPdf(front, settings);
        ZTWString used;
        IxExportUtils::GetLastPdfExportText(used);
        text = GetTextById(kTextUsedPdf) + used + ZTWString(u"\r\n");
        ZTWString bleed;
        bleed.Format(GetTextById(kTextUsedBleed).GetText(),
                     static_cast<long>(IxExportUtils::GetLastPdfBleedLeft() + 0.5),
                     static_cast<long>(IxExportUtils::GetLastPdfBleedTop() + 0.5));
        text += bleed;
        // The SWF copy only when asked for; an existing file is replaced only when confirmed, and
        // the export replaces it only with a file it wrote. The PDF's result is the action's.
        if (rc == 0 && Asked(GetTextById(kTextSwfToo))) {
            IxSwfExportSettings swf;
            swf.path = path;
            swf.path.SetExtension(ZTWString(u"swf"));
            swf.presetName = settings.GetStyleName();
            swf.bySpreads = 0;
            swf.firstIndex = 0;
            swf.lastIndex = 9998;
            if (!swf.path.Exists() || ConfirmReplace(swf.path))
                if (const int32_t swfRc = IxExportUtils::ExportSwf(front, swf))
                    IxErrorAlert(swfRc);
        }
    } else if (m_option == kPostScript) {
        IxPsExportSettings settings;
        settings.path = path;
        settings.presetName = ZTWString(u"PS File");
        settings.bySpreads = 0;
        settings.firstIndex = 0;
        settings.lastIndex = 9998;
        rc = IxExportUtils::ExportPostScript(front, settings);
        text = GetTextById(kTextUsedPostScript) + IxExportUtils::GetLastPsExportSettings().presetName +
               ZTWString(u"\r\n");
    }
    SetOutput(text);
    return rc;
}
