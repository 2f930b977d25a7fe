/*
 * Brings the copy texts shown in a story up to date with their stored components.
 * RefreshCopyTextStory first collects all marks, lets Plan choose one action for each, and then
 * edits the story step by step. ManagerCopyTextSource answers Plan's lookups from the component
 * and element managers and later reads the stored text for the steps that replace. Plan itself
 * sees only keys and versions; the index in each step leads back to the range in the story.
 */
#include "modules/compcmds/CopyTextRefresh.h"

#include "base/core/container/ZTObjArr.h"
#include "host/values/records/KomMark.h"
#include "app/core/StoryMarkEdits.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/HostCopyTextStory.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>

namespace copy_text_refresh {

constexpr int16_t kHiddenBit = 1;

// Both parts count: component 8 in variant 0 and component 8 in variant 3 are two different copy
// texts.
bool SameKey(const komKeyObj &a, const komKeyObj &b) {
    return a.komkeyi == b.komkeyi && a.komkavkeyi == b.komkavkeyi;
}

bool Listed(const std::vector<komKeyObj> &keys, const komKeyObj &key) {
    return std::any_of(keys.begin(), keys.end(), [&](const komKeyObj &k) { return SameKey(k, key); });
}

// Every component mark of a story value emptied: the text goes in under the mark it is given.
int32_t StripComponentMarks(IxStory &text) {
    for (int32_t position = 0; position < text.GetLength();) {
        KomMark mark;
        int32_t start = 0, length = 0;
        if (text.FindNextMark(position, start, length, mark) != 1 || length <= 0)
            break;
        KomMark empty;
        if (const int32_t rc = text.SetMark(start, length, empty))
            return rc;
        // This search reports a length, not an end: start 5 and length 4 continue at 9. A mark
        // reported as ending at or before the position would stall the loop, so the step is then
        // one character.
        position = start + length > position ? start + length : position + 1;
    }
    return 0;
}

// The part of a mark that Plan does not need. Each entry has the same index as its key in the
// marks list, so the two lists must be filled together.
struct FoundMark {
    int32_t start = 0, end = 0, element = 0;
};

} // namespace copy_text_refresh

// Describes a row that exists, so found is 1 even when the copy text may not be shown; Plan then
// clears the mark instead of treating the copy text as lost.
CopyTextFound ManagerCopyTextSource::Describe(const komData &row, int32_t documentVariant, int32_t asCopy) const {
    CopyTextFound out;
    out.found = 1;
    out.asCopy = asCopy;
    out.version = row.komvnrs;
    out.key = komKeyObj(row.komkeyi, row.komkavkeyi);
    out.element = row.komprokeyi;
    // The element is looked up in the document's variant, not the row's. One that is missing there
    // makes the copy text invalid, just like a deleted one.
    const Element *element = ClientElementMgr(m_factory).FindElement(proKeyObj(row.komprokeyi, documentVariant), 0);
    out.valid = row.kompfls == 0 && row.kombfls == 0 && (row.komspes & copy_text_refresh::kHiddenBit) == 0 && element &&
                        element->GetData().prodels == 0
                    ? 1
                    : 0;
    return out;
}

