/*
 * Supplies the link list of one element: it picks the element's links that apply, renders their
 * cells and sorts them. SetElement stores the element and lets ReloadRows fetch its links, keep
 * those with an entry for the current pagination and variant, and add one row per link key. A row
 * holds only that key, so GetCellText looks the link up again for each cell. SortRows asks
 * GetCellText for the texts of the sort column and orders them by their leading numbers. The
 * element and the pagination are shared by all of these, so both must be set before a reload.
 */
#include "modules/linkui/LinkListBoxData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace link_list_data {

constexpr int32_t kTextNotPaginated = 0x606FD;

struct Column {
    int32_t id;
    int32_t kind;
    int32_t title;
    int32_t widget;
};
constexpr Column kColumns[] = {{LinkListBoxData::kId, 1, 0x60020, 21346},
                               {LinkListBoxData::kName, 1, 0x60453, 21347},
                               {LinkListBoxData::kPage, 3, 0x60047, 21348},
                               {LinkListBoxData::kElementId, 1, 0x606FA, 21349},
                               {LinkListBoxData::kNumber, 3, 0x60082, 21350}};

ZTWString Decimal(int32_t value) {
    const std::string digits = std::to_string(value);
    return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
}

// Reading stops at the first character that is no digit: "12,(14)" counts as 12, while "(7)" and a
// plain name count as 0. A null text is replaced first, because atol needs a real string.
int32_t LeadingNumber(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return static_cast<int32_t>(std::atol(narrow.GetText() ? narrow.GetText() : ""));
}

} // namespace link_list_data

using namespace link_list_data;

int32_t NumberComparator::Difference(const ZTWString &a, const ZTWString &b) {
    return LeadingNumber(a) - LeadingNumber(b);
}

int32_t NumberComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return Difference(ZTItemOf<_LBEntry2>(a)->text, ZTItemOf<_LBEntry2>(b)->text);
}

LinkListBoxData::LinkListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_element.Clear();
}

DataModelFactory *LinkListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

int32_t LinkListBoxData::DefineColumns() {
    for (const Column &c : kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, c.kind, c.title, 40, c.widget, -1))
            return rc;
    m_headerClicks = 1;
    m_rowMoving = 0;
    return 0;
}

int32_t LinkListBoxData::SetElement(const proKeyObj &element, int32_t force) {
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    // Stored before the reload, since ReloadRows takes the element from this member and not from
    // an argument.
    m_element = element;
    // A list whose links cannot be read stays empty; the list has nothing to report.
    ZTDiscard(ReloadRows(), "the rows of links that cannot be read stay empty");
    RedrawView();
    return 0;
}

int32_t LinkListBoxData::ReloadRows() {
    // Key 0 stands for no current element, so the list is emptied without asking the link manager.
    if (m_element.prokeyi == 0) {
        ClearRows();
        return 0;
    }
    ZTPtrArr links;
    if (const int32_t rc = ClientLinkMgr(Factory()).GetLinks(m_element.prokeyi, links, 1)) {
        // No rows of the element before stay under another one.
        ClearRows();
        return rc;
    }
    ClearRows();
    int32_t rc = 0;
    // The first row that cannot be added ends the loop and its code is returned. The rows added
    // before it stay, and the list control is still reloaded to show them.
    for (int32_t i = 0; i < links.GetCount() && rc == 0; ++i) {
        const auto *link = static_cast<LinkHLO *>(static_cast<ZTObject *>(links.GetAt(i)));
        if (link && link->HasEntry(m_pagination, m_element.prokavkeyi))
            rc = AddRow(link->GetData().lnkkeyi);
    }
    // The list data can exist without a control: the palette detaches its own on destruction.
    if (m_listControl)
        m_listControl->Reload();
    return rc;
}

ZTWString LinkListBoxData::PagesText(const ZTKeyArr &paginated, const ZTKeyArr &other) {
    if (paginated.GetCount() == 0 && other.GetCount() == 0)
        return GetTextById(kTextNotPaginated);
    std::u16string text;
    // The comma goes before every page but the first, across both loops. Pages 3 and 5 paginated
    // and page 8 not give "3,5,(8)".
    auto add = [&text](const std::u16string &page) {
        if (!text.empty())
            text += u",";
        text += page;
    };
    for (int32_t i = 0; i < paginated.GetCount(); ++i) {
        const ZTWString page = Decimal(paginated.GetAt(i));
        add(page.GetText());
    }
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        const ZTWString page = Decimal(other.GetAt(i));
        add(u"(" + std::u16string(page.GetText()) + u")");
    }
    return ZTWString(text.c_str());
}

ZTWString LinkListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    LinkHLO *link = ClientLinkMgr(Factory()).FindLink(rowKey);
    if (!link)
        return ZTWString();
    switch (columnId) {
    case kId:
        return Decimal(link->GetData().lnkkeyi);
    case kName:
        return link->GetElementName(m_element.prokavkeyi, m_pagination);
    case kPage: {
        ZTKeyArr paginated, other;
        // Pages that cannot be read give an empty cell, which keeps a failure distinct from the
        // "not paginated" text for a link without pages.
        if (link->GetPages(m_pagination, m_element.prokavkeyi, paginated, other) != 0)
            return ZTWString();
        return PagesText(paginated, other);
    }
    case kElementId:
        return Decimal(link->GetData().lnkdobkeyi);
    case kNumber:
        return Decimal(link->GetData().lnknums);
    default:
        return ZTWString();
    }
}

void LinkListBoxData::SortRows(ZTKeyArr &rows) {
    if (rows.GetCount() == 0 || m_element.prokeyi == 0)
        return;
    // A negative sort column means none is chosen; the first column is used then.
    const int32_t column = GetColumnIdAt(GetSortColumn() < 0 ? 0 : GetSortColumn());
    // Each text is built once here, so the comparisons below need no further link lookups.
    std::vector<std::pair<ZTWString, int32_t>> texts;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        texts.emplace_back(GetCellText(column, rows.GetAt(i)), rows.GetAt(i));
    // Rows with equal numbers keep their given order. In the name column, names without a leading
    // number all compare as 0 and so stay as they were.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto &a, const auto &b) { return NumberComparator::Difference(a.first, b.first) < 0; });
    // Descending is the exact mirror of ascending, so rows with equal numbers change places as
    // well.
    if (m_sortDescending)
        std::reverse(texts.begin(), texts.end());
    // Collected apart from the caller's array, so a failed Add leaves the rows as they were.
    ZTKeyArr sorted;
    for (const auto &entry : texts)
        if (sorted.Add(entry.second) != 0)
            return;
    // Memory short: the rows stay in the order the list gave.
    if (rows.CopyFrom(sorted) != 0)
        return;
}
