/*
 * Builds the rows of a work-plan schedule and the order in which documents are listed.
 * DefineColumns lays out three fixed columns and one per status; AddDocument then fills a row by
 * loading the document's workflow entries and asking StatusCell for each status's text and colour.
 * Both must be given the same status list, because a status is tied to its column only by its
 * position. Errors travel as return codes, and the first one ends the work. DocScheduleSorter
 * works independently of the rows, on its own copies of the name lists.
 */
#include "modules/docpalette/ScheduleData.h"

#include "app/contracts/DocParam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>
#include <vector>

namespace schedule_data {

constexpr int32_t kProjectTitle = 0x6003F, kPagesTitle = 0x60049, kVariantTitle = 0x60041;
constexpr int16_t kWorkflowObjectType = 150;

ZTWString DateText(const ZTDatum &date) {
    if (date.IsNull() || date.IsNullDateTime())
        return ZTWString(u"-");
    ZTString text;
    if (date.Format(text, "%d.%m.%Y") != 0)
        return ZTWString(u"-");
    // Widening byte by byte is enough here, as this format yields only digits and dots.
    const std::string bytes(text.GetText());
    return ZTWString(std::u16string(bytes.begin(), bytes.end()).c_str());
}

bool HasDate(const ZTDatum &date) {
    return !date.IsNull() && !date.IsNullDateTime();
}

// The pointer refers into `names` and is null for an unknown key, so callers substitute an empty
// text.
const ZTWString *NameOf(const LBArray2 &names, int32_t key) {
    const int32_t at = names.FindKey(key);
    return at >= 0 ? names.GetTextAt(at) : nullptr;
}

} // namespace schedule_data

int32_t ScheduleData::DefineColumns(const LBArray2 &statuses) {
    using namespace schedule_data;
    int32_t rc = AddColumnWithTextId(kProject, kColumnFlags, kProjectTitle, 100, 0, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kPages, kColumnFlags, kPagesTitle, 50, 0, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kVariant, kColumnFlags, kVariantTitle, 80, 0, -1);
    for (int32_t i = 0; rc == 0 && i < statuses.GetCount(); ++i) {
        const ZTWString *name = statuses.GetTextAt(i);
        // Position i gives column kFirstStatus + i: the third status (i = 2) lands in column 5,
        // where AddDocument puts its cell.
        rc = AddColumnWithTitle(kFirstStatus + i, kColumnFlags, name ? *name : ZTWString(), 100, 0, -1);
    }
    return rc;
}