CopyTextFound ManagerCopyTextSource::Find(const komKeyObj &mark, int32_t documentVariant) {
    ClientComponentMgr components(m_factory);
    // The mark's own variant plays no part here: in a document of variant 5, a mark 40/7 is
    // resolved to 40/5 if that exists, else to 40/0.
    for (const int32_t variant : {documentVariant, 0}) {
        if (const LComponent *found = components.FindComponent(komKeyObj(mark.komkeyi, variant), 0))
            return Describe(found->GetData(), documentVariant, 0);
    }
    // A copy made for one of the document's elements: the mark's variant first, then any.
    ZTObjArr elements;
    if (m_document.LoadElements(elements) != 0)
        return {};
    const LComponent *anyVariant = nullptr;
    ClientElementMgr elementMgr(m_factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const Element *element = elementMgr.FindElement(*static_cast<const proKeyObj *>(elements.GetAt(i)), 0);
        ZTObjArr keys;
        if (!element || element->LoadComponents(keys) != 0)
            continue;
        for (int32_t j = 0; j < keys.GetCount(); ++j) {
            const LComponent *component = components.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(j)), 0);
            // A copy is recognised by komkopi, which must equal the mark's komkeyi; the copy has a
            // key of its own.
            if (!component || !component->IsKindOneUnlinked() || component->GetData().komkopi != mark.komkeyi)
                continue;
            // A copy in the mark's variant ends the search at once, while the first other copy is
            // only remembered. For a mark 40/7 with copies in variants 3 and 7, the one in 7 is
            // taken even when 3 comes first.
            if (component->GetData().komkavkeyi == mark.komkavkeyi)
                return Describe(component->GetData(), documentVariant, 1);
            if (!anyVariant)
                anyVariant = component;
        }
    }
    return anyVariant ? Describe(anyVariant->GetData(), documentVariant, 1) : CopyTextFound();
}

std::vector<CopyTextStep> CopyTextRefresh::Plan(const std::vector<CopyTextMarkKey> &marks, int32_t documentVariant,
                                                CopyTextSource &source, const CopyTextRefreshOptions &options,
                                                std::vector<komKeyObj> &valid) {
    // A mark of another project variant's row means every mark of the story gets its keys again.
    const bool rewrite = std::any_of(marks.begin(), marks.end(), [&](const CopyTextMarkKey &m) {
        // Variant 0 is global and does not count as foreign. In a document of variant 5, marks
        // 40/0 and 41/5 cause no rewriting, but one more mark 42/7 causes it for the whole story.
        return m.key.komkavkeyi != 0 && m.key.komkavkeyi != documentVariant;
    });
    std::vector<CopyTextStep> steps;
    for (int32_t i = static_cast<int32_t>(marks.size()) - 1; i >= 0; --i) {
        const CopyTextMarkKey &mark = marks[static_cast<size_t>(i)];
        CopyTextStep step;
        step.mark = i;
        step.copy = source.Find(mark.key, documentVariant);
        const CopyTextFound &copy = step.copy;
        // This comes before the test of the requested keys, so a mark whose copy text is lost is
        // deleted even when the request names others.
        if (!copy.found) {
            // The mark itself names the lost copy text, whatever variant its keys carry.
            step.action = CopyTextAction::Delete;
            steps.push_back(step);
            continue;
        }
        // The request is compared with the key that was found, not the one on the mark: a mark
        // 40/7 resolved to 40/0 is refreshed when 40/0 is requested.
        const bool wanted = options.requested.empty() || copy_text_refresh::Listed(options.requested, copy.key);
        // Versions are tested for being different, not for being older. ignoreVersion switches off
        // only this comparison; an invalid copy text, a copy, a rewrite or force still makes the
        // mark outdated.
        const bool outdated = !copy.valid || (copy.version != mark.version && !options.ignoreVersion) || copy.asCopy ||
                              rewrite || options.force;
        if (wanted && outdated) {
            // Validity is asked first, so neither force nor a rewrite brings back the text of a
            // copy text that may not be shown.
            if (!copy.valid)
                step.action = CopyTextAction::Clear;
            else
                step.action = copy.asCopy || rewrite ? CopyTextAction::ReplaceRewritingKeys : CopyTextAction::Replace;
        }
        // Valid keys are gathered for marks that are kept or not requested as well. The list is
        // not emptied here, so a caller can collect over several stories.
        if (copy.valid && !copy_text_refresh::Listed(valid, copy.key))
            valid.push_back(copy.key);
        steps.push_back(step);
    }
    return steps;
}

int32_t ManagerCopyTextSource::ReadText(const CopyTextFound &copy, IxStory &text, int32_t &hasText) {
    hasText = 0;
    LComponent *component = ClientComponentMgr(m_factory).FindComponent(copy.key, 0);
    // A component that is not found is no error: the result is 0 with hasText 0, the same as for a
    // layout without a story.
    if (!component)
        return 0;
    IxLayObj layout(IxHostKind::Host);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, layout))
        return rc;
    if (layout.GetStoryCount() < 1)
        return 0;
    if (const int32_t rc = layout.GetStory(0, text))
        return rc;
    hasText = 1;
    return 0;
}

