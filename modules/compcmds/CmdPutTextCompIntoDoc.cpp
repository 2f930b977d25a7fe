/*
 * Puts a text component's stored text into a frame of the document and records in the database
 * that it now stands there. Do runs PutIntoDoc, which settles the copy-text box of the frame's
 * thread, from the frames' slugs or through MakeCopyTextBox, then inserts the marked text and
 * afterwards writes position, assignment and placement. Undo and Redo here touch just the records,
 * using what the run left in m_variantCopies, m_assignedBefore and m_oldPlacement, so they depend
 * on an earlier Do. Result codes are 0 for success, and PutIntoDoc stops at the first other one;
 * it also gives 0 when there is nothing to insert.
 */
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"

#include "app/core/ModBoxNamePtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModTablePtr.h"
#include "app/core/StoryMarkEdits.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdUpdateCompsOrder.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/PlacedFieldsUpdate.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace cmd_put_text_comp_into_doc {

// "Text can only be added to an empty box."
constexpr int32_t kFrameNotEmpty = 0x10000A;
// The assignment of a text component to its copy-text box.
constexpr int16_t kTextAssignment = 180;
// "Copy text box"; a component name has at most 80 characters.
constexpr int32_t kCopyTextBoxText = 0x60057;
constexpr int32_t kLongestName = 80;
// The document's change kind that has it compressed.
constexpr int32_t kCompressionChange = 7;
// A thread longer than this is taken for a broken one.
constexpr int32_t kMostFrames = 10000;

// The frames of the thread the frame belongs to, from its first one.
int32_t ThreadFrames(const IxUIDRef &frame, IxUIDRefList &frames) {
    frames.SetSize(0);
    IxUIDRef at;
    IxTextUtils::GetFirstFrame(at, frame);
    // A frame for which no first frame is reported starts its own list, so the result holds at
    // least the frame itself unless that is null too.
    if (at.IsNull())
        at = frame;
    while (!at.IsNull() && frames.GetCount() < kMostFrames) {
        // A frame met twice means the thread runs in a circle; the walk ends there and the list
        // stays free of duplicates.
        if (frames.Find(at) >= 0)
            break;
        if (const int32_t rc = frames.Add(at))
            return rc;
        IxUIDRef next;
        IxTextUtils::GetNextFrame(next, at);
        at = next;
    }
    return 0;
}

// Every component mark of the story taken off.
int32_t ClearComponentMarks(IxStory &story) {
    // Walks from mark to mark instead of character by character. A mark whose key is 0 is already
    // empty and is passed over without a write.
    for (int32_t position = 0; position < story.GetLength();) {
        KomMark found;
        int32_t start = 0, count = 0;
        if (story.FindNextMark(position, start, count, found) == 0 || count <= 0)
            break;
        if (found.komkey != 0) {
            KomMark empty;
            if (const int32_t rc = story.SetMark(start, count, empty))
                return rc;
        }
        // Goes on behind the run just handled: a run at 5 with 3 characters continues at 8. The
        // other branch moves on by one when the run ends at or before the current position, so the
        // loop cannot stand still.
        position = start + count > position ? start + count : position + 1;
    }
    return 0;
}

