// The image-document import: the document that came back from image editing outside the system
// gives its image components back to the database; the image components of the document variant
// it no longer shows are taken out of the document, and the document row gets its reimport stamp.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>
#include <vector>

namespace automat_image_import {

// Image components: pictures (3) and other assets (2).
constexpr int16_t kPictureComponent = 3, kAssetComponent = 2;

// The type comes from the stored component row, not from the document's entry, so the import loop
// can only ask this after it has found the component.
bool IsImageComponent(const LComponent &component) {
    const int16_t type = component.GetData().komtyps;
    return type == kPictureComponent || type == kAssetComponent;
}

// std::to_string yields only digits and a leading minus, so widening char by char to UTF-16 loses
// nothing.
ZTWString Number(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// Both key parts must match: component 500 in variant 0 and component 500 in variant 7 count as
// two different components.
bool Holds(const std::vector<komKeyObj> &keys, const komKeyObj &key) {
    for (const komKeyObj &held : keys)
        if (held.komkeyi == key.komkeyi && held.komkavkeyi == key.komkavkeyi)
            return true;
    return false;
}

// Brackets the host's progress display around the whole import.
struct ProgressScope {
    // A null notifier is allowed; Begin and End are then both left out.
    explicit ProgressScope(IxNotify *shown) : progress(shown) {
        if (progress)
            progress->Begin(0);
    }
    ~ProgressScope() {
        if (progress)
            progress->End();
    }
    // A copy would call End a second time for a single Begin.
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;
    // Borrowed, never deleted here. The import also tests it before it builds a progress text.
    IxNotify *progress;
};

} // namespace automat_image_import

// Called by ExecuteJob for job type 28. The steps share one rc: the first nonzero code turns off
// each later step, and the method itself undoes nothing that was already done.
int32_t ModAutomatOld::ImportImageDocument() {
    using namespace automat_image_import;
    IxUIDRef document;
    Document *context = JobDocumentContext(document);
    if (!context)
        return 0;
    // No null checks are needed here: JobDocumentContext gives a context only when both the
    // application and its factory exist.
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app->GetDataModelFactory();
    const kavKeyObj projectVariant = context->GetKavKey();
    const kavKeyObj fileVariant = context->GetVariantKavKey();
    const dvfKeyObj fileKey = context->GetDvfKey();
    // The context must hold its own document file, whose model the import saves.
    dvfData file;
    if (const int32_t rc = context->GetVariantFileRow(fileKey, file))
        return rc;
    // Declared after the early returns, so they never open a progress display; from here on the
    // destructor closes it on the way out, also after a failure.
    ProgressScope shown(app->GetProgressNotifier());

    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    // An empty maker slot and a maker that returns null end the same way, as ALLOCERR.
    IxCommand *command = makers.updateCorrectionLayerComps ? makers.updateCorrectionLayerComps(app, *context) : nullptr;
    // The command path owns the command from here.
    int32_t rc = command ? IxCmdUtils::ProcessCommand(document, command) : ZTErr::ALLOCERR;

    ZTObjHashTable placed;
    ModCompPtr module;
    if (rc == 0 && module)
        rc = module->CollectDocComponents(document, placed);
    ClientComponentMgr components(factory);
    std::vector<komKeyObj> saved;
    int32_t total = 0;
    // The table keeps its own iteration position, so this count has to finish before the import
    // loop starts again at the first entry.
    for (ZTObject *entry = placed.FirstEntry(); entry; entry = placed.NextEntry())
        ++total;
    int32_t n = 0;
    for (ZTObject *entry = placed.FirstEntry(); rc == 0 && entry; entry = placed.NextEntry()) {
        const auto *found = dynamic_cast<const DocComponent *>(entry);
        if (!found)
            continue;
        // Counted before the lookup, so entries skipped below as missing or not an image still
        // move the progress on.
        ++n;
        // A component the document keeps for all variants, then the document file's, then the
        // project variant's.
        komKeyObj key = found->ComponentKey;
        LComponent *component = nullptr;
        // Only the component number of the document's key is used; its variant is replaced by each
        // candidate in turn, and the first hit wins.
        for (const int32_t variant : {0, fileVariant.kavkeyi, projectVariant.kavkeyi}) {
            component = components.FindComponent(komKeyObj(key.komkeyi, variant), 0);
            if (component)
                break;
        }
        if (!component || !IsImageComponent(*component))
            continue;
        // From here the component's own key counts, not the document's. If the document names
        // (500, 7) but the component is found under (500, 0), the later comparison with the
        // database keys needs the found one.
        key = component->GetKey();
        const ZTWString name = component->GetName();
        if (shown.progress) {
            ZTWString text(u"Save component: ");
            text.Append(name);
            text.Append(ZTWString(u"("));
            text.Append(Number(n));
            text.Append(ZTWString(u" of "));
            text.Append(Number(total));
            text.Append(ZTWString(u")"));
            // The percentage is cut to a whole number: entry 3 of 8 gives 300 / 8 = 37. The total
            // cannot be zero inside this loop.
            ZTDiscard(shown.progress->Notify(ZTWideToString(text, 0).GetText(), static_cast<int16_t>(n * 100 / total)),
                      "the import is not cancelled half-way");
        }
        // Noted before the save has run, which does no harm: if the save fails, rc keeps the code
        // below from reading the list.
        saved.push_back(key);
        ZTWString line(u"Save component: ");
        line.Append(name);
        line.Append(ZTWString(u", "));
        line.Append(Number(key.komkeyi));
        LogText(line, 2, 1);
        // The imported document may show other image files: the slugs follow its files.
        IxCommand *save = makers.saveComp ? makers.saveComp(app, document, key, found->PageItems, 1) : nullptr;
        rc = save ? IxCmdUtils::ProcessCommand(document, save) : ZTErr::ALLOCERR;
    }

    // The document variant's image components that the document no longer shows leave it.
    ZTObjArr keys;
    if (rc == 0)
        rc = components.SelectComponents(ComponentSelector(factory, context, 0, kPictureComponent), keys, 1, 0);
    if (rc == 0) {
        ZTObjArr assets;
        // A selector takes one component type, so the assets are selected separately and appended
        // behind the pictures.
        rc = components.SelectComponents(ComponentSelector(factory, context, 0, kAssetComponent), assets, 1, 0);
        for (int32_t i = 0; rc == 0 && i < assets.GetCount(); ++i)
            rc = keys.Add(*assets.GetAt(i));
    }
    // "<text><name> (<key>, <variant>)." in the job's log.
    const auto LogComponent = [this](const char16_t *text, const komData &row) {
        ZTWString line(text);
        line.Append(row.kombezc);
        line.Append(ZTWString(u" ("));
        line.Append(Number(row.komkeyi));
        line.Append(ZTWString(u", "));
        line.Append(Number(row.komkavkeyi));
        line.Append(ZTWString(u")."));
        LogText(line, 2, 1);
    };
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        const komData &row = component->GetData();
        const bool isSaved = Holds(saved, *key);
        // There are three outcomes. Not saved and belonging to this document: un-placed. Saved:
        // assigned to this document, whichever document it had. Not saved and belonging to another
        // document: left untouched and not logged.
        if (!isSaved && row.komdokkeyi == context->GetDokKeyValue()) {
            LogComponent(u"Image component is not found in import document and will be un-placed: ", row);
            rc = context->SetComponentPlaced(*key, projectVariant, 0, 0, 0, -1);
        } else if (isSaved) {
            LogComponent(u"Image component is found in import document and will be placed: ", row);
            rc = component->SetDocument(context->GetDokKeyValue(), -1);
        }
    }

    // The document is saved only after every component change has succeeded, so a failed
    // un-placing or assignment never reaches this save.
    if (rc == 0) {
        ZTWString line(u"Save document: ");
        line.Append(Number(fileKey.dvfkeyi));
        LogText(line, 2, 1);
        VeskMergeObjectHelper merge;
        rc = DocumentMgr(factory).SaveDocument(fileKey, shown.progress, &merge);
    }
    if (rc == 0) {
        dokData row;
        rc = context->GetCatalogDocumentRow(fileKey, row);
        // The stamp goes to the key of the catalog row just read, not to the context's key, and
        // only after a successful save.
        if (rc == 0)
            rc = StampImageDocReimport(dokKeyObj(row.dokkeyi, row.dokkavkeyi));
    }
    // FinishJob does not list type 28 among its retry types, so a failed import is offered again
    // only for a lock error, or for a file not stored if IsSavingJob holds, and only while tries
    // are left.
    return rc;
}
