/*
 * CheckoutImages has CheckoutImageFile make the copy for each key and gathers the paths with their
 * editor classes. A failure does not stop the remaining keys, but the list reaches OpenInEditors
 * only when no key failed. Copies made before or after a failure stay in the checkout folder.
 */
#include "modules/picturesui/ImageCheckout.h"

#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/picturesui/PictUIRules.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/FileType.h"

#include <climits>
#include <memory>

namespace image_checkout {

constexpr int32_t kKindHighRes = 2;

ZTWPath InFolder(const ZTWPath &folder, const ZTWString &name) {
    ZTWPath path(folder);
    path.InsertPart(name, INT_MAX);
    return path;
}

} // namespace image_checkout

int32_t ImageCheckout::CheckoutImages(const ZTKeyArr &keys) {
    int32_t pending = 0;
    ZTWString failed;
    CheckoutDataArr list;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        std::vector<ZTWPath> paths;
        if (const int32_t rc = CheckoutImageFile(key, paths)) {
            // A later failure overwrites an earlier one, so the code returned is the last, while
            // the text gathers the names of all failed images that open.
            pending = rc;
            ZTPict2 *opened = nullptr;
            const int32_t open = m_source.OpenImage(key, opened);
            std::unique_ptr<ZTPict2> image(opened);
            if (open == 0 && image) {
                ZTWString name;
                if (!failed.IsEmpty())
                    failed += u", ";
                failed += image->GetName(name);
            }
            continue;
        }
        // Without a row the editor class is unknown, so the copy gets no entry in the list.
        AssetRow row;
        for (const ZTWPath &path : paths)
            if (m_source.ReadRow(key, row))
                list.push_back({key, row.editorClass, path});
    }
    if (pending != 0) {
        m_source.SetErrorText(failed, pending);
        return pending;
    }
    // The list may be empty here, for instance when the user kept every earlier copy.
    return m_source.OpenInEditors(list);
}

int32_t ImageCheckout::CheckoutImageFile(int32_t key, std::vector<ZTWPath> &paths) {
    if (const int32_t refused = m_source.MayCheckoutImage(key))
        return refused;
    ZTWPath folder;
    if (int32_t rc = m_source.GetCheckoutFolder(folder)) {
        // The folder the user sets in the settings is taken at once.
        if (rc == PictErr::NO_CHECKOUT_FOLDER && m_source.AskForCheckoutFolder(rc))
            rc = m_source.GetCheckoutFolder(folder);
        if (rc)
            return rc;
    }
    ZTPict2 *opened = nullptr;
    const int32_t open = m_source.OpenImage(key, opened);
    // Takes ownership before the code is checked, so an image handed over along with an error is
    // freed too.
    std::unique_ptr<ZTPict2> image(opened);
    if (open != 0 || !image)
        return open;
    AssetRow row;
    const bool hasRow = m_source.ReadRow(key, row);
    // Answers 0 without a path: the user has been told, and the other images still go to their
    // editors.
    if (hasRow && row.fileType.EqualsText(u"ZIP")) {
        ZTWString name, text;
        text.Format(m_source.Text(kTextNotLayoutAsset).GetText(), image->GetName(name).GetText());
        m_source.Alert(text);
        return 0;
    }
    m_source.DropCachedOriginal(key, row);
    // Copied under a temporary name first, because the extension is chosen from the detected
    // content of the file. Key 42 arrives as C42.tmp and, if "tif" is chosen, ends as C42.tif.
    ZTWPath copy = image_checkout::InFolder(folder, pict_ui::CheckoutFileName(key, ZTWString(u"tmp")));
    if (const int32_t rc = image->Transfer(image_checkout::kKindHighRes, copy, 1))
        return rc;
    ZTWString detected;
    FileTypeExtension(FileTypeDetect(copy), detected);
    const ZTWString extension = pict_ui::CheckoutExtension(detected, row.fileType, row.fileName);
    ZTWPath target = image_checkout::InFolder(folder, pict_ui::CheckoutFileName(key, extension));
    if (target.Exists()) {
        // The earlier copy may hold edits that were never checked in.
        ZTWString question;
        question.Format(m_source.Text(kTextReplaceCopy).GetText(), target.GetName().GetText());
        if (!m_source.Ask(question)) {
            // Keeping the earlier copy is no failure, but with no path added, no editor is started
            // for it.
            ZTDiscard(copy.Remove(), "the fresh copy is not needed");
            return 0;
        }
        // The old file must go first so that its name is free for the rename.
        if (const int32_t rc = target.Remove())
            return rc;
    }
    if (const int32_t rc = copy.RenameTo(target.GetName()))
        return rc;
    paths.push_back(target);
    return 0;
}
