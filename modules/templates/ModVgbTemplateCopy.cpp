// Copying objects of other templates into an open template document, the offer of the General
// Template's changes on opening, and the template settings with what follows from them.
#include "app/core/MessageIds.h"
#include "modules/templates/ModVgb.h"

#include "app/contracts/IModDoku.h"
#include "app/contracts/IModField.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bloData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/TemplateCopier.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace mod_vgb_template_copy {

constexpr int32_t kCopyFromGeneralTitle = 0x60519; // "Copy objects from General Template"
constexpr int32_t kCopyFromOtherTitle = 0x6051A;   // "Copy objects from another template"
constexpr int16_t kCopierFlags = 20;
constexpr int32_t kGeneralTemplateLabel = 0x500D1; // " <General Template>"

// Only an explicit Yes gives true. The callers ask when the destination belongs to a cluster and
// its catalogue type has clusters, and on any other answer they leave the copier's
// LocalizeGlobalTemplates untouched.
bool Localize() {
    return IxModalAlert(ZTWString(u"Do you want the copied global component templates to be localized?"),
                        IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
}

// The template slug of a template document, else the template of the database document shown.
int32_t TemplateKeyOf(DataModelFactory *factory, const IxUIDRef &document) {
    vgbKeyObj key;
    // Any result other than 1 counts as no template, and the callers take the 0 as nothing to do.
    return GetDocVgbKey(factory, document, key) == 1 ? key.vgbkeyi : 0;
}

// Appends the entries of a list; the keys of special (inactive or hidden) templates are kept.
int32_t Append(const LBArray2 &from, const ZTObjArr &special, std::vector<std::pair<ZTWString, int32_t>> &to,
               std::set<int32_t> &inactive) {
    // The containers throw when memory runs out, while the callers work with return codes, so the
    // exception is turned into one here. Entries added before the failure stay in the containers,
    // and ListCopySources then gives up without using them.
    try {
        for (int32_t i = 0; i < from.GetCount(); ++i)
            if (const ZTWString *text = from.GetTextAt(i))
                to.emplace_back(*text, from.GetKeyAt(i));
        // The array holds plain base objects, so each is checked for being a template key and
        // anything else is passed over. The set takes a key reported by several lists just once.
        for (int32_t i = 0; i < special.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const vgbKeyObj *>(special.GetAt(i)))
                inactive.insert(key->vgbkeyi);
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

} // namespace mod_vgb_template_copy

using namespace mod_vgb_template_copy;

// Collects the entries of one or more template lists, sorts them by text, moves the General
// Template to the front, and then drops duplicates and the destination itself. The list is emptied
// first and filled last, so a failure on the way leaves it empty.
int32_t ModVgb::ListCopySources(DataModelFactory *factory, const vgbData &destination, LBArray2 &list) {
    list.Clear();
    if (!factory)
        return 0;
    const ktyKeyObj catalogType(destination.vgbktykeyi);
    vgbKeyObj general;
    ClientCatalogTypeMgr(factory).GetGeneralTemplate(catalogType, general);
    ClientCluMgr clusters(factory);
    const bool hasClusters = clusters.CountByKty(catalogType) > 0;
    DocTemplateMgr templates(factory);
    std::vector<std::pair<ZTWString, int32_t>> entries;
    std::set<int32_t> inactive;
    int32_t rc = 0;
    // Each call queries into fresh lists and appends to the shared entries and inactive keys, so
    // the calls add up. With all set, the cluster number is ignored.
    auto add = [&](int32_t cluster, bool all) {
        LBArray2 names;
        ZTObjArr special;
        int32_t result = all ? templates.ListCatalogTypeTemplates(catalogType, names, 0, &special)
                             : templates.ListClusterTemplates(catalogType, cltKeyObj(cluster), names, 0, &special);
        if (result == 0)
            result = Append(names, special, entries, inactive);
        return result;
    };
    if (!hasClusters) {
        rc = add(0, true);
    } else {
        // The destination's own cluster comes first, then the other clusters open to the user,
        // then cluster 0. For a destination in cluster 5 and a user allowed 3, 5 and 7, the order
        // is 5, 3, 7, 0. A destination in cluster 0 has that list from this first call, which is
        // why the last step leaves it out.
        rc = add(destination.vgbcltkeyi, false);
        ZTObjArr allowed;
        if (rc == 0) {
            ZTWString user;
            DataBaseMgr(factory).GetUserName(user);
            rc = clusters.LoadKeysByKtyForUser(catalogType, bnuKeyObj(user), allowed);
        }
        // The error test in the loop condition also covers a failed load of the keys: no cluster
        // is then queried and the error is returned below.
        for (int32_t i = 0; i < allowed.GetCount() && rc == 0; ++i) {
            const auto *cluster = dynamic_cast<const cltKeyObj *>(allowed.GetAt(i));
            if (cluster && cluster->cltkeyi != destination.vgbcltkeyi)
                rc = add(cluster->cltkeyi, false);
        }
        if (rc == 0 && destination.vgbcltkeyi != 0)
            rc = add(0, false);
    }
    if (rc != 0)
        return rc;
    // Sorted as the managers sort their lists.
    LBArray2 sorted;
    for (const auto &entry : entries)
        if ((rc = sorted.Add(entry.first, entry.second)) != 0)
            return rc;
    if ((rc = sorted.SortByText(1)) != 0)
        return rc;
    // The sorted entries go back into the vector, because the move of the General Template below
    // works on its iterators.
    entries.clear();
    for (int32_t i = 0; i < sorted.GetCount(); ++i)
        if (const ZTWString *text = sorted.GetTextAt(i))
            entries.emplace_back(*text, sorted.GetKeyAt(i));
    // Key 0 stands for a catalogue type without General Template and must match no entry.
    const auto generalAt = std::find_if(entries.begin(), entries.end(), [&](const auto &e) {
        return general.vgbkeyi != 0 && e.second == general.vgbkeyi;
    });
    // Rotating moves the one entry to the front and keeps the others in sorted order: A, B,
    // General, C becomes General, A, B, C.
    if (generalAt != entries.end())
        std::rotate(entries.begin(), generalAt, generalAt + 1);
    // A template can come in from several cluster lists; its first entry stays and later ones are
    // dropped. The destination is left out too, so that it is not offered as its own source.
    std::set<int32_t> seen;
    for (const auto &entry : entries) {
        if (entry.second == destination.vgbkeyi || !seen.insert(entry.second).second)
            continue;
        // The brackets mark an inactive or hidden template. They are added after the sort, so that
        // such a template stands at its name's place and not among the brackets.
        ZTWString text = entry.first;
        if (inactive.count(entry.second))
            text = ZTWString(u"[") + text + ZTWString(u"]");
        if ((rc = list.Add(text, entry.second)) != 0) {
            list.Clear();
            return rc;
        }
    }
    return 0;
}

// The dialog lets the user choose on the copier and reports through the job whether the choice was
// confirmed. Unlike in SyncWithGeneralTemplate, a cancelled dialog ends here and the copier does
// not run.
int32_t ModVgb::CopyFromOtherTemplate(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    const int32_t key = TemplateKeyOf(factory, document);
    if (!factory || key == 0)
        return 0;
    DocTemplate *destination = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(key), 1);
    if (!destination)
        return 0;
    const ModVgbPalettes &hooks = ModVgbPalettesSlot.Get();
    if (!hooks.runCopyDialog)
        return 0;
    const vgbData &row = destination->GetData();
    TemplateCopyJob job;
    job.titleTextId = kCopyFromOtherTitle;
    job.variantType = destination->GetKvtKey();
    job.cluster = cltKeyObj(row.vgbcltkeyi);
    if (const int32_t rc = ListCopySources(factory, row, job.sources))
        return rc;
    TemplateCopier copier(factory, destination, TemplateCopier::kCopyFromTemplate, kCopierFlags);
    if (const int32_t rc = hooks.runCopyDialog(factory, copier, job))
        return rc;
    if (!job.confirmed)
        return 0;
    // The cheap conditions come first, so the source's row is loaded only when the question can
    // matter at all. The source key is known only now, after the dialog.
    if (copier.GetSelectedCount() > 0 && row.vgbcltkeyi != 0 &&
        ClientCluMgr(factory).CountByKty(ktyKeyObj(row.vgbktykeyi)) > 0) {
        vgbData source;
        if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(copier.GetSourceTemplateKey(), source))
            return rc;
        // Only a source outside every cluster, with cluster 0, leads to the question.
        if (source.vgbcltkeyi == 0 && Localize())
            copier.LocalizeGlobalTemplates = 1;
    }
    return RunCopier(copier, vgbKeyObj(key));
}

