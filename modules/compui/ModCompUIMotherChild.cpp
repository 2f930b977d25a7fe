// Child components brought up to date from their mother through the mother/child dialog.
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compui/DlgMotherChild.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/MotherChildRows.h"

#include <new>

namespace motherchild {

// Compared with the komtype of a page item's slug below: a placed item of another kind is left
// alone, and the update counts as done.
constexpr int16_t kCopyTextBoxKind = 4;

// A text component's copy texts are refreshed in their copy-text box; any other component is
// placed again from its new layout.
int32_t UpdatePlacements(IModuleApp *app, IModComp &module, const IxUIDRef &front, Document &document,
                         const LComponent &component) {
    // Zero from the early exits means there was nothing to refresh. The caller stops its whole run
    // on a non-zero result, so a text that is not placed must not look like a failure.
    if (component.IsKindOneUnlinked()) {
        DocComponent text;
        if (module.FindDocTextComponent(front, component.GetKey(), text) != 1 || text.PageItems.GetCount() == 0)
            return 0;
        KomSlug slug;
        if (IxSlugUtils::GetSlug(*text.PageItems.GetAt(0), slug) != 1 || slug.komtype != kCopyTextBoxKind)
            return 0;
        // This function owns the command until it reaches ProcessCommand, so the failures in
        // between have to delete it before they return.
        auto *update = new (std::nothrow) CmdUpdateCopytexts(app);
        if (!update)
            return ZTErr::ALLOCERR;
        update->SetDocument(&document);
        update->SetForce(1);
        ZTObjArr boxes;
        if (const int32_t rc = boxes.Add(komKeyObj(slug.komkey, slug.kavkey))) {
            delete update;
            return rc;
        }
        if (const int32_t rc = update->SetBoxes(boxes)) {
            delete update;
            return rc;
        }
        // The box names the place to refresh, and the requested key limits the command to this
        // component.
        update->SetRequested({component.GetKey()});
        return IxCmdUtils::ProcessCommand(front, update, 1);
    }
    return module.UpdateComponentInDoc(front, &document, component.GetKey());
}

} // namespace motherchild

