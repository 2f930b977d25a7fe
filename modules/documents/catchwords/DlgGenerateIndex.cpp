/*
 * Builds a catchword index with page numbers and puts it into a text frame. LoadIndexData has to
 * run first: it collects the catchwords depth first into m_rows and their pages into the parallel
 * arrays m_refCatchwords and m_refPages. ParsePageRanges and then FilterByPageRanges may narrow
 * the result. GenerateIndexText picks the top catchwords, and GenerateLevel and Line call each
 * other to write one level inside the other, with FormatPages supplying the numbers. Generate
 * swaps the finished text into the frame.
 */
#include "modules/documents/catchwords/DlgGenerateIndex.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/cozData.h"
#include "datamodel/inxAssData.h"
#include "datamodel/pavData.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/objects/AlphabetCollation.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/proxies/ClientInxAssMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace dlg_generate_index {

constexpr int32_t kCancelled = 0x100002;
const char16_t *const kCr = u"\r";

// An empty name gives an empty initial, so callers need not check the length before comparing.
ZTWString Initial(const ZTWString &name) {
    return name.GetLength() > 0 ? name.Mid(0, 1) : ZTWString();
}

ZTWString Number(int32_t value) {
    // The digits and the minus sign are plain ASCII, so widening them one char at a time gives the
    // right UTF-16 text.
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// The page number is what gets sorted and compared; the text is only the prefix or postfix written
// next to it.
struct Page {
    ZTWString text;
    int32_t page;
};

// The page alone decides what is a duplicate, so the first text given for a page stays and later
// ones are ignored.
void AddOnce(std::vector<Page> &list, const ZTWString &text, int32_t page) {
    for (const Page &known : list)
        if (known.page == page)
            return;
    list.push_back({text, page});
}

// The pointer leads into the vector and is valid only until that vector changes; null means the
// page has no entry.
const ZTWString *TextOf(const std::vector<Page> &list, int32_t page) {
    for (const Page &known : list)
        if (known.page == page)
            return &known.text;
    return nullptr;
}

} // namespace dlg_generate_index

namespace dgi = dlg_generate_index;

// ---- loading ---------------------------------------------------------------------------------

const pagData *DlgGenerateIndex::FindPagination(const dokKeyObj &document) const {
    // Both the document and the variant must match, because one document can be paginated
    // differently per variant. Null means the page number is used unshifted.
    for (int32_t i = 0; i < m_paginations.GetCount(); ++i) {
        const auto *row = static_cast<const pagData *>(m_paginations.GetAt(i));
        if (row->pagdokkeyi == document.dokkeyi && row->pagkavkeyi == document.dokkavkeyi)
            return row;
    }
    return nullptr;
}

// Turns a placement into a printed page number and files it under its catchword. The pagination
// replaces the document's own first page by another: with prosnei 5, komsnrs 0, doksnei 1 and
// pagpags 101, the page becomes 5 + (101 - 1) = 105.
void DlgGenerateIndex::RecordPlacement(int32_t catchword, const inxAssData &placement) {
    int32_t page = placement.prosnei + placement.komsnrs;
    ZTWString prefix, postfix;
    const pagData *pagination = FindPagination(dokKeyObj(placement.dokkeyi, m_variant));
    // A pagpags of 0 counts as no pagination. An equal start without prefix and postfix would
    // change nothing, so it is passed over as well.
    if (pagination && pagination->pagpags != 0 &&
        (pagination->pagpags != placement.doksnei || pagination->pagprec.GetLength() > 0 ||
         pagination->pagposc.GetLength() > 0)) {
        page += pagination->pagpags - placement.doksnei;
        prefix = pagination->pagprec;
        postfix = pagination->pagposc;
    }
    // With the filter on, a placement without pagination has empty texts and passes only if the
    // wanted prefix and postfix are empty too.
    const bool prefixMatches = !m_filter || prefix.Compare(m_givenPrefix) == 0;
    const bool postfixMatches = !m_filter || postfix.Compare(m_givenPostfix) == 0;
    // Both tables are keyed by page, and the first text stored for a page wins. An empty prefix is
    // stored as well, which is how FormatPages later finds undecorated pages.
    if (prefixMatches && m_prefixes.FindKey(page) < 0)
        ZTDiscard(m_prefixes.Add(prefix, page), "a page without its prefix is written bare");
    if (postfixMatches && m_postfixes.FindKey(page) < 0)
        ZTDiscard(m_postfixes.Add(postfix, page), "a page without its postfix is written bare");
    // Index i of both arrays describes one reference, so they must stay equally long; if the page
    // cannot be added, the catchword just added is taken back.
    if (prefixMatches && postfixMatches && m_refCatchwords.Add(catchword) == 0)
        if (m_refPages.Add(page) != 0)
            m_refCatchwords.RemoveAt(m_refCatchwords.GetCount() - 1);
}

