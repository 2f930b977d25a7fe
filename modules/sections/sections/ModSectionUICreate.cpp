// The creation of a section document: the template's file copied into the cache and opened, the
// database documents laid out one after another in the order of their first pages, their
// components placed and marked with their section instances, then named, saved and registered.
#include "app/core/MessageIds.h"
#include "modules/sections/sections/ModSectionUI.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModField.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/compcmds/CmdDeleteAllFromDoc.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/compcmds/CmdUpdateElementPosSort.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/tables/CmdUpdateTables.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "datamodel/kvtData.h"
#include "base/core/misc/ZTTextHandler.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace mod_section_ui_create {

// The busy flag and the progress level of one creation, put back however it ends.
class CreationScope {
public:
    // The busy flag is read in the initialiser list, before SetBusy(1) overwrites it, so a
    // creation started while the application was already busy leaves it busy afterwards. A null
    // application is allowed and turns the busy and progress calls into no-ops.
    explicit CreationScope(IModuleApp *app)
        : m_app(app), m_busy(app ? app->IsBusy() : 0), m_progress(app ? app->GetProgressNotifier() : nullptr) {
        SetBusy(1);
        if (m_progress)
            m_progress->Begin(0);
    }
    ~CreationScope() {
        if (m_progress)
            m_progress->End();
        SetBusy(m_busy);
    }
    // A copy would end the progress level a second time and restore the busy flag too early.
    CreationScope(const CreationScope &) = delete;
    CreationScope &operator=(const CreationScope &) = delete;

    void SetBusy(int32_t busy) {
        if (m_app)
            ZTDiscard(m_app->SetBusy(busy), "the busy flag only shapes the user interface");
    }
    int32_t RememberedBusy() const { return m_busy; }
    IxNotify *Progress() const { return m_progress; }

private:
    IModuleApp *m_app;
    int32_t m_busy;
    IxNotify *m_progress;
};

void DeliverQueued(IxNotify *progress) {
    if (IxMsgEventManager *messages = IxMsgEventManager::Get())
        ZTDiscard(messages->DeliverQueued(progress), "the receivers show their own errors");
}

// Callers may pass the result of a nothrow new directly: a null command becomes ALLOCERR here.
// That is why they guard only their setter calls and leave the error to this function.
int32_t Run(const IxUIDRef &document, IxCommand *command) {
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here.
    return IxCmdUtils::ProcessCommand(document, command);
}

// One database document of the section: its key and first page.
struct SectionPart {
    int32_t document = 0;
    int32_t firstPage = 0;
};

