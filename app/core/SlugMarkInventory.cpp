/*
 * Finds out which marks and slugs text and page items carry, strips object slugs from items, looks
 * up open documents by their slugs and reads the look of a frame's text into a briefing slug. The
 * inspections try the kinds of a fixed table one after the other, so a kind that is not in the
 * table goes unnoticed. The document searches share one template, FindOpenDocument, and differ in
 * the record type and comparison they pass. Results go into the caller's arrays and references;
 * the collecting methods empty the arrays first.
 */
#include "app/core/SlugMarkInventory.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/Document.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

namespace slug_mark_inventory {

using namespace IxMarkType;
// The kinds before the record classes of the same names, which a neighbour in a unity batch may declare.
using IxMarkType::CorrectionMark, IxMarkType::HtmlMark, IxMarkType::InternetMark, IxMarkType::KomMark,
    IxMarkType::OversetMark, IxMarkType::PlhMark, IxMarkType::SpellMark, IxMarkType::StrikeMark, IxMarkType::TableMark;
namespace st = IxStorageType;

// Overset marks are left out: they say nothing about the database.
constexpr int32_t kInspectedMarks[] = {KomMark,        PlhMark,      TableMark, StrikeMark,
                                       CorrectionMark, InternetMark, HtmlMark,  SpellMark};
// ListMarksInRange goes through the kinds in this order, so its result is grouped by kind and not
// sorted by text position.
constexpr int32_t kListedMarks[] = {PlhMark,      KomMark,     TableMark, StrikeMark, CorrectionMark,
                                    InternetMark, OversetMark, HtmlMark,  SpellMark};
constexpr int32_t kInspectedSlugs[] = {st::BldSlug,      st::NameSlug,      st::BoxNameSlug, st::OverflowSlug,
                                       st::KomSlug,      st::KypSlug,       st::LvaSlug,     st::KorSlug,
                                       st::LaoInstSlug,  st::RafInstSlug,   st::RkpSlug,     st::RafSlug,
                                       st::ImageKeySlug, st::PlhFormatSlug, st::TableSlug,   st::BriefingSlug};
// The kinds RemoveObjectSlugs takes off. BldSlug, NameSlug, BoxNameSlug and OverflowSlug are
// inspected above but not listed here, so they stay on the item; the last four besides
// BriefingSlug, from RfpSlug on, are removed without being inspected.
constexpr int32_t kObjectSlugs[] = {st::KomSlug,     st::KypSlug,       st::LvaSlug,     st::KorSlug,
                                    st::LaoInstSlug, st::RkpSlug,       st::RafSlug,     st::ImageKeySlug,
                                    st::RafInstSlug, st::PlhFormatSlug, st::TableSlug,   st::BriefingSlug,
                                    st::RfpSlug,     st::ColorSepSlug,  st::OverlaySlug, st::SectionInstSlug};

// Removes from the end, so the index stays valid while the count shrinks.
void Empty(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
}

} // namespace slug_mark_inventory

using namespace slug_mark_inventory;

int32_t SlugMarkInventory::CollectMarkKindsOfItems(const IxUIDRefList &items, ZTKeyArr &kinds) {
    Empty(kinds);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        // An error ends the whole collection; the kinds found in earlier items remain in the
        // array.
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
            return rc;
        for (int32_t kind : kInspectedMarks) {
            IxStorageData mark(kind);
            int32_t markStart = 0, markEnd = 0;
            // The search starts at the beginning of the story, not at the frame's own start, so a
            // mark found may lie in text outside this frame. One hit per kind is enough, as only
            // the kind is recorded.
            if (IxMarkTextUtils::GetNextMark(story, 0, markStart, markEnd, mark) == 1)
                ZTDiscard(kinds.AddUnique(kind), "a kind short of memory is left out of the list");
        }
    }
    return 0;
}