// Goes through the given components and, for each of them, through the chosen variants. The first
// error ends both loops through their err condition and is returned; children already written by
// then are not taken back here. Without a front document nothing happens and the result is 0.
int32_t ModCompUI::UpdateChildrenFromMother(const IxUIDRef &front, const ZTObjArr &components) {
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *document = factory && routines.getDocDbContext ? routines.getDocDbContext(factory, front) : nullptr;
    if (!document)
        return 0;
    ModCompPtr module;
    const int32_t own = document->GetVariantKavKeyValue();
    ZTObjArr variants;
    int32_t err = document->GetKavKeys(variants);
    // The question comes up only when there is a choice. Any answer other than Yes narrows the
    // list to the document's own variant, so the loop below needs no second path.
    if (variants.GetCount() > 1) {
        if (err || IxModalAlert(GetTextById(kTextMotherAllVariants), IxAlertYes | IxAlertNo, 1, IxAlertYes) !=
                       IxAlertYes) {
            variants.Reset(0);
            if (const int32_t rc = variants.Add(kavKeyObj(own)))
                return rc;
        }
    }
    ClientComponentMgr manager(factory);
    ClientElementMgr elements(factory);
    const ComponentLayoutStore store(factory);
    for (int32_t c = 0; c < components.GetCount() && err == 0; ++c) {
        const auto *given = dynamic_cast<const komKeyObj *>(components.GetAt(c));
        if (!given)
            continue;
        for (int32_t i = 0; i < variants.GetCount() && err == 0; ++i) {
            const int32_t v = static_cast<const kavKeyObj &>(*variants.GetAt(i)).kavkeyi;
            const bool isOwn = v == own;
            // A copy, because the variant is replaced on each pass. With variants 1, 2, 3 and own
            // variant 2, key (7, 2) is handled as (7, 1), (7, 2) and (7, 3), while key (7, 0)
            // keeps its 0 and is handled in the pass for variant 2 alone.
            komKeyObj key = *given;
            if (key.komkavkeyi != 0)
                key.komkavkeyi = v;
            else if (!isOwn)
                continue; // a variant-independent component once
            LComponent *child = manager.FindComponent(key, 0);
            // The dialog is shown just for children whose mother is marked as changed; the others
            // are passed over without a question.
            if (!child || !child->IsOriginalChanged())
                continue;
            // The child's element has to exist in this variant too, since the article matching
            // below needs it as its target.
            if (!elements.FindElement(proKeyObj(child->GetData().komprokeyi, v), 0))
                continue;
            // The mother is addressed by the child's kompoli and its original variant, not by the
            // variant of this pass. A mother that cannot be found is an error and ends the run,
            // unlike a missing child, which is skipped.
            const komKeyObj motherKey(child->GetData().kompoli, child->GetOriginalVariant());
            LComponent *mother = manager.FindComponent(motherKey, 0);
            if (!mother) {
                err = VESKNGERR_KOM_NOTFOUND;
                break;
            }
            IxLayObj childLayout, motherLayout;
            if ((err = ComponentLayoutStore::ReadStored(*child, childLayout)) != 0 ||
                (err = ComponentLayoutStore::ReadStored(*mother, motherLayout)) != 0)
                break;

            DlgMotherChild dialog;
            dialog.SetContent(mother->GetName(), child->GetName(), motherLayout, childLayout);
            if ((err = dialog.DoModal()) != 0)
                break;
            // Acknowledging writes a row and clears the mark but leaves the child's layout as it
            // is. Closing the dialog in another way than with OK changes nothing, so the mark
            // stays and the child is offered again on the next run.
            if (dialog.IsAcknowledged()) {
                err = child->SetData(motherchild::AcknowledgedChildRow(mother->GetData(), child->GetData()), 0);
                child->SetOriginalChanged(0, 0);
                continue;
            }
            if (dialog.GetResult() != dialog.GetOkButtonId())
                continue;

            // Row and element keys are taken before anything is written, so they describe the
            // child as the user saw it in the dialog.
            const komData row = motherchild::ChildRowFromMother(mother->GetData(), child->GetData());
            const proKeyObj from(mother->GetData().komprokeyi, mother->GetData().komkavkeyi);
            const proKeyObj to(child->GetData().komprokeyi, v);
            IxLayObj taken;
            err = motherchild::TakenOverLayout(motherLayout, childLayout, dialog.IsCoreTextOnly(),
                                               [&](IxLayObj &layout) -> int32_t {
                                                   // Pairs the articles of the mother's element with
                                                   // those of the child's by the match field, then
                                                   // swaps the keys in the layout's stories. Without
                                                   // the components module the stories stay unchanged.
                                                   ZTKeyValueMap map;
                                                   // The match field was checked when it was read.
                                                   const ZTWString field =
                                                       module ? module->GetMatchField() : ZTWString(u"artanrc");
                                                   if (const int32_t rc =
                                                           elements.MatchArticlesByField(from, to, field, map))
                                                       return rc;
                                                   int32_t changed = 0;
                                                   return module ? module->ReplaceArticleKeysInStories(layout, &map,
                                                                                                       changed)
                                                                 : 0;
                                               },
                                               taken);
            if (err)
                break;
            // The new row first: the layout written next brings the child's own checksum.
            if ((err = child->SetData(row, 0)) != 0)
                break;
            ZTBinary bytes;
            int32_t checksum = 0;
            if ((err = store.Serialise(taken, bytes, checksum)) != 0 ||
                (err = child->WriteLayoutBlob(bytes, checksum, 0)) != 0)
                break;
            // Cleared after both row and layout are written, so a child whose update failed stays
            // marked and comes up again.
            child->SetOriginalChanged(0, 0);
            // Placements are refreshed just for the document's own variant, and there only if the
            // component is found in its variant files; for the other variants the stored data is
            // enough.
            if (isOwn && module && document->FindInVariantFiles(child->GetKey(), nullptr) == 1)
                err = motherchild::UpdatePlacements(GetApp(), *module.Get(), front, *document, *child);
        }
    }
    return err;
}