// Shared end of both copy paths. A failed run returns before the settings are touched, and a run
// that changed nothing sends no message and updates nothing.
int32_t ModVgb::RunCopier(TemplateCopier &copier, const vgbKeyObj &destination) {
    IModuleApp *app = GetApp();
    if (const int32_t rc = copier.Run(app ? app->GetProgressNotifier() : nullptr))
        return rc;
    if (copier.Changed)
        return UpdateTemplateSettings(destination, copier.DefaultsChanged, copier.StylesCopied);
    return 0;
}

// Called with isNew 1 when a new document is stored and with 0 on each open. Having nothing to
// offer is no error: the result is 0 and the open goes on.
int32_t ModVgb::SyncWithGeneralTemplate(DocTemplate &destination, const IxUIDRef &document, int32_t isNew) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    const vgbData &row = destination.GetData();
    vgbKeyObj general;
    ClientCatalogTypeMgr(factory).GetGeneralTemplate(ktyKeyObj(row.vgbktykeyi), general);
    VgbSlug slug;
    // The General Template has nothing to take over from itself, and without the document's slug
    // there is no record of the version last taken over.
    if (general.vgbkeyi == 0 || general.vgbkeyi == row.vgbkeyi || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    vgbData generalRow;
    if (const int32_t rc = ClientVgbMgr(factory).LoadByKey(general, generalRow))
        return rc;
    // With genversion 3 in the slug and the General Template at version 5, the copy is offered.
    // Afterwards the slug holds 5, so the next open returns here until the version rises again. A
    // new document skips the comparison.
    if (!isNew && slug.genversion >= generalRow.vgbvnrs)
        return 0;
    const ModVgbPalettes &hooks = ModVgbPalettesSlot.Get();
    // The slug keeps its old genversion here, so the offer is still due at a later open.
    if (!hooks.runCopyDialog)
        return 0;
    TemplateCopyJob job;
    job.titleTextId = kCopyFromGeneralTitle;
    job.variantType = destination.GetKvtKey();
    job.cluster = cltKeyObj(row.vgbcltkeyi);
    if (const int32_t rc = job.sources.Add(GetTextById(kGeneralTemplateLabel), general.vgbkeyi))
        return rc;
    TemplateCopier copier(factory, &destination,
                          isNew ? TemplateCopier::kFirstGeneralCopy : TemplateCopier::kChangedGeneralCopy,
                          kCopierFlags);
    // There is just one source, so it is set on the copier before the dialog runs.
    copier.SetSource(general);
    ZTDiscard(IxModalAlert(isNew ? ZTWString(u"You may now select objects to copy from the General Template.")
                                 : ZTWString(u"The General Template has been modified since this template was last "
                                             u"opened. You may now select objects to copy from it."),
                           IxAlertOk, 1, IxAlertOk),
              "the note has one button");
    if (const int32_t rc = hooks.runCopyDialog(factory, copier, job))
        return rc;
    if (job.confirmed && copier.GetSelectedCount() > 0 && row.vgbcltkeyi != 0 &&
        ClientCluMgr(factory).CountByKty(ktyKeyObj(row.vgbktykeyi)) > 0 && Localize())
        copier.LocalizeGlobalTemplates = 1;
    // Also after Cancel: the General Template's variant data, placeholder templates and formats
    // come along in any case.
    if (const int32_t rc = RunCopier(copier, vgbKeyObj(row.vgbkeyi)))
        return rc;
    // Only a copy that ran through marks the General Template's version as taken over, so a
    // failed one is offered again on the next open.
    VgbSlug done(row.vgbkeyi, row.vgbvnrs, generalRow.vgbvnrs);
    return IxSlugUtils::SetSlug(document, done);
}

