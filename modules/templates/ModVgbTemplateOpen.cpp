// Opening, creating and recovering template documents: a template row with its file on the file
// server becomes a host document that carries the template's slug and no document slug.
#include "app/core/MessageIds.h"
#include "modules/templates/ModVgb.h"

#include "app/contracts/DocParam.h"
#include "app/core/ConfirmDocumentConversion.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgbMsgEventReceiver.h"

namespace mod_vgb_open {

// Set on a template whose document was made new, without a stored file yet.
constexpr int32_t kMadeNew = 4;
// The leading space belongs to the name: Compare must give 0 for the whole text, so the same words
// without the space do not count. The match excuses a missing file in OpenTemplate and sets the
// general flag in CreateTemplateDocument.
constexpr const char16_t *kGeneralTemplateName = u" <General Template>";
// Show reads this with step - 1, so the order must follow the step numbers that OpenTemplate
// passes.
constexpr const char *kSteps[] = {"Load document template model from database", "Load document template from VFS",
                                  "Open document", "Close document template"};

// Ties Begin and End of the progress display to the object's life, so each return of OpenTemplate
// ends the display. Without an application or a notifier the members do nothing and Get returns
// null.
class OpenProgress {
public:
    explicit OpenProgress(IModuleApp *app) : m_notifier(app ? app->GetProgressNotifier() : nullptr) {
        if (m_notifier)
            m_notifier->Begin(1);
    }
    ~OpenProgress() {
        if (m_notifier)
            m_notifier->End();
    }
    // A copy would call End a second time on the same notifier.
    OpenProgress(const OpenProgress &) = delete;
    OpenProgress &operator=(const OpenProgress &) = delete;
    // Step 1 to 4 at step * 100 / 5 percent.
    void Show(int32_t step) {
        // Step 3 shows kSteps[2] at 3 * 100 / 5 = 60 percent, and the last step, 4, stands at 80.
        // A step outside 1 to 4 would index past the array.
        if (m_notifier)
            ZTDiscard(m_notifier->Update(kSteps[step - 1], static_cast<int16_t>(step * 100 / 5)),
                      "the open cannot be cancelled");
    }
    ZTNotify *Get() const { return m_notifier; }

private:
    // Borrowed from the application and never deleted here.
    ZTNotify *m_notifier;
};

// No document slug; the template slug with the row's key and version, its generation version
// kept.
int32_t MarkAsTemplate(const IxUIDRef &document, int32_t key, int16_t version) {
    // The document slug goes first; if that fails, the template slug is left untouched.
    DokSlug none;
    int32_t rc = IxSlugUtils::SetSlug(document, none);
    if (rc)
        return rc;
    // Reading the slug before writing it back is what preserves the values not set here.
    // CreateTemplateDocument builds a fresh slug instead and keeps nothing.
    VgbSlug slug;
    ZTDiscard(IxSlugUtils::GetSlugUnchecked(document, slug), "a document without the slug starts from an empty one");
    slug.vgbkey = key;
    slug.version = version;
    return IxSlugUtils::SetSlug(document, slug);
}

// A new document gets its file at once: the layout forward, then saved under the cache path.
// The host made it before it carried the template's slug, so it is announced as a new template
// document here: the receiver stores its file on the file server.
int32_t SaveNewDocument(DataModelFactory *factory, DocTemplate &templ, const IxUIDRef &document, int32_t key,
                        int16_t version) {
    // Marked before the layout, the save and the message, so the mark is already set when the
    // receiver handles the message.
    templ.SetMarked(kMadeNew, 1);
    if (const int32_t rc = IxDocUtils::ActivateLayout(document))
        return rc;
    // Uses the same GetPath arguments as RecoverTemplateDocument, so a file saved here is one that
    // the recovery can find later.
    if (const int32_t rc = IxDocUtils::SaveDocumentToPath(
            document, DocumentFileMgr(factory).GetPath(key, ModVgb::kTemplateFileType, version, 0, 0)))
        return rc;
    // Posted only after the save has succeeded, since the receiver needs the file to store it.
    UIDMessage created(MessageIds::kTemplateDocumentCreated, document);
    return IxMsgUtils::PostTargetMessage(MessageIds::kTemplateDocumentCreated, created, document, ZTWString());
}

// Can be called whatever stage the open reached: a reference that was never filled, or a document
// no longer open, is passed over.
void CloseHalfMade(const IxUIDRef &document) {
    if (document.IsValid() && IxDocUtils::IsDocOpen(document))
        ZTDiscard(IxDocUtils::CloseDocument(document), "the error that ended the open is the one to show");
}

} // namespace mod_vgb_open

