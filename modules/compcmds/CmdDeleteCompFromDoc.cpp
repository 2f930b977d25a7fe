/*
 * Takes a placed component out of the document and keeps its placement record in step. The record
 * is set to not placed first, then the items are looked up under several keys, the copy texts in
 * their stories are collected, the items are removed, and the copy texts are recorded as not
 * placed through nested commands. The document pointer doubles as state: it is cleared when
 * nothing was found or a step failed, and Do, Undo and Redo test it before they act.
 */
#include "modules/compcmds/CmdDeleteCompFromDoc.h"

#include "app/core/ModCompPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdPlaceComp.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/CopyTextAssignments.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cmd_delete_comp_from_doc {

constexpr int32_t kTextId = 6;
constexpr int32_t kNumber = 14;
// Upper bound for the walk along a thread, so that a chain of frames running in a circle still
// comes to an end.
constexpr int32_t kMostFrames = 10000;

// 1 when every frame of the story's thread is one of the items.
bool ThreadWithin(const IxUIDRef &frame, const IxUIDRefList &items) {
    IxUIDRef at;
    // The item may stand in the middle of its thread, so the walk starts at the thread's first
    // frame, or at the item itself when none is given. With a thread A, B, C and only A and B
    // among the items, C is not found and the answer is false: the story lives on in C.
    IxTextUtils::GetFirstFrame(at, frame);
    if (at.IsNull())
        at = frame;
    for (int32_t n = 0; !at.IsNull() && n < kMostFrames; ++n) {
        if (items.Find(at) < 0)
            return false;
        IxUIDRef next;
        IxTextUtils::GetNextFrame(next, at);
        // A frame named as its own successor ends the thread.
        if (next == at)
            break;
        at = next;
    }
    return true;
}

} // namespace cmd_delete_comp_from_doc

CmdDeleteCompFromDoc::CmdDeleteCompFromDoc(IModuleApp *app)
    : CompCommand(app, cmd_delete_comp_from_doc::kTextId, cmd_delete_comp_from_doc::kNumber) {}

int32_t CmdDeleteCompFromDoc::Do() {
    const int32_t rc = RemoveFromDoc();
    if (rc == 0 && m_document)
        return PostComponentsChanged();
    return rc;
}

// Needs a document; the callers check for one. The record is written under the database key, not
// under the key the items were found with.
int32_t CmdDeleteCompFromDoc::RecordPlaced(int32_t placed) {
    return m_document->SetComponentPlaced(m_databaseKey, m_document->GetVariantKavKey(), placed, m_placementFlags, 0,
                                          -1);
}

int32_t CmdDeleteCompFromDoc::RemoveFromDoc() {
    ModCompPtr components;
    if (!components || !m_document)
        return 0;
    // Not placed from here on, whether or not its items are still there; a failed removal below
    // puts a listed component back, so that the record matches the items that stay.
    const kavKeyObj own = m_document->GetVariantKavKey();
    // Must be read before the record is changed below; it decides later whether a failed removal
    // may set the record back to placed.
    const bool listed = m_document->FindInVariantFiles(m_databaseKey, &own) == 1;
    if (const int32_t rc = RecordPlaced(0)) {
        Forget();
        return rc;
    }
    const IxUIDRef target = GetTarget();
    const int32_t variant = m_document->GetVariantKavKeyValue();
    // The first key that finds something wins. For database key 120 in a document of variant 5 the
    // order is the placed key, then 120 with variant 5, then 120 with variant 0.
    const komKeyObj tries[] = {m_placedKey, komKeyObj(m_databaseKey.komkeyi, variant),
                               komKeyObj(m_databaseKey.komkeyi, 0)};
    DocComponent placed;
    bool found = false;
    for (const komKeyObj &key : tries) {
        if (components->FindDocComponent(target, key, placed, 1) == 1) {
            found = true;
            break;
        }
    }
    int32_t rc = 0;
    ZTObjArr copyTexts;
    // Collected before the removal, because the stories go with their frames and could not be read
    // afterwards.
    if (found)
        rc = CollectCopyTexts(placed.PageItems, copyTexts);
    if (found && rc == 0 && placed.PageItems.GetCount() > 0)
        rc = IxLayObjUtils::RemoveItems(placed.PageItems);
    // Fixed here because rc is overwritten by the next step: when only the copy texts fail, the
    // items are already gone and the component must not be recorded as placed again.
    const bool removed = found && rc == 0;
    if (removed)
        rc = UnplaceCopyTexts(copyTexts);
    if (rc != 0 && !removed && listed)
        ZTDiscard(RecordPlaced(1), "the removal's own error is the one to report");
    if (!found || rc != 0)
        Forget();
    return rc;
}