// The message is posted in every case, even when neither defaults nor styles changed or the
// template is not open. The rest needs the open document, since the new defaults are read back
// from it.
int32_t ModVgb::UpdateTemplateSettings(const vgbKeyObj &key, int32_t defaultsChanged, int32_t stylesCopied) {
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kTemplateSettingsChanged, 1, ZTWString()),
              "the palettes reload on the next change");
    if (!defaultsChanged && !stylesCopied)
        return 0;
    IxUIDRef document;
    if (!FindOpenTemplateDocument(key, &document))
        return 0;
    DataModelFactory *factory = GetFactory();
    DocTemplate *templ = factory ? DocTemplateMgr(factory).FindTemplate(key, 1) : nullptr;
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    // The editing template's settings: the document is being edited.
    if (ModDokuPtr documents; documents)
        if (const int32_t rc =
                documents->UpdateVgbSettings(document, key, templ->GetKvtKey(), 1, defaultsChanged, stylesCopied))
            return rc;
    // Copied styles alone are finished with the document update; what follows stores defaults
    // only.
    if (!defaultsChanged)
        return 0;
    // The defaults as the document has them after the update are the template's: in its blob
    // and in its defaults row, which copies from it read.
    IxVorgaben defaults;
    if (const int32_t rc = IxDocUtils::GetDocumentDefaults(document, defaults))
        return rc;
    // A document without defaults leaves the stored ones as they are.
    if (defaults.IsEmpty() || !defaults.GetData())
        return 0;
    // The defaults are serialized once, and the same bytes go into the template's blob and into
    // the defaults row.
    bloData written;
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*defaults.GetData(), written.bloblob))
        return rc;
    if (const int32_t rc = templ->WriteBlob(written.bloblob))
        return rc;
    bloData row;
    // Both not-found results mean the row has yet to be made, so its key fields are filled in with
    // the values just searched for. A row that was found keeps its other fields and gets only the
    // new blob. Any other result is a real error and ends the update before the row is written.
    const int32_t found = ClientBloMgr(factory).LoadByKey(bloKeyObj(key.vgbkeyi, 0, 0), row);
    if (found == VESKNGERR_BLO_NOTFOUND || found == VESKNGERR_BLO_NOT_IN_DB) {
        row.bloobjkeyi = key.vgbkeyi;
        row.blotyps = 0;
        row.blokavkeyi = 0;
    } else if (found != 0) {
        return found;
    }
    row.bloblob = written.bloblob;
    return ClientBloMgr(factory).UpdateOrInsert(0, row);
}