// The components placed on the spreads first to last, each marked with the next instance number
// of the section document; 0 or the first error.
int32_t MarkSectionInstances(IModSection &sections, const IxUIDRef &document, int32_t file, int32_t firstSpread,
                             int32_t lastSpread) {
    // Without a component module there is nothing to collect, which is no error.
    ModCompPtr components;
    if (!components)
        return 0;
    ZTObjHashTable found;
    if (const int32_t rc = components->CollectDocComponentsInRange(document, firstSpread, lastSpread, found); rc != 0)
        return rc;
    for (ZTObject *entry = found.FirstEntry(); entry; entry = found.NextEntry()) {
        auto *component = dynamic_cast<DocComponent *>(entry);
        if (!component)
            continue;
        // One number serves all page items of a component. With the counter at 5 and three
        // components, they get 5, 6 and 7 and the counter ends at 8.
        const int32_t number = sections.GetInstanceCounter(document);
        SectionInstSlug slug(file, number);
        if (const int32_t rc = IxSlugUtils::SetSlugOnList(component->PageItems, slug); rc != 0)
            return rc;
        // The counter moves on after every component, so the next database document continues the
        // numbering and no number is given twice within the section document.
        if (const int32_t rc = sections.SetInstanceCounter(document, number + 1); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace mod_section_ui_create

using namespace mod_section_ui_create;

// The steps form one chain on rc: each runs only while rc is 0, so the first error skips the
// remaining work and falls through to the releases and the closing at the end. Keep that form for
// new steps; an early return after the template model is loaded would leave it unreleased.
int32_t ModSectionUI::CreateSectionDocument(const DocParam &param) {
    IModuleApp *app = GetApp();
    CreationScope scope(app);
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    IModSection *sections = FindModSection();
    if (!factory || !sections || !sections->IsEnabled())
        return 0;
    IxNotify *progress = scope.Progress();

    vgbData templ;
    int32_t rc = ClientVgbMgr(factory).LoadByKey(vgbKeyObj(param._nVgbKey), templ);
    ZTWPath templateFile(ZTWPath::PLATFORM_PATH_TYPE), sectionFile(ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0) {
        // FILE_EXISTS from the fetch means the template's file is already in place, so it counts
        // as success.
        int32_t madeFromOther = 0;
        rc = DocumentFileMgr(factory).Get(param._nVgbKey, 1, templateFile, madeFromOther, templ.vgbvnrs, 0, 0, 0,
                                          nullptr);
        if (rc == ZTErr::FILE_EXISTS)
            rc = 0;
    }
    if (rc == 0)
        rc = MakeSectionFileName(sectionFile);
    // The section document is opened from this copy under a free sec_ name, so the layout work
    // never changes the template's own file.
    if (rc == 0)
        rc = templateFile.CopyFile(sectionFile, 1);
    IxUIDRef document;
    if (rc == 0)
        rc = IxDocUtils::OpenDocument(sectionFile, document, 1);
    if (rc == 0) {
        // A default-constructed VgbSlug is written over the one the copy may have brought along
        // from the template.
        VgbSlug none;
        rc = IxSlugUtils::SetSlug(document, none);
    }
    if (rc == 0) {
        DeliverQueued(progress);
        rc = Run(document, new (std::nothrow) CmdDeleteAllFromDoc);
    }
    IxUIDRef master;
    if (rc == 0) {
        // Without a document module, master stays invalid; it is then not applied here but is
        // still handed to the page calls below.
        if (ModDokuPtr documents; documents)
            rc = documents->FindMasterSpread(document, master);
        if (rc == 0 && master.IsValid())
            rc = IxPageUtils::ApplyMaster(document, master);
    }

    // The documents in the order of their first pages.
    std::vector<SectionPart> parts;
    const kavKeyObj variant(param._nKavKey);
    // This first pass reads the rows only for their sort key. One document that cannot be loaded
    // ends the whole creation, rather than being left out.
    for (int32_t i = 0; rc == 0 && i < param._aDokKeys.GetCount(); ++i) {
        dokData row;
        rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(param._aDokKeys.GetAt(i), param._nKavKey), row, 0);
        if (rc == 0)
            parts.push_back({row.dokkeyi, row.doksnei});
    }
    // The stable sort keeps documents with equal first pages in the order of the parameters: first
    // pages 9, 1, 9 become 1, then the two 9s as they were given.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const SectionPart &a, const SectionPart &b) { return a.firstPage < b.firstPage; });

    DocTemplate *model = nullptr;
    if (rc == 0)
        rc = DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(param._nVgbKey), 0, progress, &model);
    // spreadKeys gets one file key per spread, in spread order, and ends up in the section slug.
    // lastSpread starts at -1 so that the first document begins at spread 0.
    ZTKeyArr spreadKeys;
    int32_t pageOffset = 0, lastSpread = -1;
    for (size_t j = 0; rc == 0 && j < parts.size(); ++j) {
        dokData row;
        dvfData file;
        rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(parts[j].document, param._nKavKey), row, 0);
        if (rc == 0)
            rc = ClientDvfMgr(factory).LoadByDocument(dokKeyObj(row.dokkeyi, row.dokkavkeyi), file);
        if (rc != 0)
            break;
        // While its part is being laid out, the document carries the DokSlug of that one database
        // document; the end of the pass replaces it with an empty one.
        DokSlug mark(row.dokkeyi, row.dokdvakeyi, file.dvfkeyi, file.dvfkavkeyi, file.dvfvnrs);
        rc = IxSlugUtils::SetSlug(document, mark);
        // The first part sets the page range of the pages the copy already has; later parts create
        // spreads of their own. The range computed below relies on the new spreads coming after
        // the existing ones.
        if (rc == 0)
            rc = j == 0 ? IxPageUtils::SetPageRange(document, row.doksnei, row.doksnli, master)
                        : IxPageUtils::CreateSpreadPages(document, row.doksnei, row.doksnli, master);
        // The section document takes the styles its project variant's variant type defines.
        if (rc == 0 && j == 0) {
            // Once is enough, since every part is loaded with the same project variant key.
            kavData owner;
            rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(row.dokkavkeyi), owner);
            if (rc == 0) {
                auto *styles = new (std::nothrow) CmdUpdateStyles;
                if (styles) {
                    styles->SetFactory(factory);
                    styles->SetTemplate(vgbKeyObj(param._nVgbKey));
                    styles->SetVariantType(kvtKeyObj(owner.kavkvtkeyi));
                }
                rc = Run(document, styles);
            }
        }
        IxUIDRefList spreads;
        if (rc == 0)
            rc = IxUIDRefUtils::GetSpreads(document, spreads);
        // Example: the first part leaves 3 spreads, so its range is 0 to 2; the second brings the
        // total to 5, so its range is 3 to 4. spreadKeys then holds three keys of the first file
        // and two of the second.
        const int32_t firstSpread = lastSpread + 1;
        if (rc == 0) {
            lastSpread = spreads.GetCount() - 1;
            for (int32_t s = firstSpread; rc == 0 && s <= lastSpread; ++s)
                rc = spreadKeys.Add(file.dvfkeyi);
        }
        // Stays null until the load succeeds; the unload at the end of the pass depends on that.
        Document *loaded = nullptr;
        if (rc == 0)
            rc = DocumentMgr(factory).LoadDocumentDefaultPagination(
                dvfKeyObj(file.dvfkeyi), kavKeyObj(param._nContentKavKey), kavKeyObj(param._nAquKavKey), progress,
                &loaded, 0, 1);
        if (rc == 0) {
            auto *order = new (std::nothrow) CmdUpdateElementPosSort(app);
            if (order)
                order->SetVariantFile(dvfKeyObj(file.dvfkeyi));
            rc = Run(document, order);
        }
        if (rc == 0) {
            auto *update = new (std::nothrow) CmdUpdateAllComps(app);
            if (update) {
                // The loaded document is only lent to the commands; this loop keeps the load until
                // it gives it back below.
                update->SetDocument(loaded);
                update->SetProgress(progress);
                update->SetPages(firstSpread, lastSpread);
                // The shift is the number of pages taken by the parts before this one, as the
                // section document holds them all in one run.
                update->SetPageShift(pageOffset);
            }
            rc = Run(document, update);
        }
        if (rc == 0) {
            auto *place = new (std::nothrow) CmdAutoPlace(app);
            if (place) {
                place->SetDocument(loaded);
                place->SetPageShift(pageOffset);
            }
            rc = Run(document, place);
        }
        if (rc == 0 && loaded) {
            if (ModFieldPtr fields; fields)
                rc = fields->UpdateAllFieldsWith(document, *loaded, model, firstSpread, lastSpread, pageOffset, 1,
                                                 progress);
        }
        // Tables are updated after components and fields, and only on this part's spreads, so
        // finished parts are left alone.
        if (rc == 0) {
            auto *tables = new (std::nothrow) CmdUpdateTables(app);
            if (tables) {
                tables->SetDocument(loaded);
                tables->SetRange(firstSpread, lastSpread);
            }
            rc = Run(document, tables);
        }
        // Marking has to follow the placing, because it collects the components found on the
        // spreads. The spread range keeps it from renumbering those of earlier parts.
        if (rc == 0)
            rc = MarkSectionInstances(*sections, document, file.dvfkeyi, firstSpread, lastSpread);
        // From here to the end of the pass the steps run even after an error, so the part's slug
        // and its load do not outlive a failed pass.
        DokSlug empty;
        ZTDiscard(IxSlugUtils::SetSlug(document, empty), "the section slug written last tells the document");
        // Both page numbers are inclusive, hence the + 1: a document with pages 3 to 6 adds 4 to
        // the offset of the next one.
        pageOffset += row.doksnli - row.doksnei + 1;
        if (loaded)
            ZTDiscard(DocumentMgr(factory).UnloadDocument(dvfKeyObj(file.dvfkeyi)), "the load is given back");
    }
    if (model)
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(param._nVgbKey), 0), "the model is given back");
    if (rc == 0) {
        // Written only after the loop, when spreadKeys is complete. From this slug on,
        // IsSectionDocument answers 1 for the document.
        SectionSlug slug(0, param._nKatKey, param._nKavKey, param._nVgbKey, &spreadKeys);
        rc = IxSlugUtils::SetSlug(document, slug);
    }
    if (rc == 0) {
        // Empty keys take the context off any single database document, since the section document
        // spans several.
        if (ModContextPtr context; context)
            context->SetDocument(dvfKeyObj(), kavKeyObj());
        rc = IxDocUtils::ActivateLayout(document);
    }
    if (rc == 0) {
        // The variant's name is optional: if its row cannot be read, the name stays empty and the
        // creation goes on.
        ZTWString variantName;
        kavData variantRow;
        if (param._nKavKey != 0 && ClientKavMgr(factory).LoadByKey(variant, variantRow) == 0)
            variantName = variantRow.kavbezc;
        rc = IxDocUtils::SaveDocumentAs(document, ZTWString(kDocumentName), variantName);
    }
    if (rc == 0) {
        // Pending messages are delivered before the dialog opens. The busy flag goes back to its
        // earlier state while the user chooses and is set again for the save.
        DeliverQueued(progress);
        scope.SetBusy(scope.RememberedBusy());
        ZTWPath chosen = sectionFile;
        const int32_t asked =
            IxFileUtils::ChooseFileToSaveTitled(chosen, sectionFile.GetName(), GetTextById(kTextSaveSectionTitle));
        scope.SetBusy(1);
        // Three outcomes: a chosen path is saved to, a cancel leaves rc at 0 so the document is
        // still registered below, and any other answer becomes the creation's error.
        if (asked == 0) {
            rc = SaveKeepingOldFile(chosen, [&document](const ZTWPath &target) {
                return IxDocUtils::SaveDocumentToPath(document, target);
            });
        } else if (asked != ZTErr::CMDCANC) {
            rc = asked;
        }
    }
    if (rc == 0) {
        if (const int32_t added = sections->AddOpenDocument(document); added != 0 && rc == 0)
            rc = added;
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kSectionDocumentsChanged, 1, ZTWString()),
                  "the palette refresh is a courtesy");
    }
    // A failed creation leaves no half-made document open; the old file at the path stays.
    if (rc != 0 && document.IsValid())
        ZTDiscard(IxDocUtils::CloseDocument(document), "the creation's error is the one to report");
    // Also delivers what the closing or the change message above has queued. It runs before the
    // scope ends, so the progress notifier is still in its level and the busy flag still set.
    DeliverQueued(progress);
    return rc;
}