// "Copy text box", with "_1", "_2" ... when the element has a component of that name; at most
// 80 characters.
ZTWString UniqueBoxName(DataModelFactory *factory, const Element &element) {
    ZTWString base = GetTextById(kCopyTextBoxText);
    if (base.IsEmpty())
        base = ZTWString(u"Copy text box");
    ZTObjArr keys;
    std::vector<ZTWString> names;
    // When the component list cannot be loaded, no name counts as taken and the plain base name is
    // used; naming does not fail the command.
    if (element.LoadComponents(keys) == 0) {
        ClientComponentMgr components(factory);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i)))
                if (const LComponent *found = components.FindComponent(*key, 0))
                    names.push_back(found->GetName());
    }
    // An exact comparison over all names, so a name that differs in case alone is taken or free as
    // the string's own == decides.
    const auto Taken = [&](const ZTWString &name) {
        for (const ZTWString &other : names)
            if (other == name)
                return true;
        return false;
    };
    const auto Cut = [](const ZTWString &name) {
        return name.GetLength() > kLongestName ? name.Mid(0, kLongestName) : name;
    };
    ZTWString name = Cut(base);
    for (int32_t n = 1; Taken(name) && n < kMostFrames; ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%d", static_cast<int>(n));
        const ZTWString tail = ZTStringToWide(ZTString(suffix), 0);
        // The base is shortened to make room for the suffix, not the finished name, or a long base
        // would lose the number that makes it unique. With an 80-character base and "_12" the room
        // is 77, and 77 + 3 gives 80 again.
        const int32_t room = kLongestName - tail.GetLength();
        name = (base.GetLength() > room ? base.Mid(0, room) : base);
        name += tail;
    }
    return name;
}

} // namespace cmd_put_text_comp_into_doc

CmdPutTextCompIntoDoc::CmdPutTextCompIntoDoc(IModuleApp *app, int32_t creationMode)
    : PutComponentCommand(app, 0), m_creationMode(creationMode) {}

// The palettes are told after a run that returned 0, even one that found nothing to insert; a
// failed run returns its code without the notice.
int32_t CmdPutTextCompIntoDoc::Do() {
    if (const int32_t rc = PutIntoDoc())
        return rc;
    if (!m_document)
        return 0;
    return PostComponentsChanged();
}

int32_t CmdPutTextCompIntoDoc::Undo() {
    if (!m_document)
        return 0;
    // The other variants' rows go back to where they were.
    ClientComponentMgr components(GetFactory());
    // A row that stood in another document returns there, one that stood in none is detached and
    // gets its old state back. A row from document 12 gets SetDocument(12, -1); one that had no
    // document and state 2 gets SetDocument(0, 2).
    for (const VariantCopy &copy : m_variantCopies)
        if (LComponent *row = components.FindComponent(copy.component, 0))
            ZTDiscard(copy.documentBefore != 0 ? row->SetDocument(copy.documentBefore, -1)
                                               : row->SetDocument(0, copy.stateBefore),
                      "the row only records where it stands");
    // An assignment the box had before this command is the database's, not this command's.
    // The other variants' rows changed above whatever this record gives: the palettes hear of it.
    ZTDiscard(m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 0, 0, m_assignedBefore,
                                             m_oldPlacement),
              "the page items are already gone; a failed record is not the host's business");
    return PostComponentsChanged();
}

int32_t CmdPutTextCompIntoDoc::Redo() {
    if (!m_document)
        return 0;
    ClientComponentMgr components(GetFactory());
    // The list is kept through Undo, so undo and redo can alternate with the remembered documents
    // and states unchanged.
    for (const VariantCopy &copy : m_variantCopies)
        if (LComponent *row = components.FindComponent(copy.component, 0))
            ZTDiscard(row->SetDocument(m_document->GetDokKeyValue(), -1), "the row only records where it stands");
    // The main record decides whether the palettes are told; when it fails, Redo still returns 0
    // and sends no notice.
    if (m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 1, 0, 0, -1) == 0)
        return PostComponentsChanged();
    return 0;
}