// Collects one catchword with everything below it. CollectCatchwords calls back into this method
// for the children, so a whole branch is walked before its root is judged.
int32_t DlgGenerateIndex::CollectRow(const ktyKeyObj &type, const cwoData &row, ZTObjArr &out) {
    ZTObjArr placements;
    if (const int32_t rc =
            ClientInxAssMgr(m_factory).LoadIndexEntries(cozKeyObj(row.cwokeyi, 0, 0, m_variant), placements))
        return rc;
    for (int32_t i = 0; i < placements.GetCount(); ++i)
        RecordPlacement(row.cwokeyi, static_cast<const inxAssData &>(*placements.GetAt(i)));
    ZTObjArr below;
    if (const int32_t rc = CollectCatchwords(type, cwoKeyObj(row.cwokeyi, row.cwokvtkeyi), below))
        return rc;
    // A catchword with neither a placement nor a collected descendant is dropped, which keeps
    // empty branches out of m_rows. One without pages of its own stays if something below it was
    // collected.
    if (placements.GetCount() == 0 && below.GetCount() == 0)
        return 0;
    // The row goes in ahead of its descendants, so m_rows holds parents before children.
    if (const int32_t rc = out.Add(row))
        return rc;
    return out.AddCopies(below);
}

int32_t DlgGenerateIndex::CollectCatchwords(const ktyKeyObj &type, const cwoKeyObj &parent, ZTObjArr &out) {
    ZTWConfig *central = nullptr;
    // Besides collecting, this sets m_sortInGroup, which every later sort and comparison of names
    // uses. It is reached through CollectRow, so the setting is read while loading, before any
    // text is built.
    if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Catchwords", 0);
        ZTDiscard(central->GetBool("SortInGroup", m_sortInGroup, 0), "a missing key is off");
    }
    ZTObjArr children;
    if (const int32_t rc = ClientCwoMgr(m_factory).LoadByParent(type, parent, children))
        return rc;
    for (int32_t i = 0; i < children.GetCount(); ++i)
        if (const int32_t rc = CollectRow(type, static_cast<const cwoData &>(*children.GetAt(i)), out))
            return rc;
    return 0;
}