using namespace mod_vgb_open;

// Shows the error and returns 0, while OpenTemplate hands back the code without an alert. A caller
// that needs the document or the code uses OpenTemplate.
int32_t ModVgb::OpenTemplateDocument(const DocParam &job) {
    IxUIDRef document;
    const int32_t rc = OpenTemplate(job, document);
    if (rc)
        IxErrorAlert(rc);
    return 0;
}

// Loads the template, fetches the file of the row's version, opens it or makes a new document, and
// marks the result as the template. The reference is cleared at the start and again on failure.
// Without a factory the result is 0 with an empty reference, so a caller must check the reference
// as well as the code.
int32_t ModVgb::OpenTemplate(const DocParam &job, IxUIDRef &document) {
    document = IxUIDRef();
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    const vgbKeyObj key(job._nVgbKey);
    OpenProgress progress(GetApp());
    progress.Show(1);
    DocTemplate *templ = nullptr;
    int32_t rc = DocTemplateMgr(factory).LoadTemplate(key, 1, progress.Get(), &templ);
    if (rc)
        return rc;
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    progress.Show(2);
    const vgbData row = templ->GetData();
    ZTWPath path;
    int32_t madeFromOther = 0;
    rc = DocumentFileMgr(factory).Get(key.vgbkeyi, ModVgb::kTemplateFileType, path, madeFromOther, row.vgbvnrs, 0, 0, 0, nullptr);
    // A file already in place is no failure; path is used as it stands.
    if (rc == ZTErr::FILE_EXISTS)
        rc = 0;
    // A General Template has no file until it is first saved.
    const bool makeNew = rc == VESKNGERR_VFS_TEMPLATE_NOTFOUND && row.vgbvnrs <= 1 &&
                         row.vgbbezc.Compare(kGeneralTemplateName) == 0;
    // The not-found error is dropped only if all three conditions hold. A general template at
    // version 3, or one with another name at version 1, keeps the error and ends in the cleanup
    // below.
    if (makeNew)
        rc = 0;
    if (rc == 0) {
        progress.Show(3);
        if (makeNew) {
            rc = IxDocUtils::NewLetterDocument(document);
        } else {
            // Runs before the file is opened, so a nonzero answer leaves no document to close and
            // goes through the same cleanup as a failed open.
            rc = ConfirmDocumentConversion(factory, IxDocUtils::GetFileFormatVersion(path), 0);
            if (rc == 0)
                rc = IxDocUtils::OpenDocument(path, document, 0);
        }
    }
    if (rc == 0)
        rc = MarkAsTemplate(document, key.vgbkeyi, row.vgbvnrs);
    // An opened file already has its place in the cache; only a newly made document must be saved
    // and announced.
    if (rc == 0 && makeNew)
        rc = SaveNewDocument(factory, *templ, document, key.vgbkeyi, row.vgbvnrs);
    // The document is closed while the reference still names it, then the reference is cleared so
    // that the caller cannot use it, and then the template loaded above is released. rc passes
    // through unchanged.
    if (rc) {
        progress.Show(4);
        CloseHalfMade(document);
        document = IxUIDRef();
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(key, 1), "the open's error is the one to show");
    }
    return rc;
}