// Gives the thread one common component slug, taken from the first frame that carries one, and
// returns its key in box and the first box name found. With no slug in the thread, box is 0 and no
// frame is changed.
int32_t CmdPutTextCompIntoDoc::AgreeFrameSlugs(const IxUIDRef &story, int32_t &box, ZTWString &boxName) {
    (void)story;
    box = 0;
    boxName = ZTWString();
    IxUIDRefList frames;
    if (const int32_t rc = cmd_put_text_comp_into_doc::ThreadFrames(m_frame, frames))
        return rc;
    KomSlug reference;
    bool haveReference = false;
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const IxUIDRef &frame = *frames.GetAt(i);
        KomSlug slug;
        const bool carries = IxSlugUtils::GetSlug(frame, slug) == 1 && slug.komkey != 0;
        if (!haveReference) {
            // Takes two passes. For frames with slugs none, A, B, none, this pass picks A at the
            // second frame and overwrites the third and fourth; the pass below then gives A to the
            // first and stops at the second.
            if (carries) {
                reference = slug;
                haveReference = true;
            }
        } else if (!carries || slug.komkey != reference.komkey || slug.kavkey != reference.kavkey) {
            // A slug of the same component but another project variant counts as different, so the
            // thread never mixes variants after this pass.
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(frame, reference))
                return rc;
        }
        if (boxName.IsEmpty()) {
            IxBoxNameSlug name;
            if (IxSlugUtils::GetSlug(frame, name) == 1)
                boxName = name.GetName();
        }
    }
    // Frames before the first one with a slug belong to the same box.
    if (haveReference) {
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            KomSlug slug;
            if (IxSlugUtils::GetSlug(*frames.GetAt(i), slug) == 1 && slug.komkey == reference.komkey)
                break;
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*frames.GetAt(i), reference))
                return rc;
        }
        box = reference.komkey;
    }
    return 0;
}

