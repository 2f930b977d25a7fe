// Starting the editors of checked-out files.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTEditingPrograms.h"
#include "base/io/file/ZTWPathArr.h"
#include "modules/picturesui/PictUIRules.h"

// Works in two passes: the first sorts all files by editor, the second starts the editors. A
// missing file anywhere in the list therefore ends the call before a single program has been
// started.
int32_t ModPictUI::OpenInEditors(const CheckoutDataArr &list) {
    IModuleApp *app = GetApp();
    if (AppErrHand *handler = app ? app->GetErrorHandler() : nullptr)
        ZTDiscard(handler->WriteLogA(ZTString("Checkout")), "a log line that cannot be written changes nothing");
    ZTWPathArr photoshop, illustrator, freehand, others;
    for (const CheckoutData &entry : list) {
        ZTWPath path(entry.path);
        if (!path.Exists())
            return ZTErr::FILE_NOTFOUND;
        int32_t rc = 0;
        // The entry's editor class and its path together decide the group. A file the opener may
        // not have is dropped without an error, so 0 does not mean that each file was opened.
        switch (pict_ui::EditorOfFile(entry.editorClass, path)) {
        case ImageEditor::Photoshop:
            rc = photoshop.Add(path);
            break;
        case ImageEditor::Illustrator:
            rc = illustrator.Add(path);
            break;
        case ImageEditor::Freehand:
            rc = freehand.Add(path);
            break;
        case ImageEditor::None:
            // The opener runs whatever the desktop associates with a file: only image files go.
            if (pict_ui::MayOpenWithOpener(path))
                rc = others.Add(path);
            break;
        }
        if (rc != 0)
            return rc;
    }
    // Each editor gets its files in one call, so two Photoshop files and one Illustrator file make
    // two calls. The remaining files are opened singly. The first failure ends the pass, and
    // programs started earlier keep running.
    if (photoshop.GetCount() > 0)
        if (const int32_t rc = ZTEditWithPhotoshop(photoshop))
            return rc;
    if (illustrator.GetCount() > 0)
        if (const int32_t rc = ZTEditWithIllustrator(illustrator))
            return rc;
    if (freehand.GetCount() > 0)
        if (const int32_t rc = ZTEditWithFreehand(freehand))
            return rc;
    for (int32_t i = 0; i < others.GetCount(); ++i)
        if (const int32_t rc = ZTShellOpen(others.GetAt(i)))
            return rc;
    return 0;
}