int32_t DlgGenerateIndex::LoadIndexData(const ktyKeyObj &type, const kvtKeyObj &variantType) {
    // The results of an earlier run are emptied first; otherwise RecordPlacement would add to old
    // references and keep old prefixes, as the first entry for a page wins.
    m_rows.Reset(0);
    m_prefixes.Clear();
    m_postfixes.Clear();
    m_refCatchwords.FreeBlock();
    m_refPages.FreeBlock();
    m_sortTable.Clear();
    if (const int32_t rc = BuildAlphabetTable(m_sortOrder, m_sortTable))
        return rc;
    // Must come before the catchwords are collected, because RecordPlacement looks up each page
    // shift in m_paginations.
    if (const int32_t rc = ClientPagMgr(m_factory).LoadByPavFolio(pavKeyObj(m_pagination), m_givenPrefix,
                                                                  m_givenPostfix, m_filter ? 1 : 0, m_paginations))
        return rc;
    if (m_progress)
        m_progress->Show(0);
    ZTObjArr top;
    int32_t rc = 0;
    // The top catchwords come from one of three sources: all of the type when no channels are
    // configured, those of the chosen channels, or those of the catalogue. With channels
    // configured but neither a channel nor a catalogue chosen, there is nothing to load from and
    // an error is returned.
    if (CentralConfig(m_factory).GetChannels() == 0)
        rc = ClientCwoMgr(m_factory).LoadTopLevel(type, variantType, top);
    else if (m_channels.GetCount() > 0)
        rc = ClientCwoMgr(m_factory).LoadByChaKeys(type.ktykeyi, variantType.kvtkeyi, m_channels, top);
    else if (m_catalog == 0)
        rc = VESKNGERR_DOK_NOTFOUND;
    else
        rc = ClientCwoMgr(m_factory).LoadByCatalog(m_catalog, variantType.kvtkeyi, top);
    const int32_t count = top.GetCount();
    // A failed load skips the loop through rc but still reaches the code that hides the progress
    // display.
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        if (m_progress) {
            ZTWString text;
            text.Format(GetTextById(kTextProcessingIndex).GetText(), i, count);
            const std::string narrow(text.GetText(), text.GetText() + text.GetLength());
            // The percentage counts finished catchwords: with 8 in all, the third has i = 2 and
            // shows 2 * 100 / 8 = 25. A count of 0 does not enter the loop, so there is no
            // division by zero.
            ZTDiscard(m_progress->Notify(narrow.c_str(), int16_t(i * 100 / count)), "the display only shows it");
            if (m_progress->WasCancelled()) {
                // Cancelling is returned like an error; the rows and references gathered up to
                // then stay in the members until the next load.
                rc = dgi::kCancelled;
                break;
            }
        }
        rc = CollectRow(type, static_cast<const cwoData &>(*top.GetAt(i)), m_rows);
    }
    if (m_progress)
        m_progress->Hide();
    return rc;
}

// ---- the text --------------------------------------------------------------------------------

ZTWString DlgGenerateIndex::FormatPages(const ZTKeyArr &catchwords, const ZTWString &enumerator,
                                        const ZTWString &range) const {
    // Gathers the pages of all the given catchwords, then writes them as single pages and runs.
    // The postfixed list is not written itself; it is searched for the text that goes behind a
    // number.
    std::vector<dgi::Page> prefixed, postfixed, plain;
    for (int32_t i = 0; i < m_refCatchwords.GetCount(); ++i) {
        if (catchwords.Find(m_refCatchwords.GetAt(i)) < 0)
            continue;
        const int32_t page = m_refPages.GetAt(i);
        const int32_t withPrefix = m_prefixes.FindKey(page), withPostfix = m_postfixes.FindKey(page);
        if (m_prefixes.GetCount() > 0 && withPrefix >= 0)
            dgi::AddOnce(prefixed, *m_prefixes.GetTextAt(withPrefix), page);
        if (m_postfixes.GetCount() > 0 && withPostfix >= 0)
            dgi::AddOnce(postfixed, *m_postfixes.GetTextAt(withPostfix), page);
        // RecordPlacement stores both texts for a page it records, so a page lands here only if
        // neither could be stored; it is then written as a bare number.
        if (m_filter && withPrefix < 0 && withPostfix < 0 && m_givenPrefix.GetLength() == 0 &&
            m_givenPostfix.GetLength() == 0)
            dgi::AddOnce(plain, ZTWString(), page);
    }
    // Each page once, however many ranges hold it.
    const auto inRanges = [this](int32_t page) {
        // No ranges means no restriction, not an empty result.
        if (m_ranges.empty())
            return true;
        for (const auto &[first, last] : m_ranges)
            if (first <= page && page <= last)
                return true;
        return false;
    };
    for (std::vector<dgi::Page> *list : {&prefixed, &postfixed, &plain}) {
        // The run detection below only looks at neighbours, so the pages must be in ascending
        // order.
        std::stable_sort(list->begin(), list->end(),
                         [](const dgi::Page &a, const dgi::Page &b) { return a.page < b.page; });
        list->erase(std::remove_if(list->begin(), list->end(), [&](const dgi::Page &p) { return !inRanges(p.page); }),
                    list->end());
    }
    ZTWString out;
    const auto write = [&](const std::vector<dgi::Page> &list, bool decorated) {
        const auto item = [&](const dgi::Page &p) {
            ZTWString text = decorated ? p.text : ZTWString();
            text.Append(dgi::Number(p.page));
            if (decorated)
                if (const ZTWString *postfix = dgi::TextOf(postfixed, p.page))
                    text.Append(*postfix);
            return text;
        };
        for (size_t i = 0; i < list.size();) {
            size_t end = i;
            // Extends the run while the next page is exactly one higher. Pages 3, 4, 5 and 8 with
            // ", " and "-" as separators give "3-5, 8"; two neighbours such as 3 and 4 already
            // become "3-4".
            while (end + 1 < list.size() && list[end + 1].page == list[end].page + 1)
                ++end;
            // The output is shared by both calls of this lambda, so the separator is also set
            // between the prefixed and the plain pages.
            if (out.GetLength() > 0)
                out.Append(enumerator);
            out.Append(item(list[i]));
            // Only the two ends of a run are written, each with its own decoration: with prefix
            // "A", pages 3 to 5 read "A3-A5".
            if (end > i) {
                out.Append(range);
                out.Append(item(list[end]));
            }
            i = end + 1;
        }
    };
    write(prefixed, true);
    write(plain, false);
    return out;
}