// The order matters: box first, because an ordinary frame must be refused before its text changes;
// then the text; then position and assignment, which need the text in place. The leading returns
// of 0 cover a missing document, component or story.
int32_t CmdPutTextCompIntoDoc::PutIntoDoc() {
    using namespace cmd_put_text_comp_into_doc;
    // Reset before the first return, so after a run that inserted nothing the start reads -1 and
    // not the position of an earlier run.
    m_insertedStart = -1;
    m_insertedLength = 0;
    const IxUIDRef target = GetTarget();
    const QuietWhileUnattended quiet(GetLayObjErrHandler(target));
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    LComponent *text = components.FindComponent(m_component, 0);
    if (!text)
        return 0;
    const int32_t variant = m_document->GetVariantKavKeyValue();

    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(m_frame, story, start, end, length))
        return rc;
    if (story.IsNull())
        return 0;
    {
        // The box-name module names the story's frames before their first box name is read.
        ModBoxNamePtr names;
        IxUIDRefList frames;
        if (const int32_t rc = ThreadFrames(m_frame, frames))
            return rc;
        if (names) {
            if (const int32_t rc = names->MakeUniqueBoxNames(frames))
                return rc;
        }
    }
    int32_t boxKey = 0;
    ZTWString boxName;
    if (const int32_t rc = AgreeFrameSlugs(story, boxKey, boxName))
        return rc;
    LComponent *box = nullptr;
    std::unique_ptr<KomSlug> spare;
    if (boxKey != 0) {
        // The row of the document's variant goes before the global one with variant 0. A slug
        // whose component has neither row leaves box null, and the frame is then treated like one
        // without a box.
        box = components.FindComponent(komKeyObj(boxKey, variant), 0);
        if (!box)
            box = components.FindComponent(komKeyObj(boxKey, 0), 0);
    }
    if (!box) {
        // A frame that is no copy-text box takes a copy text only while it is empty.
        if (IxTextUtils::GetStoryLength(m_frame, story) > 0)
            return kFrameNotEmpty;
        IxUIDRefList frames;
        if (const int32_t rc = ThreadFrames(m_frame, frames))
            return rc;
        // Success does not promise a box: without an element to own it, box stays null. The text
        // is still inserted then, but no position and no assignment are recorded.
        if (const int32_t rc = MakeCopyTextBox(frames, box))
            return rc;
        // In an element document the frame is the text component's own: it gets the text's slug
        // once the text stands in it, and the text is held by the document from here on.
        if (box && m_document->IsElementDocument()) {
            const komData &own = text->GetData();
            // Built now and written near the end, because MakeCopyTextBox has just put the box's
            // slug on the same frames and the steps in between should still find that one.
            spare = std::make_unique<KomSlug>(own.komkeyi, own.komprokeyi, own.komkavkeyi, own.komkypkeyi,
                                              static_cast<int16_t>(CompKind::Text), own.komvnrs);
            // Read before SetComponentPlaced below marks the component as placed; Undo hands this
            // value back as the old placement.
            m_oldPlacement = own.komplas;
            if (const int32_t rc =
                    m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 1, 0, 0, -1))
                return rc;
        }
        if (box && boxName.IsEmpty()) {
            IxBoxNameSlug name;
            if (IxSlugUtils::GetSlug(m_frame, name) == 1)
                boxName = name.GetName();
        }
    }

    IxLayObj layout(m_layout ? m_layout->GetLibType() : 1);
    if (m_layout) {
        // A layout handed in by the caller replaces the stored one; the component's blob is loaded
        // only when there is none.
        layout = *m_layout;
    } else {
        if (!layout.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = text->LoadLayoutBlob(*layout.GetData()))
            return rc;
    }
    if (layout.GetStoryCount() == 0)
        return 0;
    IxStory content(layout.GetLibType());
    // Only the first story of the layout is inserted. A layout without stories, or with an empty
    // first one, ends the run with 0 and m_insertedStart still at -1.
    if (const int32_t rc = layout.GetStory(0, content))
        return rc;
    if (content.IsEmpty() || content.GetLength() == 0)
        return 0;

    // A copy, not a reference: the steps below write to the component's row, while the mark and
    // the later checks keep using the values from before.
    const komData row = text->GetData();
    KomMark mark(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komvnrs);
    const int32_t storyLength = IxTextUtils::GetStoryLength(m_frame, story);
    // A negative position or one past the end means append. In a story of 120 characters, -1 and
    // 200 both give 120, while 40 stays 40.
    const int32_t position = m_textPosition < 0 || m_textPosition > storyLength ? storyLength : m_textPosition;
    // The text carries this component's mark and no other.
    if (const int32_t rc = ClearComponentMarks(content))
        return rc;
    // Set after the old marks are cleared, over the whole content, so that the inserted text forms
    // one run for this component.
    if (const int32_t rc = content.SetMark(0, content.GetLength(), mark))
        return rc;

    int32_t inserted = 0, at = position;
    {
        IxLayObjErrHandler *errors = GetLayObjErrHandler(target);
        ZTWString savedContext;
        if (errors)
            savedContext = errors->GetContextText();
        const int32_t rc = InsertStoryKeepingMarks(story, position, content, nullptr, &inserted, &at);
        if (errors)
            errors->SetContextText(savedContext);
        if (rc)
            return rc;
    }
    m_insertedStart = position;
    m_insertedLength = inserted;
    if (m_updateTables) {
        // The range is given as start and end, not as start and length: 25 characters inserted at
        // 40 are passed as 40 and 65.
        if (const int32_t rc = UpdateTables(target, story, position, position + inserted))
            return rc;
    }
    if (m_resolveOverflow) {
        if (const int32_t rc = ResolveTextOverflow(target))
            return rc;
    }

    if (box) {
        // Measured after the table and overflow steps, so that the stored position and size
        // describe the text as those steps leave it.
        if (const int32_t rc = RecordTextPosition(*text, *box, story, position, inserted))
            return rc;
    }
    if (const int32_t rc = CmdPutCompIntoDoc::RemoveOversetMarks(target, story))
        return rc;
    if (m_updateOrder) {
        if (const int32_t rc = UpdateCompOrder(target))
            return rc;
    }
    if (m_updateFields) {
        if (const int32_t rc = PlacedFieldsUpdate::Run(target, m_document, IxUIDRefList(m_frame)))
            return rc;
    }
    if (spare) {
        // From here on the frame carries the text component's slug instead of the box's. Anything
        // that looks for the box through the slug has to run before this line.
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(m_frame, *spare))
            return rc;
    }

    if (box) {
        ZTObjArr before;
        // Asked before SetComponentAssignment, which would otherwise make the answer yes in any
        // case. The result tells Undo whether the assignment was there already and has to stay.
        if (const int32_t rc = components.SelectAssignedComponents(
                ComponentAssignmentSelector(factory, box->GetKey().komkeyi, 0, kTextAssignment, row.komkeyi), before))
            return rc;
        m_assignedBefore = before.GetCount() > 0 ? 1 : 0;
        if (const int32_t rc = box->SetComponentAssignment(m_component, boxName))
            return rc;
    }
    if (const int32_t rc = m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 1, 0, 0, -1))
        return rc;
    // A text placed into a frame is a copy text.
    text->SetKindOneLink2(0);
    text->SetKindOneUnlinked(1);
    m_variantCopies.clear();
    // Other variants matter only when the text or its box belongs to one project variant; if both
    // are global, their one row already serves them all.
    const bool local = row.komkavkeyi != 0 || (box && box->GetData().komkavkeyi != 0);
    if ((m_allVariants || m_copyTextBoxAllVariants) && local && m_document->IsVariantFileDocument()) {
        // Without a box object the key read from the frames' slug is passed on, which is 0 when
        // the frames had none.
        if (const int32_t rc = RecordInOtherVariants(*text, box ? box->GetKey().komkeyi : boxKey, boxName))
            return rc;
    }
    return 0;
}