int32_t SlugMarkInventory::ListMarksInRange(const IxUIDRef &story, int32_t start, int32_t length, ZTKeyArr &kinds,
                                            ZTKeyArr &starts, ZTKeyArr &lengths, ZTKeyArr &fourth) {
    Empty(kinds);
    Empty(starts);
    Empty(lengths);
    Empty(fourth);
    // Added in 64 bits, because start plus length could exceed the 32-bit range when the caller
    // passes a very large length.
    const int64_t rangeEnd = static_cast<int64_t>(start) + length;
    for (int32_t kind : kListedMarks) {
        int32_t position = start;
        IxStorageData mark(kind);
        int32_t markStart = 0, markEnd = 0;
        // The range limits where a mark starts, not where it ends. With start 10 and length 20 the
        // range ends at 30: a mark from 25 to 40 is listed with its full length 15, one starting
        // at 30 ends the search for this kind.
        while (position < rangeEnd && IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) == 1 &&
               markStart < rangeEnd) {
            // A list short of memory ends this kind; the four arrays stay parallel.
            if (kinds.Add(kind) != 0)
                break;
            // The first failed Add skips the ones after it, so the arrays may differ by one. If
            // each held 4 and lengths fails, kinds and starts hold 5, the other two 4, and the
            // smallest count, 4, is what they are cut back to. The fourth array receives zeros.
            if (starts.Add(markStart) != 0 || lengths.Add(markEnd - markStart) != 0 || fourth.Add(0) != 0) {
                const int32_t count =
                    std::min({kinds.GetCount(), starts.GetCount(), lengths.GetCount(), fourth.GetCount()});
                for (ZTKeyArr *list : {&kinds, &starts, &lengths, &fourth})
                    while (list->GetCount() > count)
                        list->RemoveAt(list->GetCount() - 1);
                break;
            }
            // A mark of no length would be found again at the same place.
            position = std::max(markEnd, markStart + 1);
        }
    }
    // Lists cut short for lack of memory give 0 as well, so 0 does not promise that they are
    // complete.
    return 0;
}

int32_t SlugMarkInventory::CollectSlugKindsOfItems(const IxUIDRefList &items, ZTKeyArr &kinds) {
    Empty(kinds);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        for (int32_t kind : kInspectedSlugs) {
            IxStorageData slug(kind);
            // Looks at the slugs of the item itself; AddUnique keeps a kind once however many
            // items carry it.
            if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 1)
                ZTDiscard(kinds.AddUnique(kind), "a kind short of memory is left out of the list");
        }
    }
    return 0;
}

int32_t SlugMarkInventory::RemoveObjectSlugs(const IxUIDRefList &items, const ZTKeyArr *keep) {
    // One record without data per kind to remove; setting it on an item takes the slug off. They
    // are built before the first item is touched, so running out of memory changes no item.
    std::unique_ptr<IxStorageData> empties[std::size(kObjectSlugs)];
    size_t count = 0;
    for (int32_t kind : kObjectSlugs) {
        // Without a keep list the whole table is removed. Skipped kinds do not advance count, so
        // the records stand without gaps from 0 to count - 1.
        if (keep && keep->Find(kind) >= 0)
            continue;
        empties[count].reset(new (std::nothrow) IxStorageData(kind));
        if (!empties[count])
            return ZTErr::ALLOCERR;
        ++count;
    }
    for (int32_t i = 0; i < items.GetCount(); ++i)
        for (size_t k = 0; k < count; ++k)
            ZTDiscard(IxSlugUtils::SetSlugOnItems(*items.GetAt(i), *empties[k]),
                      "a slug that does not come off leaves the others to go");
    return 0;
}

