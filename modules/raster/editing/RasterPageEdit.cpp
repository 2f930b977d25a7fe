#include "modules/raster/editing/RasterPageEdit.h"

#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/rfpData.h"
#include "modules/raster/editing/RasterEditTexts.h"

#include <algorithm>
#include <cstdint>

namespace raster_page_edit {

struct TypeText {
    int16_t type;
    int32_t text;
};

constexpr TypeText kTypeTexts[] = {{0, 0x60564}, {1, 0x60565}, {2, 0x60566}, {3, 0x60568}, {4, 0x60567}};
constexpr int32_t kAnyPageFrom = 0x60772;

void Clear(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
}

const rfpData *Field(const ZTObjArr &rows, int32_t i) { return dynamic_cast<const rfpData *>(rows.GetAt(i)); }

} // namespace raster_page_edit

using namespace raster_page_edit;

RasterPageEdit::RasterPageEdit(DataModelFactory *factory) : m_list(factory) {}

int32_t RasterPageEdit::SetOfferedTypes(const ZTKeyArr &types) {
    if (const int32_t rc = m_typeEntries.Reset(0))
        return rc;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const int32_t type = types.GetAt(i);
        const auto *entry = std::find_if(std::begin(kTypeTexts), std::end(kTypeTexts),
                                         [type](const TypeText &t) { return t.type == type; });
        if (entry == std::end(kTypeTexts))
            continue;
        ZTWString text;
        if (type == 3 && !m_editMode) {
            text.Format(GetTextById(kAnyPageFrom).GetText(), static_cast<long>(m_documentPage));
        } else {
            text = GetTextById(entry->text);
        }
        if (const int32_t rc = m_typeEntries.Add(text, type))
            return rc;
    }
    return 0;
}

int32_t RasterPageEdit::GetTypeIndex() const {
    for (int32_t i = 0; i < m_typeEntries.GetCount(); ++i)
        if (m_typeEntries.GetKeyAt(i) == m_layout.rastyps)
            return i;
    return 0;
}

int32_t RasterPageEdit::SetOtherTitles(const LBArray2 &titles) {
    if (const int32_t rc = m_otherTitles.Reset(0))
        return rc;
    for (int32_t i = 0; i < titles.GetCount(); ++i)
        if (const ZTWString *text = titles.GetTextAt(i))
            if (const int32_t rc = m_otherTitles.Add(*text, titles.GetKeyAt(i)))
                return rc;
    return 0;
}

int32_t RasterPageEdit::SetFields(const ZTObjArr &rows) {
    m_fields.Reset(0);
    Clear(m_positions);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const rfpData *row = Field(rows, i)) {
            if (const int32_t rc = m_fields.Add(*row))
                return rc;
            if (const int32_t rc = m_positions.Add(i))
                return rc;
        }
    return 0;
}

void RasterPageEdit::SetEditMode(int32_t mode) {
    m_editMode = mode;
    m_list.SetEditMode(mode);
}

void RasterPageEdit::SetPageNumbers(int32_t selectionPage, int32_t documentPage) {
    m_selectionPage = selectionPage;
    m_documentPage = documentPage;
}

int32_t RasterPageEdit::SetPageType(int16_t type) {
    m_layout.rastyps = type;
    int32_t lowest = 32767, highest = 0;
    for (int32_t i = 0; i < m_fields.GetCount(); ++i) {
        lowest = std::min<int32_t>(lowest, Field(m_fields, i)->rfpsnrs);
        highest = std::max<int32_t>(highest, Field(m_fields, i)->rfpsnrs);
    }
    const auto shown = [&](const rfpData &row) {
        switch (type) {
        case 0:
            return row.rfpsnrs == lowest;
        case 1:
            return row.rfpsnrs == highest;
        case 2:
        case 4:
            return true;
        case 3:
            return row.rfpsnrs == m_selectionPage;
        default:
            return false;
        }
    };
    Clear(m_shown);
    ZTObjArr rows;
    for (int32_t i = 0; i < m_fields.GetCount(); ++i)
        if (shown(*Field(m_fields, i))) {
            if (const int32_t rc = rows.Add(*m_fields.GetAt(i)))
                return rc;
            if (const int32_t rc = m_shown.Add(i))
                return rc;
        }
    return m_list.Load(m_layout, rows);
}

bool RasterPageEdit::IsValid() const {
    return RasterEditTexts::IsFreshName(m_title, kMaxTitleLength, m_otherTitles) && m_list.GetFieldCount() >= 1 &&
           !m_list.HasRepeatedNumbers();
}

bool RasterPageEdit::IsApplyEnabled() { return IsValid() && m_list.IsSortedByNumber(); }

void RasterPageEdit::TakeControls(int16_t type, bool applyElementLayouts) {
    m_layout.rasbezc = m_title;
    m_layout.rastyps = type;
    m_layout.rasflgi = applyElementLayouts ? (m_layout.rasflgi | kApplyElementLayouts)
                                           : (m_layout.rasflgi & ~kApplyElementLayouts);
}

int32_t RasterPageEdit::TakeRows(ZTObjArr &rows, ZTKeyArr &positions) const {
    ZTKeyArr listed;
    Clear(positions);
    if (const int32_t rc = m_list.GetRows(rows, listed))
        return rc;
    // The list counts among the rows it was handed; the opener among the rows it handed in.
    for (int32_t i = 0; i < listed.GetCount(); ++i) {
        const int32_t at = m_shown.GetAt(listed.GetAt(i));
        if (const int32_t rc = positions.Add(m_positions.GetAt(at)))
            return rc;
    }
    return 0;
}

int32_t RasterPageEdit::AcceptApplied() {
    ZTObjArr rows;
    ZTKeyArr listed;
    if (const int32_t rc = m_list.GetRows(rows, listed))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (auto *field = dynamic_cast<rfpData *>(m_fields.GetAt(m_shown.GetAt(listed.GetAt(i)))))
            if (const int32_t rc = (*field = *Field(rows, i)))
                return rc;
    Clear(m_positions);
    for (int32_t i = 0; i < m_fields.GetCount(); ++i)
        if (const int32_t rc = m_positions.Add(i))
            return rc;
    return 0;
}

int32_t RasterPageEdit::ExtractPageRows(int16_t page, ZTObjArr &rows, ZTKeyArr &positions) const {
    rows.Reset(0);
    Clear(positions);
    for (int32_t i = 0; i < m_fields.GetCount(); ++i) {
        const rfpData *row = Field(m_fields, i);
        if (row->rfpsnrs != page)
            continue;
        rfpData copy = *row;
        copy.rfpsnrs = 0;
        if (const int32_t rc = rows.Add(copy))
            return rc;
        if (const int32_t rc = positions.Add(m_positions.GetAt(i)))
            return rc;
    }
    return 0;
}

RasterPageEdit::Compact RasterPageEdit::CompactLayout(const Compact &frames) {
    const int32_t distance = frames.okTop - frames.listTop;
    return {frames.okTop, frames.listTop, frames.cancelTop - distance, frames.windowHeight - distance};
}