// Goes through the document's variants and, for each, through the variants sharing its file. The
// matching row of the text is assigned to the box and, with m_allVariants, also moved into this
// document. Variants without a fitting row or without the rights are skipped, not reported.
int32_t CmdPutTextCompIntoDoc::RecordInOtherVariants(const LComponent &text, int32_t boxNumber,
                                                     const ZTWString &boxName) {
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    const int32_t number = text.GetKey().komkeyi;
    ZTObjArr rows, variants;
    if (const int32_t rc = components.GetComponentVariants(number, rows))
        return rc;
    if (const int32_t rc = m_document->GetKavKeys(variants))
        return rc;
    ZTDataSetKeyComparator byKey;
    ComponentRightsMgr rights(factory);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *documentVariant = dynamic_cast<const kavKeyObj *>(variants.GetAt(i));
        if (!documentVariant)
            continue;
        ZTObjArr held;
        if (const int32_t rc = m_document->GetSharedKavKeysFor(*documentVariant, held))
            return rc;
        std::vector<int32_t> fileVariants;
        for (int32_t j = 0; j < held.GetCount(); ++j)
            if (const auto *key = dynamic_cast<const kavKeyObj *>(held.GetAt(j)))
                fileVariants.push_back(key->kavkeyi);
        std::sort(fileVariants.begin(), fileVariants.end());
        dokKeyObj documentOfVariant =
            m_document->GetVariantFileDokKey(m_document->FindVariantFileKey(*documentVariant));
        // A variant with no file document of its own has its rights checked against the document
        // itself.
        if (documentOfVariant.dokkeyi == 0)
            documentOfVariant = m_document->GetDokKey();
        for (const int32_t variant : fileVariants) {
            LComponent *copy = components.FindComponent(komKeyObj(number, variant), 0);
            if (!copy)
                copy = components.FindComponent(komKeyObj(number, 0), 0);
            // Both lookups, by variant and then global, may give a row; it must also be among the
            // component's own variant rows to be used.
            if (!copy || rows.FindWith(copy->GetKey(), &byKey) < 0)
                continue;
            // Held already for this box: nothing to record.
            if (m_document->FindInVariantFiles(copy->GetKey(), documentVariant) == 1) {
                // A row held already but assigned to another box falls through and is assigned to
                // this one. With box 31, an assignment to 31 or none at all skips the row, one to
                // 28 does not.
                const ComponentAssignment *assignment = components.FindComponentAssignment(copy->GetKey(), 0);
                if (!assignment || assignment->GetData().tczcobkeyi == boxNumber)
                    continue;
            }
            if (rights.MayRecordCopyText(documentOfVariant, nullptr) != 1 ||
                rights.MayRecordCopyTextInVariant(documentOfVariant, nullptr) != 1)
                continue;
            // The global box is looked for first here, the reverse of the order used for the text
            // row above.
            LComponent *box = components.FindComponent(komKeyObj(boxNumber, 0), 0);
            if (!box)
                box = components.FindComponent(komKeyObj(boxNumber, variant), 0);
            if (box) {
                if (const int32_t rc = box->SetComponentAssignment(copy->GetKey(), boxName))
                    return rc;
            }
            if (m_allVariants && copy->GetData().komdokkeyi != m_document->GetDokKeyValue()) {
                // Old document and state are saved before SetDocument replaces them. A row that is
                // in this document already is not listed, so Undo leaves it where it is.
                m_variantCopies.push_back({copy->GetKey(), copy->GetData().komdokkeyi, copy->GetPlacementState()});
                if (const int32_t rc = copy->SetDocument(m_document->GetDokKeyValue(), -1))
                    return rc;
            }
        }
    }
    return 0;
}

