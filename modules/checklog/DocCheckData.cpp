#include "modules/checklog/DocCheckData.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "managers/config/DocumentCheckEntry.h"

namespace doc_check_data {

constexpr int32_t kTextYes = 0x60002;
constexpr int32_t kTextNo = 0x60003;
constexpr int32_t kTextTitle = 0x6001F;

const DocumentCheckEntry *EntryAt(const ZTObjArr &entries, int32_t i) {
    return dynamic_cast<const DocumentCheckEntry *>(entries.GetAt(i));
}

} // namespace doc_check_data

using namespace doc_check_data;

int32_t DocCheckData::Setup(const ZTObjArr &entries) {
    m_entries.Reset(0);
    if (const int32_t rc = m_entries.AddCopies(entries))
        return rc;
    int32_t rc = m_values.Reset(0);
    if (rc == 0)
        rc = m_values.Add(GetTextById(kTextYes), kYes);
    if (rc == 0)
        rc = m_values.Add(GetTextById(kTextNo), kNo);
    if (rc == 0)
        rc = AddColumnWithTextId(kCheckColumn, 0, kTextTitle, 350, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTitle(kChoiceColumn, 0, ZTWString(), 100, -1, -1);
    if (rc == 0)
        rc = SetColumnEditor(kCheckColumn, kShowOnly, 1, -1, nullptr, nullptr, nullptr, nullptr);
    if (rc == 0)
        rc = SetColumnEditor(kChoiceColumn, kChoiceList, 1, -1, nullptr, &m_values, nullptr, nullptr);
    RedrawView();
    return rc;
}

int32_t DocCheckData::Fill(const ZTObjArr &configurationEntries) {
    ClearAllRows();
    int32_t rc = 0;
    for (int32_t i = 0; i < m_entries.GetCount() && rc == 0; ++i) {
        const DocumentCheckEntry *entry = EntryAt(m_entries, i);
        if (!entry)
            continue;
        rc = AddRow(i);
        if (rc == 0)
            rc = StoreCellText(kCheckColumn, i, entry->GetSecondText());
        if (rc == 0)
            rc = StoreCellChoice(kChoiceColumn, i, FindEntry(*entry, configurationEntries) >= 0 ? kYes : kNo);
    }
    if (rc != 0)
        ClearAllRows();
    RedrawView();
    return rc;
}

int32_t DocCheckData::GetSelectedEntries(ZTObjArr &selected) const {
    selected.Reset(0);
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        if (GetCellChoiceKey(kChoiceColumn, i) != kYes)
            continue;
        if (const int32_t rc = selected.Add(*m_entries.GetAt(i))) {
            selected.Reset(0);
            return rc;
        }
    }
    return 0;
}

int32_t DocCheckData::FindEntry(const DocumentCheckEntry &entry, const ZTObjArr &entries) {
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const DocumentCheckEntry *other = EntryAt(entries, i);
        if (other && other->GetName().CompareNoCase(entry.GetName()) == 0)
            return i;
    }
    return -1;
}
