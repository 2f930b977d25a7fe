// Items pasted into a frame: an asset or text component whose frame receives them becomes a
// layout object (edited in the component dialog, one undo step; Cancel keeps the row as prepared), the
// pasted items lose the database slugs and component marks they brought along, and components
// whose items went with a cut are recorded as not placed.
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "app/ui/DatabaseSlugs.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdChangeCompType.h"
#include "modules/compui/DlgEditComponent.h"
#include "modules/compui/ModCompLayoutEventReceiverUI.h"
#include "modules/compui/ModCompUI.h"

#include <new>
#include <vector>

namespace mod_comp_paste_into {

// Component types as the slug's komtype carries them and as the row's komtyps receives them;
// PasteInto turns 1 or 3 into 2.
constexpr int16_t kText = 1, kLayoutObject = 2, kAsset = 3;

} // namespace mod_comp_paste_into

// Walks the whole story from position 0, not just the part shown in this frame, so marks in frames
// linked to it go as well. A frame without a story is done at once with 0; the first failing
// search or write ends the walk with its error.
int32_t ModCompLayoutEventReceiverUI::ClearComponentMarks(const IxUIDRef &frame) {
    IxUIDRef story;
    int32_t first = 0, last = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(frame, story, first, last, length) != 0 || story.IsNull())
        return 0;
    for (int32_t position = 0;;) {
        KomMark mark;
        int32_t start = 0, end = 0, error = 0;
        // Two results come back: error for a failed search, found for a hit. error is looked at
        // first, since a failure must not pass for the end of the marks.
        const int32_t found = IxMarkTextUtils::FindNextMark(story, position, start, end, mark, error);
        if (error)
            return error;
        if (found != 1)
            return 0;
        if (end > start) {
            KomMark empty;
            if (const int32_t rc = IxMarkTextUtils::CreateMark(story, start, end - start, empty))
                return rc;
        }
        // The search has to move on in every round, or the loop would not end. A mark from 10 to
        // 14 continues at 14; one from 10 to 10 has nothing to overwrite and continues at 11.
        position = end > start ? end : start + 1;
    }
}

void ModCompLayoutEventReceiverUI::OnBoxCopyIntoContainer(const IxUIDRef &doc, const IxUIDRef &container,
                                                          const IxUIDRefList &items, const IxUIDRefList &) {
    int32_t changed = 0;
    const int32_t rc = PasteInto(doc, container, items, changed);
    if (rc != 0)
        IxErrorAlert(rc);
    // Posted after an error too: the type change may have gone through before a later step failed,
    // and the lists must still learn of it.
    if (changed)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kPlacedComponentsChanged, 1, ZTWString()),
                  "the lists follow at their next refresh");
}

// The order is fixed: collect the component keys, convert the receiving component, strip the
// pasted items, then look for components that are gone. An error ends the run at that step;
// changed tells the caller whether an earlier step had already altered something.
int32_t ModCompLayoutEventReceiverUI::PasteInto(const IxUIDRef &doc, const IxUIDRef &container,
                                                const IxUIDRefList &items, int32_t &changed) {
    using namespace mod_comp_paste_into;
    changed = 0;
    IxUIDRefList members;
    IxLayObjUtils::ExpandItems(items, members, 1);
    DataModelFactory *factory = m_module.Factory();
    Document *document = factory ? GetDocDbContext(factory, doc) : nullptr;
    ModCompPtr components;
    ZTObjArr layoutKeys, textKeys;
    // The keys must be read while the items still carry their slugs and marks, since both are
    // removed below. Without a database document or the component module both lists stay empty and
    // the last step is left out.
    if (document && components)
        if (const int32_t rc = components->CollectComponentKeysOfItems(members, &layoutKeys, &textKeys))
            return rc;

    // An asset or a text that receives items is a layout object from now on.
    KomSlug receiving;
    // A container without a slug, or whose slug already says layout object, is left as it is.
    if (document && IxSlugUtils::GetSlug(container, receiving) == 1 &&
        (receiving.komtype == kAsset || receiving.komtype == kText)) {
        const komKeyObj key(receiving.komkey, receiving.kavkey);
        // A slug with kavkey 0 names no variant of its own, so the element is looked up in the
        // document's variant: kavkey 0 in a document of variant 7 gives 7, while kavkey 3 stays 3.
        // The component key keeps the slug's own value.
        const int32_t variant = receiving.kavkey != 0 ? receiving.kavkey : document->GetVariantKavKeyValue();
        Element *element = ClientElementMgr(factory).FindElement(proKeyObj(receiving.prokey, variant), 0);
        const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
        if (element && component) {
            // Works on a copy of the row; the change is carried out by the command below, not by
            // editing the component found here.
            komData row = component->GetData();
            row.komtyps = kLayoutObject;
            row.komrakkeyi = 0;
            row.komlf1i = row.komlf2i = row.komlf3i = row.komlf4i = 0;
            {
                IModuleApp *app = m_module.GetApp();
                DlgEditComponent dialog(m_module, app ? app->GetConfig() : nullptr);
                dialog.SetMode(DlgEditComponent::ModeTypeChanged);
                dialog.SetElement(element);
                dialog.GetRow() = row;
                if (const int32_t rc = dialog.DoModal())
                    return rc;
                if (dialog.IsConfirmed())
                    row = dialog.GetRow();
            }
            // The frame holds the pasted items now: cancelled, the row goes in as prepared.
            auto *command = new (std::nothrow) CmdChangeCompType(m_module.GetApp());
            if (!command)
                return ZTErr::ALLOCERR;
            command->SetComponent(key);
            command->SetFromRow(row);
            if (const int32_t rc = IxCmdUtils::ProcessCommand(doc, command, 1))
                return rc;
            changed = 1;
        }
    }

    // The pasted items are plain items of the frame.
    if (const int32_t rc = RemoveDatabaseSlugs(members, nullptr))
        return rc;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (IxLayObjUtils::IsTextFrame(*members.GetAt(i)))
            if (const int32_t rc = ClearComponentMarks(*members.GetAt(i)))
                return rc;

    // Components whose items left with a cut are no longer placed.
    if (!document || !components)
        return 0;
    ClientComponentMgr manager(factory);
    const kavKeyObj variant = document->GetVariantKavKey();
    // One loop serves both lists; the list's address decides whether the lookup for layout
    // components or the one for text components is used.
    for (const ZTObjArr *keys : {&layoutKeys, &textKeys}) {
        for (int32_t i = 0; i < keys->GetCount(); ++i) {
            // The cast is unchecked, so both lists must hold nothing but komKeyObj.
            const komKeyObj &key = *static_cast<const komKeyObj *>(keys->GetAt(i));
            DocComponent found;
            const int32_t there = keys == &layoutKeys ? components->FindDocComponent(doc, key, found, 0)
                                                      : components->FindDocTextComponent(doc, key, found);
            // A component still found in the document was copied rather than cut, or has other
            // items left, and stays placed. One the manager does not find is passed over.
            if (there == 1 || !manager.FindComponent(key, 0))
                continue;
            if (const int32_t rc = document->SetComponentPlaced(key, variant, 0, 0, 0, -1))
                return rc;
            changed = 1;
        }
    }
    return 0;
}