int32_t DlgGenerateIndex::Entries(const ZTKeyArr &numbers, const ZTKeyArr &parents, std::vector<Entry> &out) const {
    LBArray2 list;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const auto &row = static_cast<const cwoData &>(*m_rows.GetAt(i));
        // A row is taken by its own key or by its parent's. The first level usually names the
        // catchwords themselves, while deeper levels pass an empty numbers list and select by
        // parent.
        if (numbers.Find(row.cwokeyi) >= 0 || parents.Find(row.cwocwokeyi) >= 0)
            if (const int32_t rc = list.Add(row.cwobezc, row.cwokeyi))
                return rc;
    }
    SortByAlphabet(list, m_sortTable, m_sortInGroup);
    out.clear();
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back({*list.GetTextAt(i), list.GetKeyAt(i)});
    return 0;
}

// Writes one catchword line with its pages and everything below it into a story of its own, and
// appends that to the output only if there is something to show. A name can thus be discarded
// after its sublevels turn out to be empty.
int32_t DlgGenerateIndex::Line(IxStory &out, int32_t level, const ZTWString &name, const ZTKeyArr &numbers,
                               const ZTWString &style, bool &emitted) const {
    emitted = false;
    const ZTWString pages = FormatPages(numbers, m_enumeratorSeparator, m_rangeSeparator);
    ZTWString text = name;
    if (pages.GetLength() > 0) {
        text.Append(m_lineSeparator);
        text.Append(pages);
    }
    text.Append(ZTWString(dgi::kCr));
    IxStory line(1);
    if (const int32_t rc = line.AppendText(text))
        return rc;
    // The style covers the text including its paragraph end, and is set before the sublevels are
    // appended, so it does not reach their paragraphs.
    if (style.GetLength() > 0)
        if (const int32_t rc = line.SetParaStyle(0, text.GetLength(), style))
            return rc;
    bool deeper = false;
    // The recursion ends with the configured levels; catchwords nested deeper are not written. The
    // keys of this line become the parents of the next level.
    if (level + 1 < int32_t(m_levels.size())) {
        bool none = false;
        if (const int32_t rc = GenerateLevel(line, level + 1, ZTKeyArr(), numbers, deeper, none))
            return rc;
    }
    // Without pages of its own and without any line below, the catchword leaves no trace; the
    // caller sees emitted as false.
    if (pages.GetLength() == 0 && !deeper)
        return 0;
    emitted = true;
    return out.AppendStory(line);
}