namespace slug_mark_inventory {

// The first open document whose slug of the record's type, read into the record, matches.
template <class Slug, class Match> int32_t FindOpenDocument(Match matches, IxUIDRef &document) {
    const int32_t count = IxDocUtils::GetDocCount();
    for (int32_t i = 0; i < count; ++i) {
        IxUIDRef candidate;
        if (IxDocUtils::GetDocAt(i, candidate) != 1 || candidate.IsNull())
            continue;
        // A new record for each candidate, so that values read from one document cannot match for
        // the next.
        Slug slug;
        if (IxSlugUtils::GetSlugUnchecked(candidate, slug) == 1 && matches(slug)) {
            // Written only on a match; with a result of 0 the caller's reference is unchanged.
            document = candidate;
            return 1;
        }
    }
    return 0;
}

} // namespace slug_mark_inventory

int32_t SlugMarkInventory::FindOpenDocumentByDvfKey(const dvfKeyObj &file, IxUIDRef &document) {
    return FindOpenDocument<DokSlug>([&](const DokSlug &slug) { return slug.dvfkey == file.dvfkeyi; }, document);
}

int32_t SlugMarkInventory::FindOpenTempDocument(const proKeyObj &element, IxUIDRef &document) {
    // Both keys must agree: a document with prokey 7 and kavkey 3 is not the one for prokey 7 and
    // kavkey 2.
    return FindOpenDocument<TempDocSlug>(
        [&](const TempDocSlug &slug) { return slug.prokey == element.prokeyi && slug.kavkey == element.prokavkeyi; },
        document);
}

int32_t SlugMarkInventory::FindOpenTemplateDocument(const vgbKeyObj &docTemplate, IxUIDRef &document) {
    return FindOpenDocument<VgbSlug>([&](const VgbSlug &slug) { return slug.vgbkey == docTemplate.vgbkeyi; }, document);
}

int32_t SlugMarkInventory::FindOpenDocumentOfDocument(const Document &dbDocument, IxUIDRef &document) {
    // The variant file is tested first and decides when both tests would hold. A document of
    // neither sort gives 0 and leaves the reference unchanged.
    if (dbDocument.IsVariantFileDocument())
        return FindOpenDocumentByDvfKey(dbDocument.GetDvfKey(), document);
    if (dbDocument.IsElementDocument())
        return FindOpenTempDocument(dbDocument.GetOwnElementKey(), document);
    return 0;
}

int32_t SlugMarkInventory::FillBriefingSlugFromFrame(const IxUIDRef &item, BriefingSlug &slug) {
    // Cleared before the first test, so an item that is no text frame gives 0 with an empty slug,
    // and a caller cannot tell that case by the result alone.
    slug.ClearBuffer();
    if (!IxLayObjUtils::IsTextFrame(item))
        return 0;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
        return rc;
    // The text values are taken at position 0 of the story, so formatting that changes later in
    // the text has no influence. Everything is collected in locals first: an error on the way
    // leaves the slug cleared, not half filled.
    ZTWString font;
    int16_t flags = 0;
    if (const int32_t rc = IxTextUtils::GetFontStyle(story, 0, font, flags))
        return rc;
    double size = 0.0;
    if (const int32_t rc = IxTextUtils::GetCharAttribute(story, 0, size))
        return rc;
    int16_t alignment = 0;
    if (const int32_t rc = IxTextUtils::GetCharAttributeFlag(story, 0, alignment))
        return rc;
    int16_t transparency = 0;
    if (const int32_t rc = IxLayObjUtils::GetTransparency(item, transparency))
        return rc;
    ZTWString color;
    if (const int32_t rc = IxTextUtils::GetTextColor(story, 0, color))
        return rc;
    ZTWString face;
    // Flags 1 give "BOLD", 2 "ITALIC", 3 "BOLD,ITALIC" and 0 an empty face; the comma is added
    // only when a face is already there.
    if (flags & 1)
        face = ZTWString(u"BOLD");
    if (flags & 2)
        face += face.IsEmpty() ? ZTWString(u"ITALIC") : ZTWString(u",ITALIC");
    slug.font = font;
    slug.face = face;
    slug.size = size;
    slug.align = alignment;
    slug.transparent = transparency;
    slug.color = color;
    return 0;
}