ZTWString ScheduleData::PagesText(int32_t first, int32_t last) {
    std::string text = std::to_string(first);
    if (last != first)
        text += " - " + std::to_string(last);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// Dates decide the colour first; kCurrent applies only when they gave none. Planned on the 10th
// and actual on the 12th is kLate, actual on the 10th is kFinished. An actual date without a
// planned one is also kFinished. With only a planned date the cell turns kLate as soon as `now`
// reaches it, equality included.
int32_t ScheduleData::StatusCell(const wfsData *entry, bool currentStatus, const ZTDatum &now, ZTWString &text) {
    using namespace schedule_data;
    text = ZTWString(u"-");
    text += u" / ";
    text += u"-";
    int32_t colour = kNoColour;
    if (entry) {
        text = DateText(entry->wfsetsd);
        text += u" / ";
        text += DateText(entry->wfsetid);
        const bool planned = HasDate(entry->wfsetsd), actual = HasDate(entry->wfsetid);
        if (planned && actual)
            colour = entry->wfsetid > entry->wfsetsd ? kLate : kFinished;
        else if (actual)
            colour = kFinished;
        else if (planned && !(now < entry->wfsetsd))
            colour = kLate;
    }
    if (colour == kNoColour && currentStatus)
        colour = kCurrent;
    return colour;
}

int32_t ScheduleData::AddDocument(DataModelFactory *factory, const DocParam &document, const LBArray2 &statuses,
                                  const LBArray2 &catalogNames, const LBArray2 &variantNames, const ZTDatum &now) {
    using namespace schedule_data;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    LBArray2 cells;
    const ZTWString *project = NameOf(catalogNames, document._nKatKey);
    const ZTWString *variant = NameOf(variantNames, document._nKavKey);
    int32_t rc = cells.Add(project ? *project : ZTWString(), kProject);
    if (rc == 0)
        rc = cells.Add(PagesText(document._nFirstPage, document._nLastPage), kPages);
    if (rc == 0)
        rc = cells.Add(variant ? *variant : ZTWString(), kVariant);
    wobData wob;
    wob.Clear();
    ZTObjArr entries;
    // A document without a workflow object gets a cleared row: no dates yet.
    if (rc == 0)
        rc = ClientWobMgr(factory).LoadByObject(document._nDokKey, document._nKavKey, kWorkflowObjectType, wob);
    // Key 0 means there is no workflow object; `entries` then stays empty and each status cell
    // reads "- / -".
    if (rc == 0 && wob.wobkeyi != 0)
        rc = ClientWfsMgr(factory).LoadByWob(wobKeyObj(wob.wobkeyi), entries);
    struct Colour {
        int32_t column, code;
    };
    // Colours are collected first because SetCellColor addresses the cell by row key, and the row
    // is added only after all its cells are known.
    std::vector<Colour> colours;
    for (int32_t i = 0; rc == 0 && i < statuses.GetCount(); ++i) {
        const int32_t status = statuses.GetKeyAt(i);
        const wfsData *entry = nullptr;
        // The first row with the status key wins; later rows for the same status are not looked
        // at.
        for (int32_t e = 0; e < entries.GetCount() && !entry; ++e)
            if (const auto *row = static_cast<const wfsData *>(entries.GetAt(e)); row->wfsstakeys == status)
                entry = row;
        ZTWString text;
        const int32_t code = StatusCell(entry, status == document._nWorkflowState, now, text);
        rc = cells.Add(text, kFirstStatus + i);
        if (code != kNoColour)
            colours.push_back({kFirstStatus + i, code});
    }
    if (rc == 0)
        rc = AddRowWithCells(document._nDvfKey, cells, 1);
    for (const Colour &c : colours)
        if (rc == 0)
            rc = SetCellColor(c.code, c.column, document._nDvfKey);
    return rc;
}

// The lists are copied, so the sorter does not depend on the caller's lists afterwards.
DocScheduleSorter::DocScheduleSorter(const LBArray2 &catalogNames, const LBArray2 &variantNames) {
    ZTDiscard(m_catalogNames.CopyFrom(catalogNames), "a name not copied sorts as empty");
    ZTDiscard(m_variantNames.CopyFrom(variantNames), "a name not copied sorts as empty");
}

// Each criterion counts only while the earlier ones are equal. Equal keys skip the name lookup,
// and two different keys with the same name fall through to the next criterion. A key missing from
// its list compares as an empty name.
int32_t DocScheduleSorter::CompareDocuments(const DocParam &a, const DocParam &b) const {
    const auto name = [](const LBArray2 &names, int32_t key) {
        const ZTWString *text = schedule_data::NameOf(names, key);
        return text ? *text : ZTWString();
    };
    int32_t result = 0;
    if (a._nKatKey != b._nKatKey)
        result = name(m_catalogNames, a._nKatKey).Compare(name(m_catalogNames, b._nKatKey));
    if (result == 0)
        result = a._nFirstPage - b._nFirstPage;
    if (result == 0 && a._nKavKey != b._nKavKey)
        result = name(m_variantNames, a._nKavKey).Compare(name(m_variantNames, b._nKavKey));
    return result;
}

int32_t DocScheduleSorter::Compare(const ZTObject *a, const ZTObject *b) const {
    // The cast is unchecked, so the sorter may be used only on arrays whose elements are DocParam
    // records.
    return CompareDocuments(*reinterpret_cast<const DocParam *>(a), *reinterpret_cast<const DocParam *>(b));
}