int32_t DlgGenerateIndex::GenerateLevel(IxStory &out, int32_t level, const ZTKeyArr &numbers,
                                        const ZTKeyArr &parents, bool &emitted, bool &noEntries) const {
    emitted = false;
    // A level outside the configured ones falls back to default settings instead of reading past
    // the vector.
    const Level settings = level >= 0 && level < int32_t(m_levels.size()) ? m_levels[size_t(level)] : Level();
    std::vector<Entry> entries;
    if (const int32_t rc = Entries(numbers, parents, entries))
        return rc;
    noEntries = entries.empty();
    if (noEntries)
        return 0;
    // The letter variant selects its entries again from the same two key lists, so the entries
    // found here only served the check for emptiness.
    if (settings.pseudoLevel)
        return GenerateLetterLevel(out, level, numbers, parents, emitted, settings.paragraphStyle,
                                   settings.pseudoStyle);
    std::vector<bool> used(entries.size(), false);
    // Catchwords whose names compare equal share one line. If keys 7 and 12 carry the same name,
    // same becomes {7, 12}: the line shows the pages of both, and the children of both follow
    // below it. The first entry's spelling is used.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (used[i])
            continue;
        ZTKeyArr same;
        for (size_t j = i; j < entries.size(); ++j) {
            if (used[j] || CompareByAlphabet(entries[j].name, entries[i].name, m_sortTable, m_sortInGroup) != 0)
                continue;
            used[j] = true;
            if (const int32_t rc = same.Add(entries[j].number))
                return rc;
        }
        bool line = false;
        if (const int32_t rc = Line(out, level, entries[i].name, same, settings.paragraphStyle, line))
            return rc;
        emitted = emitted || line;
    }
    return 0;
}

// Works like the plain level but splits the entries by initial and puts a letter heading above
// each group that shows at least one line.
int32_t DlgGenerateIndex::GenerateLetterLevel(IxStory &out, int32_t level, const ZTKeyArr &numbers,
                                              const ZTKeyArr &parents, bool &emitted, const ZTWString &style,
                                              const ZTWString &pseudoStyle) const {
    emitted = false;
    std::vector<Entry> entries;
    if (const int32_t rc = Entries(numbers, parents, entries))
        return rc;
    LBArray2 groups;
    if (const int32_t rc = BuildAlphabetTable(m_sortOrder, groups))
        return rc;
    std::vector<bool> used(entries.size(), false);
    for (size_t start = 0; start < entries.size();) {
        const ZTWString initial = dgi::Initial(entries[start].name);
        size_t end = start;
        // The entries are sorted by the same rules, so those with an equal initial stand next to
        // each other and form the closed span from start to end.
        while (end + 1 < entries.size() &&
               CompareByAlphabet(dgi::Initial(entries[end + 1].name), initial, m_sortTable, m_sortInGroup) == 0)
            ++end;
        ZTWString letter = initial;
        // When letters are not sorted in groups, the heading is taken from the alphabet table,
        // looked up by the character code of the initial. An initial whose table text begins with
        // another letter is thus headed by that letter; one without a table entry heads itself.
        if (!m_sortInGroup && initial.GetLength() > 0) {
            const int32_t at = groups.FindKey(int32_t(initial.GetAt(0)));
            if (at >= 0 && groups.GetTextAt(at)->GetLength() > 0)
                letter = groups.GetTextAt(at)->Mid(0, 1);
        }
        bool headed = false;
        for (size_t i = start; i <= end; ++i) {
            if (used[i])
                continue;
            ZTKeyArr same;
            for (size_t j = i; j <= end; ++j) {
                if (used[j] || CompareByAlphabet(entries[j].name, entries[i].name, m_sortTable, m_sortInGroup) != 0)
                    continue;
                used[j] = true;
                if (const int32_t rc = same.Add(entries[j].number))
                    return rc;
            }
            // The line is built apart from the output, because whether it shows anything is known
            // only afterwards and the heading has to stand before it.
            IxStory line(1);
            bool shown = false;
            if (const int32_t rc = Line(line, level, entries[i].name, same, style, shown))
                return rc;
            if (!shown)
                continue;
            // The heading is written once, with the first line that shows, so a letter whose
            // catchwords have no pages gets none.
            if (!headed) {
                ZTWString text = letter;
                text.Append(ZTWString(dgi::kCr));
                IxStory heading(1);
                if (const int32_t rc = heading.AppendText(text))
                    return rc;
                if (pseudoStyle.GetLength() > 0)
                    if (const int32_t rc = heading.SetParaStyle(0, text.GetLength(), pseudoStyle))
                        return rc;
                if (const int32_t rc = out.AppendStory(heading))
                    return rc;
                headed = true;
            }
            if (const int32_t rc = out.AppendStory(line))
                return rc;
            emitted = true;
        }
        start = end + 1;
    }
    return 0;
}

