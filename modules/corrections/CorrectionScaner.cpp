/*
 * Finds the page items and text passages that belong to corrections and gathers them in a hash
 * table with one DocCorrection per correction key. ScanDocument hands the scanner itself to the
 * box scan, Visit reads an item's slug or a story's marks, Passes filters them, and Entry finds or
 * makes the table's entry. FindDocCorrection runs one such scan for a single key.
 */
#include "modules/corrections/CorrectionScaner.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

#include <memory>
#include <new>

int32_t CorrectionScanerBase::Start() {
    if (m_map)
        m_map->Clear(0);
    return 0;
}

// A failed scan leaves no partial results in the map; the error itself is passed through
// unchanged.
int32_t CorrectionScanerBase::Finish(int32_t error) {
    if (error != 0 && m_map)
        m_map->Clear(0);
    return error;
}

int32_t CorrectionScanerBase::ScanDocument(const IxUIDRef &document) {
    return IxBoxScaner::Scan(*this, document, 0, 0x7FFFFFFF, 0, 0, 1, 1, 0);
}

bool CorrectionScanerBase::Passes(int32_t korkey, int32_t objkey, int16_t objtype) const {
    // A filter of 0 lets every value through, and all three must agree.
    return (m_keyFilter == 0 || m_keyFilter == korkey) && (m_objectFilter == 0 || m_objectFilter == objkey) &&
           (m_typeFilter == 0 || static_cast<int16_t>(m_typeFilter) == objtype);
}

DocCorrection *CorrectionScanerBase::Entry(int32_t korkey, int32_t objkey, int16_t objtype) {
    if (!m_map)
        return nullptr;
    // The second key part is fixed at 0, and FindDocCorrection has to look up with the same 0.
    const korKeyObj key(korkey, 0);
    if (auto *found = dynamic_cast<DocCorrection *>(m_map->Find(key)))
        return found;
    std::unique_ptr<DocCorrection> made(new (std::nothrow) DocCorrection(key, objkey, objtype));
    if (!made || m_map->Add(key, made.get()) != 0)
        return nullptr;
    // Ownership goes to the map only once Add has succeeded; until then the unique_ptr frees the
    // entry on failure.
    return made.release();
}

int32_t CorrectionScaner::Visit(const IxUIDRef &item) {
    KorSlug slug;
    if (!IxSlugUtils::GetSlug(item, slug))
        return 0;
    if (!Passes(slug.korkey, slug.objkey, slug.objtype))
        return 0;
    DocCorrection *entry = Entry(slug.korkey, slug.objkey, slug.objtype);
    if (!entry)
        return ZTErr::ALLOCERR;
    // Several items with the same correction key collect in one entry, which keeps the object key
    // and type of the first.
    return entry->items.Add(item);
}

int32_t TextCorrectionScaner::Visit(const IxUIDRef &item) {
    if (!IxLayObjUtils::IsTextFrame(item))
        return 0;
    IxUIDRef story;
    int32_t shownStart = 0, shownEnd = 0, storyLength = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, shownStart, shownEnd, storyLength))
        return rc;
    for (int32_t position = 0;;) {
        CorrectionMark mark;
        int32_t start = 0, end = 0;
        if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1 || end <= start)
            return 0;
        // Moved on before the filter, as the continue below would otherwise read the same mark
        // again without end.
        position = end;
        if (!Passes(mark.korkey, mark.objkey, mark.objtype))
            continue;
        DocCorrection *entry = Entry(mark.korkey, mark.objkey, mark.objtype);
        if (!entry)
            return ZTErr::ALLOCERR;
        // A later mark of the same correction replaces the story and range of an earlier one, so
        // the last one visited is kept.
        entry->Reset();
        entry->story = story;
        entry->textStart = start;
        entry->textLength = end - start;
        if (const int32_t rc = entry->items.Add(item))
            return rc;
    }
}

bool FindDocCorrection(const IxUIDRef &document, int32_t korkey, DocCorrection &found, bool textMark) {
    ZTObjHashTable map;
    int32_t rc = 0;
    if (textMark) {
        TextCorrectionScaner scan(&map, korkey, 0, 0);
        rc = scan.ScanDocument(document);
    } else {
        CorrectionScaner scan(&map, korkey, 0, 0);
        rc = scan.ScanDocument(document);
    }
    if (rc != 0)
        return false;
    const auto *entry = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(korkey, 0)));
    // The result is copied out because the map is local and ends with this call; a failed copy
    // counts as not found.
    return entry && found.Assign(*entry) == 0;
}