// Stores the frames as a new copy-text box component of the document's first element, puts its
// slug on the frames and returns the row to work with. Returns 0 with a null box when there is no
// such element or no frame.
int32_t CmdPutTextCompIntoDoc::MakeCopyTextBox(const IxUIDRefList &frames, LComponent *&box) {
    using namespace cmd_put_text_comp_into_doc;
    box = nullptr;
    DataModelFactory *factory = GetFactory();
    ClientElementMgr elements(factory);
    // The document's first element: an element document's own, else the first of its document.
    proKeyObj firstElement;
    if (const int32_t rc = m_document->GetFirstElementKey(firstElement))
        return rc;
    Element *element = firstElement.prokeyi != 0 ? elements.FindElement(firstElement, 0) : nullptr;
    if (!element || frames.GetCount() == 0)
        return 0;
    // Stored page numbers start at 1, the page of the item at 0: an item on page index 4 gives 5.
    const int32_t pageNumber = IxDocUtils::GetPageOfItem(*frames.GetAt(0)) + 1;

    ZTWConfig *central = nullptr;
    int32_t saveStyles = 0, highResolution = 0;
    // The section is optional; without it, styles are not saved and the thumbnail is drawn in low
    // resolution.
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Components", 0);
        central->GetBool("SaveStyleDefinitions", saveStyles, 0);
        central->GetBool("CreateHighResComponentThumb", highResolution, 0);
    }
    // The box is stored with its frames and without any text.
    IxLayObj layout(1);
    if (const int32_t rc = IxLayObjUtils::GetLayObj(frames, layout, pageNumber, saveStyles, nullptr, nullptr))
        return rc;
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory empty(layout.GetLibType());
        if (const int32_t rc = layout.SetStory(i, empty))
            return rc;
    }
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    ZTBinary bytes;
    // The bytes are written after the stories were emptied, and the row's checksum below is taken
    // from the same object. A change to the layout in between would make the two disagree.
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*data, bytes))
        return rc;
    ZTKeyArr images;
    if (const int32_t rc = layout.CollectSlugIds(images))
        return rc;
    // Every new row gets the frames' picture; a host that draws no snapshot leaves them without.
    ZTBinary thumbnailBytes;
    {
        ZTBitMapRef thumbnail;
        const bool drawn =
            IxSnapShotUtils::SnapshotItems(frames, thumbnail, highResolution) == 0 && thumbnail.GetBitMap();
        const int32_t rc = drawn ? WriteObjectToBlob(*thumbnail.GetBitMap(), thumbnailBytes) : 0;
        // The bitmap is released before the write's result is checked, so an error leaves by the
        // same path without holding on to it.
        if (drawn) {
            thumbnail.Release();
            thumbnail.Detach();
        }
        if (rc)
            return rc;
    }

    // Global when the rights say so and the local option is off; else local in the element's
    // project variant, or in every one of the document's.
    const proKeyObj elementKey = element->GetKey();
    // Only a document with a variant file asks the rights; an element document's box is local.
    int32_t globalFlag = 0;
    if (m_document->IsVariantFileDocument()) {
        if (const int32_t rc =
                ComponentRightsMgr(factory).GetCopyTextBoxGlobalFlag(m_document->GetDokKey(), globalFlag))
            return rc;
    }
    // A document without a variant file keeps globalFlag at 0 and so never gets a global box.
    // Otherwise a set flag gives one row for variant 0, unless the local option overrules it.
    const bool global = globalFlag != 0 && !m_copyTextBoxLocal;
    ZTObjArr variants;
    if (global) {
        if (const int32_t rc = variants.Add(kavKeyObj(0)))
            return rc;
    } else if (m_copyTextBoxAllVariants) {
        if (const int32_t rc = m_document->GetKavKeys(variants))
            return rc;
    }
    // Serves both the plain local case and a document that lists no variants: the box then gets
    // one row, in the element's own project variant.
    if (variants.GetCount() == 0) {
        if (const int32_t rc = variants.Add(kavKeyObj(elementKey.prokavkeyi)))
            return rc;
    }
    komData row;
    // The creation defaults remembered for the text component's kind: its template, category and
    // channel; the box is never a print-only one.
    if (LComponent *text = m_config ? ClientComponentMgr(factory).FindComponent(m_component, 0) : nullptr) {
        CompPropertySetting remembered(m_creationMode);
        if (remembered.LoadForComponent(*m_config, text->GetData())) {
            // -1 is remembered for "none"; a row never names key -1.
            row.komkypkeyi = remembered.docTemplate > 0 ? remembered.docTemplate : 0;
            row.komrakkeyi = remembered.category > 0 ? remembered.category : 0;
            // Channel 1 and 2 both become 1, any other remembered value 0.
            row.komifls = static_cast<int16_t>(remembered.channel == 1 || remembered.channel == 2 ? 1 : 0);
            row.kompfls = 0;
        }
    }
    row.komprokeyi = elementKey.prokeyi;
    row.komkavkeyi = global ? 0 : elementKey.prokavkeyi;
    row.komtyps = static_cast<int16_t>(CompKind::CopyTextBox);
    row.komvnrs = 1;
    row.kombezc = UniqueBoxName(factory, *element);
    row.komchki = static_cast<int32_t>(data->GetChecksum());
    row.komplas = static_cast<int16_t>(m_placeCopyTextBoxAllVariants ? CompPlacement::Placed : 0);
    ClientComponentMgr components(factory);
    ZTObjArr made;
    // An empty thumbnail is passed as null, so a missing picture does not count as a failure.
    if (const int32_t rc = components.CreateComponent(
            row, variants, bytes, made, 0, thumbnailBytes.IsEmpty() ? nullptr : &thumbnailBytes, nullptr, &images))
        return rc;

    ZTRealPoint origin;
    layout.GetOrigin(origin);
    int32_t elementPage = 0;
    m_document->GetElementPageIndex(element, elementPage);
    const kavKeyObj fileVariant = m_document->GetVariantKavKey();
    for (int32_t i = 0; i < made.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(made.GetAt(i));
        LComponent *created = key ? components.FindComponent(*key, 0) : nullptr;
        if (!created)
            continue;
        // The page is stored relative to the element: page number 5 with an element page of 3
        // gives 2. Without an answer from GetElementPageIndex, elementPage stays 0.
        if (const int32_t rc = created->SetPosition(origin.x, origin.y, static_cast<int16_t>(pageNumber - elementPage)))
            return rc;
        const komData &stored = created->GetData();
        KomSlug slug(stored.komkeyi, stored.komprokeyi, stored.komkavkeyi, stored.komkypkeyi, stored.komtyps,
                     stored.komvnrs);
        if (const int32_t rc = IxSlugUtils::SetSlugOnList(frames, slug))
            return rc;
        m_oldPlacement = stored.komplas;
        if (const int32_t rc = m_document->SetComponentPlaced(created->GetKey(), fileVariant, 1, 0, 0, -1))
            return rc;
        // The first row made is the fallback, a row of the file's variant replaces it. For rows in
        // variants 4, 7 and 9 and file variant 7, box is 4 first, then 7, and 9 does not change
        // it.
        if (!box || stored.komkavkeyi == fileVariant.kavkeyi)
            box = created;
    }
    // A new local box marks the document for compression, where the central configuration has it
    // on and the variant file's status lets the user edit its components.
    if (const auto *first = made.GetCount() > 0 ? dynamic_cast<const komKeyObj *>(made.GetAt(0)) : nullptr) {
        // The first row is enough to tell: a global box is made as a single row with variant 0,
        // and local ones carry a variant key.
        if (first->komkavkeyi != 0 && CentralConfig(factory).GetCompressionEnabled() &&
            DocumentRightsMgr(factory).StatusAllowsComponentEdit(m_document->GetDvfKey()))
            m_document->SetMarked(kCompressionChange, 1);
    }
    return 0;
}