int32_t ModVgb::EditTemplateSettings(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    const int32_t key = TemplateKeyOf(factory, document);
    const ModVgbPalettes &hooks = ModVgbPalettesSlot.Get();
    if (!factory || key == 0 || !hooks.runTemplateSettings)
        return 0;
    TemplateSettingsJob job;
    job.docTemplate = vgbKeyObj(key);
    if (const int32_t rc = hooks.runTemplateSettings(factory, job))
        return rc;
    // Nothing follows a dialog that did not store its settings.
    if (!job.confirmed)
        return 0;
    // From here on the first error stops the remaining steps, as each one tests rc before it
    // works. A template that is not found skips them all with result 0.
    int32_t rc = 0;
    if (DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(job.docTemplate, 1)) {
        ClientStyleMgr styles(factory);
        // Styles are converted only when the choice differs from the template's flag. The job's
        // value is compared with 0 or 1, so it has to be one of these.
        if (job.paragraphs != (templ->IsFlag0Set() ? 1 : 0)) {
            templ->SetFlag0(job.paragraphs);
            rc = styles.ConvertTemplateStyles(job.docTemplate, 1, job.paragraphs);
        }
        if (rc == 0 && job.characters != (templ->IsFlag1Set() ? 1 : 0)) {
            templ->SetFlag1(job.characters);
            rc = styles.ConvertTemplateStyles(job.docTemplate, 0, job.characters);
        }
        // Each entry pairs a style with the variant type keys it is copied to. The keys are
        // collected first, so a failure in building the list copies nothing for that style.
        for (const auto &copy : job.styleCopies) {
            ZTObjArr to;
            for (size_t i = 0; i < copy.second.size() && rc == 0; ++i)
                rc = to.Add(kvtKeyObj(copy.second[i]));
            if (rc == 0)
                rc = styles.CopyStyleToVariants(copy.first, to);
            if (rc != 0)
                break;
        }
        IxUIDRef front;
        if (rc == 0 && IxDocUtils::GetFrontDocument(front)) {
            IxDocUtils::SetModified(front, 1);
            ZTDiscard(IxDocUtils::SaveDocumentAs(front, templ->GetData().vgbbezc, ZTWString()),
                      "an unnamed document still works");
            if (ModFieldPtr fields; fields)
                rc = fields->UpdateAllTemplateFields(front, templ);
        }
    }
    // The refresh also follows an error, because earlier steps may already have changed what the
    // document shows.
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front))
        IxDocUtils::RefreshDocument(front);
    return rc;
}