int32_t RefreshCopyTextStory(const IxUIDRef &story, int32_t documentVariant, CopyTextSource &source,
                             const CopyTextRefreshOptions &options, std::vector<komKeyObj> &valid) {
    std::vector<CopyTextMarkKey> marks;
    std::vector<copy_text_refresh::FoundMark> ranges;
    for (int32_t position = 0;;) {
        KomMark record;
        int32_t start = 0, end = 0, error = 0;
        // Failure is reported through error, apart from the result, so it is tested before a
        // result other than 1 is taken as the end of the marks.
        const int32_t found = IxMarkTextUtils::FindNextMark(story, position, start, end, record, error);
        if (error)
            return error;
        if (found != 1)
            break;
        marks.push_back({komKeyObj(record.komkey, record.kavkey), record.version});
        ranges.push_back({start, end, record.prokey});
        position = end > start ? end : start + 1;
    }
    // All ranges are measured before the first edit. With ranges 10 to 20 and 30 to 45, the second
    // is edited first, and whatever length it gets, 10 to 20 still holds.
    const std::vector<CopyTextStep> steps = CopyTextRefresh::Plan(marks, documentVariant, source, options, valid);
    for (const CopyTextStep &step : steps) {
        const copy_text_refresh::FoundMark &range = ranges[static_cast<size_t>(step.mark)];
        const CopyTextMarkKey &mark = marks[static_cast<size_t>(step.mark)];
        const int32_t length = range.end - range.start;
        switch (step.action) {
        case CopyTextAction::Keep:
            break;
        // Both actions make the same edit; they differ only in the reason Plan had for them.
        case CopyTextAction::Delete:
        case CopyTextAction::Clear: {
            // The text goes with its mark; the host's delete would take the end of a mark that
            // ends where the range starts, which is put back.
            CopyTextMark removed;
            removed.start = range.start;
            removed.end = range.end;
            if (const int32_t rc = HostCopyTextStory(story).RemoveCopyText(removed))
                return rc;
            break;
        }
        case CopyTextAction::Replace:
        case CopyTextAction::ReplaceRewritingKeys: {
            IxStory text(IxHostKind::Host);
            int32_t hasText = 0;
            if (const int32_t rc = source.ReadText(step.copy, text, hasText))
                return rc;
            // Steps already applied stay in the story, and those for marks nearer its start are
            // not run.
            if (!hasText)
                return 0;
            // Marks stored inside the copy text would otherwise come into the story along with the
            // one created below.
            if (const int32_t rc = copy_text_refresh::StripComponentMarks(text))
                return rc;
            int32_t newLength = 0;
            if (const int32_t rc = ReplaceStoryTextKeepingMarks(story, range.start, length, text, nullptr, &newLength))
                return rc;
            // A plain Replace keeps the keys and the element the mark had and takes over only the
            // version, so the next run finds the versions equal.
            KomMark renewed(mark.key.komkeyi, range.element, mark.key.komkavkeyi,
                            static_cast<int16_t>(step.copy.version));
            // A mark 40/7 resolved to the copy 52/5 becomes 52/5 with the copy's element. In a
            // document of variant 5 the next lookup then finds it directly, without searching for
            // copies.
            if (step.action == CopyTextAction::ReplaceRewritingKeys) {
                renewed.komkey = step.copy.key.komkeyi;
                renewed.prokey = step.copy.element;
                renewed.kavkey = step.copy.key.komkavkeyi;
            }
            // The new mark must cover the inserted text, whose length can differ from that of the
            // old range.
            if (const int32_t rc = IxMarkTextUtils::CreateMark(story, range.start, newLength, renewed))
                return rc;
            break;
        }
        }
    }
    return 0;
}
