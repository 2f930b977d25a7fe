// The copy texts of a placed copy-text box: put into the box's frames after the box is placed,
// and left out of the layout the box is stored with.
#include "modules/compcmds/CmdPutCompIntoDoc.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/CopyTextAssignments.h"

#include <new>
#include <utility>
#include <vector>

namespace cmd_put_comp_into_doc_copy_texts {

// The first new item (members included) that is a text frame, with the box name when given.
IxUIDRef FindTextFrame(const IxUIDRefList &expanded, const ZTWString &boxName) {
    // Kept as the fallback while the search goes on: with text frames "A" and "B" and the name
    // "B", the loop passes "A" and returns "B"; with the name "C" it returns "A".
    IxUIDRef first;
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &item = *expanded.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        if (first.IsNull())
            first = item;
        IxBoxNameSlug name;
        if (!boxName.IsEmpty() && IxSlugUtils::GetSlug(item, name) == 1 && name.GetName() == boxName)
            return item;
    }
    // Null only when the items hold no text frame at all; a box name that matches nothing is not
    // an error.
    return first;
}

} // namespace cmd_put_comp_into_doc_copy_texts

// Each assignment is resolved to a component, then to a frame, and placed by its own nested
// command. An assignment that cannot be resolved is skipped, while a failing command ends the loop
// and its code is returned, so later assignments are not tried.
int32_t CmdPutCompIntoDoc::PlaceCopyTexts(const komData &row, const IxUIDRefList &created) {
    using namespace cmd_put_comp_into_doc_copy_texts;
    if (row.komtyps != CompKind::CopyTextBox || !m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    const int32_t variant = m_document->GetVariantKavKeyValue();
    std::vector<CopyTextAssignment> assigned;
    if (const int32_t rc =
            CopyTextAssignments::Select(factory, row.komkeyi, variant, m_document->GetKavKeyValue(), assigned))
        return rc;
    if (assigned.empty())
        return 0;
    // Expanded once for all assignments, so that frames inside groups are found too.
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(created, expanded, 0);
    ClientComponentMgr components(factory);
    const kavKeyObj fileVariant = m_document->GetVariantKavKey();
    const IxUIDRef target = GetTarget();
    for (const CopyTextAssignment &entry : assigned) {
        // The row of the document's own variant wins; the row under variant 0 is asked for only
        // when that one is missing.
        LComponent *text = components.FindComponent(komKeyObj(entry.text, variant), 0);
        if (!text)
            text = components.FindComponent(komKeyObj(entry.text, 0), 0);
        if (!text || !text->IsKindOneUnlinked())
            continue;
        // A copy text the variant file holds already stands elsewhere in the document.
        if (m_document->FindInVariantFiles(text->GetKey(), &fileVariant) == 1)
            continue;
        // Frames already used are not remembered: two assignments without a box name both get the
        // first text frame.
        const IxUIDRef frame = FindTextFrame(expanded, entry.boxName);
        if (frame.IsNull())
            continue;
        if (const int32_t rc = PlaceTextComponent(target, text->GetKey(), frame))
            return rc;
    }
    return 0;
}

int32_t CmdPutCompIntoDoc::PlaceTextComponent(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame) {
    auto *command = new (std::nothrow) CmdPutTextCompIntoDoc(GetApp(), m_creationMode);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(m_document);
    command->SetComponent(key);
    command->SetFrame(frame);
    command->SetTextPosition(-1);
    command->SetUpdateFields(0);
    command->SetUpdateOrder(0);
    command->SetUpdateTables(0);
    // Still null when SetConfiguration was never called on this command.
    command->SetConfiguration(m_config);
    command->SetCopyTextBoxOptions(m_copyTextBoxLocal, m_copyTextBoxAllVariants, m_placeCopyTextBoxAllVariants);
    return RunNested(target, command);
}

// Works on the layout object alone, so the frames in the document keep their texts. After an error
// the stories already handled stay stripped; WriteBack then returns before serialising.
int32_t CmdPutCompIntoDoc::StripCopyTexts(IxLayObj &layout) {
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(s, story))
            return rc;
        std::vector<std::pair<int32_t, int32_t>> ranges;
        for (int32_t position = 0; position < story.GetLength();) {
            KomMark mark;
            int32_t start = 0, length = 0;
            if (story.FindNextMark(position, start, length, mark) == 0 || length <= 0)
                break;
            // A mark without a component key keeps its text. A range starting before the search
            // position is left out, as it could overlap one already collected and the deletions
            // would then hit wrong text.
            if (mark.komkey != 0 && start >= position)
                ranges.emplace_back(start, length);
            // A range at 4 of length 6 continues the search at 10. If the end does not lie past
            // the position, one step forward keeps the loop from hanging.
            position = start + length > position ? start + length : position + 1;
        }
        const bool changed = !ranges.empty();
        // From the end, so that the ranges found before stay where they are.
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
            // With ranges (4, 6) and (15, 5), deleting at 15 first leaves 4 valid; the other way
            // round the second range would have moved to 9.
            if (const int32_t rc = story.Delete(it->first, it->second))
                return rc;
        }
        // The deletions were made in the local story and reach the layout only through SetStory.
        if (changed) {
            if (const int32_t rc = layout.SetStory(s, story))
                return rc;
        }
    }
    return 0;
}
