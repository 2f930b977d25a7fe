// Duplicating a template under a new name: the rows are copied, the source's file is copied
// under the new key and version, its document re-pointed to the copies and stored. A duplicate
// that fails takes the copy away again.
#include "modules/templates/ModVgb.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/cltData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CmdDuplicateVgb.h"
#include "modules/templates/CmdTemplateStyles.h"

#include <new>

namespace mod_vgb_duplicate {

// Passed to CentralConfig::IsCustomer in GetDefaultVariantType, where a match adds a search by
// name between the catalog type's own default and its first key.
constexpr int16_t kDunka = 4;

// The application's busy state for the duration of the copy.
class BusyScope {
public:
    // The earlier state is read before SetBusy(1), so an application that was already busy is
    // still busy when this scope ends. A null application turns the constructor and the destructor
    // into no-ops.
    explicit BusyScope(IModuleApp *app) : m_app(app), m_previous(app ? app->IsBusy() : 0) {
        if (m_app)
            ZTDiscard(m_app->SetBusy(1), "the menus only follow the state");
    }
    // Runs on each return after the scope is made, early ones included, so no exit path has to
    // reset the state itself.
    ~BusyScope() {
        if (m_app)
            ZTDiscard(m_app->SetBusy(m_previous), "the menus only follow the state");
    }
    // A copy would restore the state twice, the second time perhaps over a state set in between.
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    IModuleApp *m_app;
    int32_t m_previous;
};

void Logged(const char *line) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        ZTDiscard(errors->WriteLogA(ZTString(line)), "a log line");
}

} // namespace mod_vgb_duplicate

using namespace mod_vgb_duplicate;

// Picks in up to three stages: the catalog type's own default, for one customer the entry named
// "#default", then the first key listed. variantType is cleared first, so key 0 on return means
// that none was found, the input was unusable or a lookup failed. DuplicateTemplateDocument then
// leaves the copy's variant type alone.
void ModVgb::GetDefaultVariantType(const ktyKeyObj &catalogType, kvtKeyObj &variantType) {
    variantType = kvtKeyObj();
    DataModelFactory *factory = GetFactory();
    if (catalogType.ktykeyi == 0 || !factory)
        return;
    ClientCatalogTypeMgr catalogTypes(factory);
    catalogTypes.GetDefaultVariantType(catalogType, variantType);
    if (variantType.kvtkeyi != 0)
        return;
    if (CentralConfig(factory).IsCustomer(kDunka)) {
        LBArray2 names;
        if (const int32_t rc = catalogTypes.GetVariantTypeNames(catalogType, names)) {
            IxErrorAlert(rc);
            return;
        }
        // With the names "Print" (key 12) and "#default" (key 15) the result is 15. If no name
        // matches, control falls through to the first-key stage below.
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (names.GetTextAt(i)->Compare(u"#default") == 0) {
                variantType = kvtKeyObj(names.GetKeyAt(i));
                return;
            }
    }
    ZTObjArr keys;
    if (const int32_t rc = catalogTypes.GetVariantTypeKeys(catalogType, keys)) {
        IxErrorAlert(rc);
        return;
    }
    // An empty list leaves key 0 in place, and so does a first element of another type, because
    // the dynamic_cast then gives null.
    if (keys.GetCount() > 0)
        if (const auto *first = dynamic_cast<const kvtKeyObj *>(keys.GetAt(0)))
            variantType = *first;
}