// Clearing the document is what turns a later Undo or Redo into a call that does nothing and
// returns 0.
void CmdDeleteCompFromDoc::Forget() {
    m_document = nullptr;
    m_placedKey.komkeyi = 0;
    m_databaseKey.komkeyi = 0;
}

int32_t CmdDeleteCompFromDoc::CollectCopyTexts(const IxUIDRefList &items, ZTObjArr &texts) {
    texts.Reset(0);
    ModCompPtr components;
    if (!components)
        return 0;
    IxUIDRefList stories;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        KomSlug slug;
        // Only text frames whose slug marks them as a copy-text box can contribute; other items
        // are passed over without error.
        if (!IxLayObjUtils::IsTextFrame(item) || IxSlugUtils::GetSlug(item, slug) != 1 ||
            slug.komtype != CompKind::CopyTextBox)
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
            return rc;
        // Several frames can share one story, so a story already seen is skipped. One that runs on
        // into a frame outside the items is skipped too, since its texts stay in the document.
        if (story.IsNull() || stories.Find(story) >= 0 || !cmd_delete_comp_from_doc::ThreadWithin(item, items))
            continue;
        if (const int32_t rc = stories.Add(story))
            return rc;
        ZTObjArr keys;
        if (const int32_t rc = components->CollectComponentKeysOfStory(story, keys))
            return rc;
        for (int32_t k = 0; k < keys.GetCount(); ++k)
            if (const int32_t rc = texts.Add(*keys.GetAt(k)))
                return rc;
    }
    return 0;
}

int32_t CmdDeleteCompFromDoc::UnplaceCopyTexts(const ZTObjArr &texts) {
    if (texts.GetCount() == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    const IxUIDRef target = GetTarget();
    std::vector<CopyTextAssignment> assigned;
    if (const int32_t rc =
            CopyTextAssignments::Select(factory, m_databaseKey.komkeyi, m_document->GetVariantKavKeyValue(),
                                        m_document->GetKavKeyValue(), assigned))
        return rc;
    // The numbers of the texts assigned to the removed component itself, used below to tell them
    // from texts that may belong to another box.
    std::vector<int32_t> own;
    for (const CopyTextAssignment &entry : assigned)
        own.push_back(entry.text);
    for (int32_t i = 0; i < texts.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(texts.GetAt(i));
        if (!key)
            continue;
        LComponent *text = components.FindComponent(*key, 0);
        // A text without a row under the collected key is looked up once more under variant 0.
        if (!text)
            text = components.FindComponent(komKeyObj(key->komkeyi, 0), 0);
        if (!text || !text->IsKindOneUnlinked())
            continue;
        // The command's own flags are the default; they are raised to 1 below only for a text that
        // another placed box still owns.
        int32_t keepGlobalRows = m_placementFlags, keepAssignments = m_copyTextFlag;
        // The removed box's own copy texts have no other owner to ask about.
        int32_t owner = 0;
        if (std::find(own.begin(), own.end(), key->komkeyi) == own.end())
            owner = CopyTextAssignments::FindCachedOwner(factory, key->komkeyi);
        // Owner 0 means that no owner was found. When box 40 is removed and one of its texts is
        // owned by box 55, box 55 is looked up, and both flags become 1 if it is placed in this
        // document.
        if (owner != 0 && owner != m_databaseKey.komkeyi) {
            LComponent *box = components.FindComponent(komKeyObj(owner, 0), 0);
            if (!box)
                box = components.FindComponent(komKeyObj(owner, m_document->GetVariantKavKeyValue()), 0);
            // Being placed is not enough: an owner placed in another document does not protect the
            // text here.
            if (box && box->GetData().komplas == CompPlacement::Placed &&
                box->GetData().komdokkeyi == m_document->GetDokKeyValue()) {
                keepGlobalRows = 1;
                keepAssignments = 1;
            }
        }
        auto *command = new (std::nothrow) CmdPlaceComp(m_document);
        if (!command)
            return ZTErr::ALLOCERR;
        // Until it is handed to RunNested the command belongs to this method, so a failed
        // AddComponent has to delete it.
        if (const int32_t rc = command->AddComponent(text->GetKey())) {
            delete command;
            return rc;
        }
        command->SetPlaced(0);
        command->SetFlags(keepGlobalRows, keepAssignments);
        if (const int32_t rc = RunNested(target, command))
            return rc;
    }
    return 0;
}

int32_t CmdDeleteCompFromDoc::Undo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(1))
        return rc;
    return PostComponentsChanged();
}

int32_t CmdDeleteCompFromDoc::Redo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(0))
        return rc;
    return PostComponentsChanged();
}