// Chooses the catchwords the index starts from and writes the levels from there. With
// m_topSeparately set, a start key picks exactly one, a heading text picks a letter, and anything
// else takes all top rows.
int32_t DlgGenerateIndex::GenerateIndexText(IxStory &out) const {
    ZTKeyArr first, parents;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const auto &row = static_cast<const cwoData &>(*m_rows.GetAt(i));
        if (row.cwocwokeyi != 0)
            continue;
        bool chosen = true;
        if (m_topSeparately && m_startKey != 0) {
            chosen = row.cwokeyi == m_startKey;
        } else if (m_topSeparately && m_startText.GetLength() >= 2) {
            // A letter heading "<x>": the top catchwords of that initial, with a page in the
            // ranges when ranges are given.
            const ZTWString letter = m_startText.Mid(1, m_startText.GetLength() - 2);
            // The text "<A>" has length 3, so one character from position 1 gives "A". The range
            // check reads m_inRanges, so FilterByPageRanges must have run for the current ranges;
            // it holds only catchwords with a page of their own inside them.
            chosen = CompareByAlphabet(dgi::Initial(row.cwobezc), letter, m_sortTable, m_sortInGroup) == 0 &&
                     (m_ranges.empty() || m_inRanges.Find(row.cwokeyi) >= 0);
        }
        // To leave out the first level, the top keys are passed as parents instead of as entries,
        // and level 0 then starts with their children. The other list stays empty and selects
        // nothing.
        if (chosen)
            if (const int32_t rc = (m_ignoreFirstLevel ? parents : first).Add(row.cwokeyi))
                return rc;
    }
    bool emitted = false, none = false;
    if (const int32_t rc = GenerateLevel(out, 0, first, parents, emitted, none))
        return rc;
    // An index without any line becomes a single space, so Generate still has text to insert.
    return out.GetLength() == 0 ? out.AppendText(ZTWString(u" ")) : 0;
}

int32_t DlgGenerateIndex::Generate(const IxUIDRef &frame) const {
    if (frame.IsNull())
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    // The new index is complete before the frame's text goes, and the old text is kept until
    // the new one stands: a failure leaves the frame as it was.
    IxStory text(1);
    if (const int32_t rc = GenerateIndexText(text))
        return rc;
    // An empty text range gives 0, which skips both reading and deleting the old text.
    const int32_t count = end > start ? end - start : 0;
    IxStory old(1);
    if (count > 0)
        if (const int32_t rc = IxStoryUtils::ReadStoryRange(story, old, 0, count))
            return rc;
    int32_t deleted = 0;
    if (count > 0)
        if (const int32_t rc = IxTextUtils::DeleteText(story, 0, count, &deleted))
            return rc;
    int32_t inserted = 0;
    const int32_t rc = IxStoryUtils::PutStoryRange(text, story, 0, nullptr, &inserted);
    // If nothing was deleted there is no old text to put back, and the insertion error is returned
    // as it is.
    if (rc == 0 || deleted == 0)
        return rc;
    int32_t removed = 0;
    // A partly inserted index is removed before the old text returns. If that removal fails, the
    // old text is not inserted, as both would end up mixed in one story.
    if (inserted > 0 && IxTextUtils::DeleteText(story, 0, inserted, &removed) != 0)
        return rc;
    ZTDiscard(IxStoryUtils::PutStoryRange(old, story, 0), "the failure of the index is the one to report");
    return rc;
}

// ---- the dialog's choices --------------------------------------------------------------------

namespace dlg_generate_index {

// -1 for an empty text, -2 for one with anything but digits, else the number.
int32_t PageNumber(const ZTWString &text) {
    if (text.GetLength() == 0)
        return -1;
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c < u'0' || c > u'9')
            return -2;
        value = value * 10 + (c - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is;
        // "2147483648" is already refused with -2.
        if (value > INT32_MAX)
            return -2;
    }
    return int32_t(value);
}

} // namespace dlg_generate_index