// Every path returns 0; errors are shown here. Once CopyTemplate has succeeded, each step runs
// only while rc is still 0, so the first error skips the remaining steps and lands in the one
// cleanup block at the end.
int32_t ModVgb::DuplicateTemplateDocument(const DocParam &job) {
    DataModelFactory *factory = GetFactory();
    if (!factory || job._nVgbKey == 0 || job._aName.GetLength() == 0)
        return 0;
    // Comes after the parameter checks, so a job with nothing to do never touches the busy state.
    BusyScope busy(GetApp());
    const vgbKeyObj source(job._nVgbKey);
    // Used twice: vgbcltkeyi decides whether the question below is asked, and vgbvnrs picks the
    // version of the source's file to fetch.
    vgbData sourceRow;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(source, sourceRow)) {
        IxErrorAlert(rc);
        return 0;
    }
    int32_t localise = 0;
    // Asked only when the source has vgbcltkeyi 0 and the job a nonzero _nCltKey. Source 0 with
    // job 7 asks; source 3, or job 0, leaves localise at 0 without a question.
    if (job._nCltKey != 0 && sourceRow.vgbcltkeyi == 0)
        localise = IxModalAlert(ZTWString(u"Do you want the copied global component templates to be localized?"),
                                IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes
                       ? 1
                       : 0;
    DocTemplate *copy = nullptr;
    // Goes to CopyTemplate and later, by address, to CmdDuplicateVgb, so it has to live until that
    // command has run.
    ZTKeyValueMap keys;
    IModuleApp *app = GetApp();
    int32_t rc = DocTemplateMgr(factory).CopyTemplate(source, job._aName, cltKeyObj(job._nCltKey), localise, &copy,
                                                      keys, nullptr, app ? app->GetProgressNotifier() : nullptr);
    // Success without an object is turned into an error, because everything below dereferences
    // copy.
    if (rc == 0 && !copy)
        rc = VESKNGERR_VGB_NOTFOUND;
    if (rc) {
        IxErrorAlert(rc);
        return 0;
    }
    // Held by value: the new key and version are needed for the path, the slug, the upload and the
    // cleanup.
    const vgbData row = copy->GetData();
    const vgbKeyObj made(row.vgbkeyi);
    kvtKeyObj variantType;
    GetDefaultVariantType(ktyKeyObj(row.vgbktykeyi), variantType);
    if (variantType.kvtkeyi != 0)
        copy->SetVariantType(variantType);

    DocumentFileMgr files(factory);
    // Built from the copy's own key and version, which need not equal the source's. If the source
    // is at version 7 and the copy at 1, the source's file 7 is copied to the path for version 1.
    ZTWPath target = files.GetPath(made.vgbkeyi, kTemplateFileType, row.vgbvnrs, 0, 0);
    IxUIDRef document;
    ZTWPath fetched;
    int32_t madeFromOther = 0;
    rc = files.Get(source.vgbkeyi, kTemplateFileType, fetched, madeFromOther, sourceRow.vgbvnrs, 0, 0, 0, nullptr);
    // A file that is already there is as good as one just fetched, so the copy goes on with it.
    if (rc == ZTErr::FILE_EXISTS)
        rc = 0;
    if (rc == 0)
        rc = fetched.CopyFile(target, 1);
    // The copied file is opened, not the fetched one, so the slug and key changes below never
    // reach the source's file.
    if (rc == 0)
        rc = IxDocUtils::OpenDocument(target, document, 0);
    if (rc == 0) {
        // An empty DokSlug replaces whatever the copied file brought along.
        DokSlug none;
        rc = IxSlugUtils::SetSlug(document, none);
    }
    if (rc == 0) {
        VgbSlug slug;
        ZTDiscard(IxSlugUtils::GetSlugUnchecked(document, slug), "a file without the slug starts from an empty one");
        // Until this point the slug still names the source. Only key and version are replaced; the
        // other values read from the file stay.
        slug.vgbkey = made.vgbkeyi;
        slug.version = row.vgbvnrs;
        rc = IxSlugUtils::SetSlug(document, slug);
    }
    if (rc == 0)
        rc = IxDocUtils::ActivateLayout(document);
    if (rc == 0) {
        // The nothrow form gives null instead of an exception, so running out of memory becomes an
        // ordinary rc and still reaches the cleanup.
        auto *repoint = new (std::nothrow) CmdDuplicateVgb;
        if (!repoint) {
            rc = ZTErr::ALLOCERR;
        } else {
            repoint->SetKeyMap(&keys);
            rc = IxCmdUtils::ProcessCommand(document, repoint, 1);
        }
    }
    // The copy's styles in line with its copied style rows of its variant type.
    if (rc == 0) {
        // Has to run before the save below, or the stored file would hold the styles as they were
        // before the update.
        auto *styles = new (std::nothrow) CmdUpdateStyles;
        if (!styles) {
            rc = ZTErr::ALLOCERR;
        } else {
            styles->SetFactory(factory);
            styles->SetTemplate(made);
            styles->SetVariantType(variantType);
            styles->SetEdit(1);
            rc = IxCmdUtils::ProcessCommand(document, styles, 1);
        }
    }
    // The save goes to the local path first, because Put then sends the file found there to the
    // server.
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, target);
    if (rc == 0)
        rc = files.Put(made.vgbkeyi, kTemplateFileType, target, row.vgbvnrs, 0, 0, 1, 0, 0);
    // Entered for the first failure of any step after CopyTemplate. The results discarded in this
    // block leave rc alone, so the original error is the one shown.
    if (rc) {
        // No half-made copy stays: neither its open document, nor its files, nor its rows.
        if (document.IsValid() && IxDocUtils::IsDocOpen(document))
            ZTDiscard(IxDocUtils::ScheduleCommand(document), "the duplicate's error is the one to show");
        // The local copy is made before anything is sent, so without it there is no server file to
        // delete either.
        if (target.Exists()) {
            ZTDiscard(target.Remove(), "the server's copy goes below");
            ZTDiscard(files.Del(made.vgbkeyi, kTemplateFileType, row.vgbvnrs, 1), "there may be none yet");
        }
        // The release comes before the delete, and the delete is tried whatever the release
        // returned.
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(made, 1), "the delete follows");
        ZTDiscard(DocTemplateMgr(factory).DeleteTemplate(made), "the duplicate's error is the one to show");
        IxErrorAlert(rc);
    }
    return 0;
}