// Stores where the inserted text stands, relative to its page and to the element owning the box,
// and how large it is. When that element is found in neither variant of the document, nothing is
// stored and the result is 0.
int32_t CmdPutTextCompIntoDoc::RecordTextPosition(LComponent &text, const LComponent &box, const IxUIDRef &story,
                                                  int32_t start, int32_t length) {
    ClientElementMgr elements(GetFactory());
    const int32_t element = box.GetData().komprokeyi;
    Element *owner = elements.FindElement(proKeyObj(element, m_document->GetKavKeyValue()), 0);
    if (!owner)
        owner = elements.FindElement(proKeyObj(element, m_document->GetVariantKavKeyValue()), 0);
    if (!owner)
        return 0;
    ZTRealRect bounds;
    if (const int32_t rc = IxTextUtils::GetTextBounds(story, start, length, bounds))
        return rc;
    const ZTRealPoint corner(bounds.left, bounds.top);
    IxLayObjInfo place;
    if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(GetTarget(), corner, place))
        return rc;
    ZTRealPoint origin;
    if (const int32_t rc = IxLayObjUtils::GetOrigin(place.GetPage(), origin))
        return rc;
    // The answer is the page itself, not a result code.
    int32_t elementPage = 0;
    m_document->GetElementPageIndex(owner, elementPage);
    // Coordinates count from the page's origin: a corner at (100, 250) with the origin at (0, 50)
    // is stored as (100, 200). The page is counted from the element's page, as for the box itself.
    if (const int32_t rc = text.SetPosition(corner.x - origin.x, corner.y - origin.y,
                                            static_cast<int16_t>(place.GetPageNum() - elementPage)))
        return rc;
    return text.SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