// Replaces m_ranges by the ranges in the text, mapping first to last page: "3-5,8" gives 3 to 5
// and 8 to 8. If the same first page occurs twice, the later part wins.
int32_t DlgGenerateIndex::ParsePageRanges(const ZTWString &text) {
    m_ranges.clear();
    ZTWStrArr parts;
    if (const int32_t rc = parts.Split(text, ',', 1, 0))
        return rc;
    for (int32_t i = 0; i < parts.GetCount(); ++i) {
        ZTWStrArr ends;
        if (const int32_t rc = ends.Split(parts.GetAt(i), '-', 1, 0))
            return rc;
        const int32_t first = ends.GetCount() > 0 ? dgi::PageNumber(ends.GetAt(0)) : -1;
        const int32_t second = ends.GetCount() > 1 ? dgi::PageNumber(ends.GetAt(1)) : -1;
        if (first == -2 || second == -2) {
            // One malformed part rejects the whole input; the ranges read so far are dropped, so
            // no half-read list is left in effect.
            m_ranges.clear();
            return kErrPageRangeFormat;
        }
        // A part without a first number is skipped and not treated as an error.
        if (first < 0)
            continue;
        m_ranges[first] = second < 0 ? first : second;
    }
    return 0;
}

// Notes the catchwords having at least one page in the ranges, for the letter choice in
// GenerateIndexText. It needs the references from LoadIndexData and the ranges from
// ParsePageRanges, and has to be repeated when either changes.
int32_t DlgGenerateIndex::FilterByPageRanges() {
    m_inRanges.FreeBlock();
    if (m_ranges.empty())
        return 0;
    for (int32_t i = 0; i < m_refPages.GetCount(); ++i) {
        const int32_t page = m_refPages.GetAt(i), catchword = m_refCatchwords.GetAt(i);
        // Many references can belong to one catchword; it is entered once, at its first page
        // inside a range.
        if (m_inRanges.Find(catchword) >= 0)
            continue;
        for (const auto &[first, last] : m_ranges) {
            if (first <= page && page <= last) {
                if (const int32_t rc = m_inRanges.Add(catchword))
                    return rc;
                break;
            }
        }
    }
    return 0;
}

// Gives the number of levels an index from this start would need. For a chain of A, B below A and
// C below B, a start of 0 gives 3, B gives 2 and C gives 1.
int32_t DlgGenerateIndex::CountLevels(int32_t start) const {
    // The height below a catchword, over the collected rows.
    std::function<int32_t(int32_t)> height = [&](int32_t parent) {
        int32_t deepest = 0;
        for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
            const auto &row = static_cast<const cwoData &>(*m_rows.GetAt(i));
            // A row naming itself as its parent is passed over, since following it would recurse
            // without end.
            if (row.cwocwokeyi == parent && row.cwokeyi != parent)
                deepest = std::max(deepest, 1 + height(row.cwokeyi));
        }
        return deepest;
    };
    if (start != 0)
        return 1 + height(start);
    return height(0);
}

// Fills the list of possible starting points: each letter heading has key 0 and each top catchword
// its own key. Names beginning with A, A and B give "<A>", two names, "<B>" and one name.
// GenerateIndexText tells the two kinds apart by that key.
int32_t DlgGenerateIndex::FillStartList(LBArray2 &list) const {
    list.Clear();
    LBArray2 top;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const auto &row = static_cast<const cwoData &>(*m_rows.GetAt(i));
        if (row.cwocwokeyi == 0)
            if (const int32_t rc = top.Add(row.cwobezc, row.cwokeyi))
                return rc;
    }
    // Sorting first brings equal initials together, so each letter gets a single heading.
    SortByAlphabet(top, m_sortTable, m_sortInGroup);
    ZTWString heading;
    for (int32_t i = 0; i < top.GetCount(); ++i) {
        const ZTWString initial = dgi::Initial(*top.GetTextAt(i));
        // The first entry needs its own test: heading is still empty then, and an empty initial
        // would compare equal to it and get no heading.
        if (i == 0 || CompareByAlphabet(initial, heading, m_sortTable, m_sortInGroup) != 0) {
            heading = initial;
            ZTWString text;
            text.Format(u"<%ls>", initial.GetText());
            if (const int32_t rc = list.Add(text, 0))
                return rc;
        }
        if (const int32_t rc = list.Add(*top.GetTextAt(i), top.GetKeyAt(i)))
            return rc;
    }
    return 0;
}
