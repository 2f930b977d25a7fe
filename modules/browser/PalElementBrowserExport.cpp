// "Export assets of elements": the dialog's flags, the export manager's collection with its log,
// the pictures module's copy of the files and the closing word to the user. "Copy elements":
// the selected element handed to the element data module's copy at the document's page.
#include "modules/browser/PalElementBrowser.h"

#include "app/contracts/IModPictUI.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "managers/proxies/ClientEleImageExportMgr.h"
#include "modules/browser/DlgExportEleImages.h"
#include "modules/browser/EleListBoxData.h"

namespace element_browser_export {

// A text id carries 6 in its upper half and the text's number in the lower 16 bits: 6 * 65536 +
// 602 is 393818.
constexpr int32_t kReadTheLogText = (6 << 16) | 602;
constexpr int32_t kNoAssetsText = (6 << 16) | 395;
constexpr int32_t kLockedSourceText = (6 << 16) | 1978;

void Tell(const ZTWString &text) {
    ZTDiscard(IxModalAlert(text, IxAlertOk, 3, IxAlertOk), "OK is the only answer");
}

} // namespace element_browser_export

namespace ebx = element_browser_export;

// Builds the path of the log and creates its folder when needed. The file name is appended last,
// so that the existence test and CreateFolders see the folder and not the file.
int32_t PalElementBrowser::GetAssetExportLogPath(ZTWPath &log) {
    if (const int32_t rc = log.SetLocalAppDataFolder())
        return rc;
    log.Append(ZTWString(u"zentavia"));
    log.Append(ZTWString(u"CS"));
    if (!log.Exists())
        if (const int32_t rc = log.CreateFolders())
            return rc;
    log.Append(ZTWString(u"AssetExport.log"));
    return 0;
}

// Runs the export in two steps: the manager collects the assets and writes the log, then the
// pictures module copies the files. Closing the dialog without OK ends with 0 before anything is
// touched.
int32_t PalElementBrowser::ExportElementAssets() {
    DlgExportEleImages dialog;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ZTWPath log;
    if (const int32_t rc = GetAssetExportLogPath(log))
        return rc;
    ZTObjPtrArr selected;
    if (m_resultData)
        if (const int32_t rc = m_resultData->GetSelectedElements(selected))
            return rc;
    // The manager takes keys, each the element's key with its variant key, so the selected rows
    // are reduced to these. Without a result list the collection runs on no elements.
    ZTObjArr elements;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(selected.GetAt(i));
        if (const int32_t rc = elements.Add(proKeyObj(row->prokeyi, row->prokavkeyi)))
            return rc;
    }
    AppTxtHand *texts = m_impl.GetTextHandler();
    ZTKeyArr assets;
    int32_t problems = 0, cancelled = 0;
    int32_t rc = ClientEleImageExportMgr(m_impl.GetDataModelFactory())
                     .CollectElementAssets(elements, dialog.GetFlags(), log, m_impl.GetProgressNotifier(),
                                           texts ? &texts->GetProvider() : nullptr, assets, problems, cancelled);
    if (rc == 0) {
        // The pictures module keeps its own lists; its flag is not the log's.
        if (ModPictUIPtr pictures; pictures)
            rc = pictures->ExportImages(assets, 0);
    }
    // Either step may answer that the user cancelled. That is no error for the caller, so the code
    // becomes a flag and the user is pointed to the log instead of getting an alert.
    if (rc == ZTErr::CMDCANC) {
        cancelled = 1;
        rc = 0;
    }
    if (rc != 0)
        return rc;
    // The text has a place for the path, which is filled in the platform's own notation so the
    // user can find the file.
    ZTWString readTheLog;
    readTheLog.Format(GetTextById(ebx::kReadTheLogText).GetText(),
                      log.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
    if (cancelled)
        ebx::Tell(readTheLog);
    // The word about missing assets is left for runs without problems, since with problems the log
    // already explains an empty result.
    if (problems)
        ebx::Tell(readTheLog);
    else if (assets.GetCount() == 0)
        ebx::Tell(GetTextById(ebx::kNoAssetsText));
    return 0;
}

// Copies exactly one selected element. No open document, no selection or several elements end
// silently with 0.
int32_t PalElementBrowser::CopySelectedElement() {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    ZTObjPtrArr selected;
    if (m_resultData)
        if (const int32_t rc = m_resultData->GetSelectedElements(selected))
            return rc;
    if (selected.GetCount() != 1)
        return 0;
    const auto *row = static_cast<const proData *>(selected.GetAt(0));
    IxUIDRef page;
    // The front document leads to its page, and the left and top of that page's bounds become the
    // position of the copy. If the bounds cannot be read, nothing is copied.
    IxUIDRefUtils::GetRelatedOne(page, front, 1);
    ZTRealRect bounds;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(page, bounds))
        return rc;
    ModEleArtDataPtr data;
    if (!data)
        return 0;
    return data->CopyElementIntoDocument(front, proKeyObj(row->prokeyi, row->prokavkeyi), bounds.left, bounds.top);
}

// Recognises a locked source by a marker in the error's detail text, not by the code itself. True
// means that the user has been told, and RouteEvent then drops the code; without an error handler
// or the marker the code stays an ordinary error.
bool PalElementBrowser::TellLockedSource(int32_t code) {
    AppErrHand *errors = m_impl.GetErrorHandler();
    if (!errors)
        return false;
    ZTString message, detail;
    ZTDiscard(errors->GetMessage(code, message, &detail), "a code without text has no marker");
    if (detail.Find("VEZError_1005") == ZTString::npos)
        return false;
    ZTDiscard(IxModalAlert(GetTextById(ebx::kLockedSourceText), IxAlertOk, 2, IxAlertOk), "OK is the only answer");
    return true;
}