// Makes the row first, because the document's slug and path need its key and version, then the
// document, from the file at _aPath or empty. Every path returns 0; errors are shown here, while a
// job without _nKtyKey or name does nothing and shows nothing.
int32_t ModVgb::CreateTemplateDocument(const DocParam &job) {
    DataModelFactory *factory = GetFactory();
    if (!factory || job._nKtyKey == 0 || job._aName.GetLength() == 0)
        return 0;
    const int32_t general = job._aName.Compare(kGeneralTemplateName) == 0 ? 1 : 0;
    DocTemplate *templ = nullptr;
    int32_t rc = DocTemplateMgr(factory).CreateAndLoadTemplate(ktyKeyObj(job._nKtyKey), cltKeyObj(job._nCltKey),
                                                               job._aName, general, &templ);
    if (rc == 0 && !templ)
        rc = VESKNGERR_VGB_NOTFOUND;
    if (rc) {
        IxErrorAlert(rc);
        return 0;
    }
    const vgbData row = templ->GetData();
    const vgbKeyObj key(row.vgbkeyi);
    // With _nHirKey 0 the template stays where it was created.
    if (job._nHirKey != 0)
        rc = MoveTemplateToFolder(key, hirKeyObj(job._nHirKey, 0), hirKeyObj());
    IxUIDRef document;
    if (rc == 0) {
        // The result is kept apart from rc because a failure here takes the new row away again and
        // returns at once.
        const int32_t made = job._aPath.Exists()
                                 ? IxDocUtils::OpenDocument(job._aPath, document, 1)
                                 : IxDocUtils::NewLetterDocument(document);
        if (made) {
            // Without a document the new template would be an empty row.
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(key, 1), "the delete follows");
            ZTDiscard(DocTemplateMgr(factory).DeleteTemplate(key), "the document's error is the one to show");
            IxErrorAlert(made);
            return 0;
        }
        DokSlug none;
        rc = IxSlugUtils::SetSlug(document, none);
        if (rc == 0) {
            // Built from scratch with 0 as the third value, so nothing survives of a slug that
            // came with the file at _aPath.
            VgbSlug slug(key.vgbkeyi, row.vgbvnrs, 0);
            rc = IxSlugUtils::SetSlug(document, slug);
        }
        // The slugs are set before this call, so the saved file already carries the new key and
        // version.
        if (rc == 0)
            rc = SaveNewDocument(factory, *templ, document, key.vgbkeyi, row.vgbvnrs);
    }
    if (rc)
        IxErrorAlert(rc);
    return 0;
}

// Reopens a template from the newest usable file in the cache. With the row at version 5 and files
// 3 and 1 present, found goes 5, 4, 3 and stops; after a Yes, file 3 is copied to the path for
// version 5 and opened. Load errors, copy errors and a cancel are returned to the caller, while an
// error from the open is shown by OpenTemplateDocument.
int32_t ModVgb::RecoverTemplateDocument(const DocParam &job) {
    DataModelFactory *factory = GetFactory();
    if (!factory || job._nVgbKey == 0)
        return 0;
    const vgbKeyObj key(job._nVgbKey);
    vgbData row;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(key, row))
        return rc;
    const int32_t current = row.vgbvnrs;
    DocumentFileMgr files(factory);
    int32_t found = current;
    // Counting down finds the highest version not above the row's; a file with a higher number is
    // never considered. Reaching 0 means that no file was found, and a row at version 0 gets there
    // without a single lookup.
    while (found > 0 && !files.GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, found, 0, 0).Exists())
        --found;
    if (found == 0) {
        ZTDiscard(IxModalAlert(ZTWString(u"The template documet does not exist in your cache directory. Recovery is "
                                         u"not possible."),
                               IxAlertOk, 2, IxAlertOk),
                  "OK alone");
        return ZTErr::CMDCANC;
    }
    // A file of the current version needs neither the question nor the copy.
    if (found < current) {
        ZTWString question;
        question.Format(u"The template documet in your cache directory has the version number %ld (current: %ld). "
                        u"Do you want to restore the template from this file?",
                        found, current);
        if (IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
            return ZTErr::CMDCANC;
        const ZTWPath older = files.GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, found, 0, 0);
        // The copy is needed because OpenTemplate asks for the row's version, not for found. The
        // older file stays where it is.
        if (const int32_t rc = older.CopyFile(files.GetPath(key.vgbkeyi, ModVgb::kTemplateFileType, current, 0, 0), 1))
            return rc;
    }
    return OpenTemplateDocument(job);
}