int32_t CmdPutTextCompIntoDoc::UpdateCompOrder(const IxUIDRef &target) {
    auto *command = new (std::nothrow) CmdUpdateCompsOrder(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(m_document);
    if (const int32_t rc = command->AddBox(m_frame)) {
        // Until RunNested receives the command it belongs to this method, so this early return has
        // to delete it.
        delete command;
        return rc;
    }
    return RunNested(target, command);
}

// Table handling is optional: without the table module the step counts as done and the insertion
// goes on.
int32_t CmdPutTextCompIntoDoc::UpdateTables(const IxUIDRef &target, const IxUIDRef &story, int32_t start, int32_t end) {
    ModTablePtr tables;
    if (!m_document || !tables)
        return 0;
    return tables->PutComponentTables(target, m_frame, story, start, end);
}

int32_t CmdPutTextCompIntoDoc::ResolveTextOverflow(const IxUIDRef &target) {
    ModCompPtr components;
    if (!m_document || !components)
        return 0;
    IxUIDRef first;
    IxTextUtils::GetFirstFrame(first, m_frame);
    // The module gets the first frame of the thread, because the text may have been put in through
    // a later one; a frame without a reported first one stands for itself.
    return components->ResolveTextOverflow(target, first.IsNull() ? m_frame : first, nullptr);
}
