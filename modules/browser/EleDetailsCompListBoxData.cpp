/*
 * Fills a list control with one row per component and answers its questions about cell text, cell
 * graphic and sort order. SetComponents copies the records and template names; a row carries just
 * a komkeyi, so cell lookups go back through Find to the copied record. GetCellText also serves
 * sorting: Resort reads the sort column's text for each row and adds the rows again in the new
 * order. DefineColumns has to run before kind texts are asked for, since it loads the names they
 * come from. The selection crosses a rebuild as component keys, because row positions change.
 */
#include "modules/browser/EleDetailsCompListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/komData.h"
#include "datamodel/rakData.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/DunkaNameComparator.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace ele_details_comp_list {

// The block sits in the upper 16 bits and the number in the lower ones: Text(6, 86) is 6 * 65536 +
// 86 = 393302. A number of 65536 or more would spill into the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

constexpr int16_t kEditionDunka = 4;

// The kind names in the order they are loaded: copy text, text with box, asset, layout object,
// logo, copy text box, raw text.
constexpr int32_t kKindTexts[] = {Text(6, 86), Text(6, 85), Text(6, 83), Text(6, 82),
                                  Text(6, 88), Text(6, 87), Text(4, 2)};
// Indexes into kKindTexts and m_kindNames, so a new kind needs its text at the same place and a
// larger m_kindNames, which has seven entries.
enum Kind { kCopyText, kTextWithBox, kAsset, kLayoutObject, kLogo, kCopyTextBox, kRawText };

// Indexed with the low two bits of komflgi, so there must be four entries.
constexpr int32_t kTranslationTexts[] = {Text(6, 1691), Text(6, 1692), Text(6, 1693), Text(6, 1694)};

struct ColumnDef {
    int32_t id;
    int32_t flags;
    int32_t title;
    int16_t width;
    int32_t tag;
};

// The columns are added in this order, which is not the order of their ids: kTemplate (6) comes
// before kId (5). A column position must therefore be turned into an id first, as Resort does with
// GetColumnIdAt.
constexpr ColumnDef kColumns[] = {
    {EleDetailsCompListBoxData::kPlaced, 27, -1, 14, 20835},
    {EleDetailsCompListBoxData::kKind, 1, Text(6, 2342), 80, 20836},
    {EleDetailsCompListBoxData::kName, 1, Text(6, 1498), 80, 20837},
    {EleDetailsCompListBoxData::kPage, 1, Text(6, 71), 40, 20838},
    {EleDetailsCompListBoxData::kTemplate, 1, Text(6, 1119), 80, 20839},
    {EleDetailsCompListBoxData::kId, 1, Text(6, 2343), 40, 20840},
    {EleDetailsCompListBoxData::kGlobal, 3, Text(6, 1120), 40, 20841},
    {EleDetailsCompListBoxData::kNumber, 1, Text(6, 1121), 40, 20842},
    {EleDetailsCompListBoxData::kTranslation, 1, Text(6, 1122), 40, 20843},
    {EleDetailsCompListBoxData::kCategory, 1, Text(6, 1124), 80, 20844},
    {EleDetailsCompListBoxData::kLastUser, 1, Text(6, 42), 40, 20845},
    {EleDetailsCompListBoxData::kLastChange, 1, Text(6, 43), 40, 20846},
    {EleDetailsCompListBoxData::kInternet, 1, Text(6, 1123), 40, 20847},
    {EleDetailsCompListBoxData::kPrint, 1, Text(6, 1125), 40, 20848},
};

// Each byte becomes one UTF-16 unit without any decoding, so the text must be plain ASCII, as the
// digits from std::to_string are.
ZTWString Wide(const std::string &text) {
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

ZTWString Yes(bool yes) {
    return ZTWString(yes ? u"y" : u"");
}

// Leading digits of the cell's 8-bit text; none give 0.
int64_t LeadingNumber(const ZTWString &text) {
    std::string digits;
    const char16_t *units = text.GetText();
    // The first unit that is no digit ends the loop, so "12a" gives 12, and "-5" gives 0 because
    // the sign already stops it.
    for (int32_t i = 0; i < text.GetLength() && units[i] >= u'0' && units[i] <= u'9'; ++i)
        digits.push_back(static_cast<char>(units[i]));
    // A run of digits too long for 64 bits is clamped by strtoll to the largest value instead of
    // wrapping round.
    return digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
}

} // namespace ele_details_comp_list

namespace edcl = ele_details_comp_list;

// One renderer and three shapes serve all cells. They are allocated with nothrow, so a pointer may
// stay null; GetCellGraphic then returns no graphic for the cells that need it.
EleDetailsCompListBoxData::EleDetailsCompListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("EleDetailsCompListBoxData");
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_dot = new (std::nothrow) IxPrimitiveOval(5, 5);
    m_dash = new (std::nothrow) IxPrimitiveRect(5, 0);
    m_ring = new (std::nothrow) IxPrimitiveOval(5, 5);
    const IxRgbColor black(0, 0, 0);
    for (IxPrimitive *shape :
         {static_cast<IxPrimitive *>(m_dot), static_cast<IxPrimitive *>(m_dash), static_cast<IxPrimitive *>(m_ring)})
        if (shape)
            shape->SetForeColor(black);
    if (m_dot)
        m_dot->SetBackColor(black);
    if (m_dash)
        m_dash->SetBackColor(black);
    if (m_ring)
        m_ring->SetOutlineOnly(1);
}

// The object owns all four. The renderer goes first, ahead of the shapes that GetCellGraphic hands
// to it.
EleDetailsCompListBoxData::~EleDetailsCompListBoxData() {
    delete m_render;
    delete m_dot;
    delete m_dash;
    delete m_ring;
}

const IxPrimitive *EleDetailsCompListBoxData::Dot() const {
    return m_dot;
}

const IxPrimitive *EleDetailsCompListBoxData::Ring() const {
    return m_ring;
}

const IxPrimitive *EleDetailsCompListBoxData::Dash() const {
    return m_dash;
}

// Stops at the first column that cannot be added and returns its code; the two click settings are
// then left as they were.
int32_t EleDetailsCompListBoxData::DefineColumns() {
    for (size_t i = 0; i < std::size(edcl::kKindTexts); ++i)
        m_kindNames[i] = GetTextById(edcl::kKindTexts[i]);
    for (const edcl::ColumnDef &c : edcl::kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, c.flags, c.title, c.width, c.tag, -1))
            return rc;
    m_cellClickOption = 1;
    m_headerClicks = 1;
    return 0;
}

// Without refill the old rows stay in the control: a row whose component is gone from the new
// records shows empty cells, because Find returns null for it. A failed copy returns at once,
// before the rows are touched.
int32_t EleDetailsCompListBoxData::SetComponents(const ZTObjArr &components, const LBArray2 &templateNames,
                                                 const ZTKeyArr &selected, int32_t refill) {
    m_components.Reset(0);
    if (const int32_t rc = m_components.AddCopies(components))
        return rc;
    m_templateNames.Clear();
    for (int32_t i = 0; i < templateNames.GetCount(); ++i)
        if (const int32_t rc = m_templateNames.Add(*templateNames.GetTextAt(i), templateNames.GetKeyAt(i)))
            return rc;
    if (!refill)
        return 0;
    ClearRows();
    int32_t rc = 0;
    // The first row that cannot be added ends the loop. The rows added so far are still drawn and
    // selected, and the code goes back to the caller.
    for (int32_t i = 0; rc == 0 && i < m_components.GetCount(); ++i)
        rc = AddRow(static_cast<const komData *>(m_components.GetAt(i))->komkeyi);
    RedrawView();
    // Must follow the rows, since SelectKeys turns keys into row positions and would find none
    // earlier.
    SelectKeys(selected);
    return rc;
}

// A linear search that runs for each cell asked for, so sorting n rows costs up to n * n
// comparisons. With duplicate keys the first record wins. The pointer leads into m_components and
// must not be kept across SetComponents.
const komData *EleDetailsCompListBoxData::Find(int32_t key) const {
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto *row = static_cast<const komData *>(m_components.GetAt(i));
        if (row->komkeyi == key)
            return row;
    }
    return nullptr;
}

// Selected positions outside the rows are skipped. A failed Add ends the loop, yet the keys
// collected before it still count, so 1 can come with a partial list.
int32_t EleDetailsCompListBoxData::GetSelectedKeys(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
    MCListBas2 *control = GetListControl();
    ZTKeyArr positions;
    if (control && control->GetSelection(positions) == 0)
        for (int32_t i = 0; i < positions.GetCount(); ++i)
            if (positions.GetAt(i) >= 0 && positions.GetAt(i) < GetRowCount() &&
                keys.Add(GetRowKey(positions.GetAt(i))) != 0)
                break;
    return keys.GetCount() > 0 ? 1 : 0;
}

// Keys without a row are passed over. If a position cannot be stored, the method returns before
// SetSelection and the control keeps its selection.
void EleDetailsCompListBoxData::SelectKeys(const ZTKeyArr &keys) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    ZTKeyArr positions;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t at = GetRowIndex(keys.GetAt(i)); at >= 0 && positions.Add(at) != 0)
            return;
    if (control->SetSelection(positions) != 0)
        return;
}

ZTWString EleDetailsCompListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const komData *row = Find(rowKey);
    if (!row)
        return ZTWString();
    switch (columnId) {
    case kPlaced:
        // GetCellGraphic picks the dot and the ring by the same values 1 and 2, so both places
        // must change together.
        return ZTWString(row->komplas == 1 ? u"y" : row->komplas == 2 ? u"n" : u"");
    case kKind:
        switch (row->komtyps) {
        case 1:
            // Type 1 covers three kinds and komlf2i is tested first: with komlf2i 7 and komlf1i 3
            // the row is raw text, with 0 and 3 text with box, with 0 and 0 copy text.
            return m_kindNames[row->komlf2i != 0   ? edcl::kRawText
                               : row->komlf1i == 0 ? edcl::kCopyText
                                                   : edcl::kTextWithBox];
        case 2:
            return m_kindNames[edcl::kLayoutObject];
        case 3:
            return m_kindNames[edcl::kAsset];
        case 4:
            return m_kindNames[edcl::kCopyTextBox];
        case 5:
            return m_kindNames[edcl::kLogo];
        default:
            return ZTWString();
        }
    case kName:
        return row->kombezc;
    case kTemplate: {
        const int32_t at = m_templateNames.FindKey(row->komkypkeyi);
        return at >= 0 ? *m_templateNames.GetTextAt(at) : ZTWString();
    }
    case kId:
        return edcl::Wide(std::to_string(row->komkeyi));
    case kGlobal:
        return edcl::Yes(row->komkavkeyi == 0);
    case kNumber:
        return edcl::Wide(std::to_string(row->komnums));
    case kTranslation:
        // The mask keeps the index within 0 to 3 whatever other flags are set: komflgi 6 gives 6 &
        // 3 = 2, the third text.
        return GetTextById(edcl::kTranslationTexts[row->komflgi & 3]);
    case kCategory: {
        DataModelFactory *factory = m_app.GetDataModelFactory();
        // The category is looked up anew for each cell, so sorting by this column asks RasterMgr
        // once for each row that has a category key.
        const RasterCategory *category =
            row->komrakkeyi != 0 && factory ? RasterMgr(factory).GetRasterCategory(rakKeyObj(row->komrakkeyi)) : nullptr;
        return category ? category->GetData().rakbezc : ZTWString();
    }
    case kLastUser:
        return row->komnlbc;
    case kLastChange:
        return row->komdlad.IsNull() ? ZTWString() : edcl::Wide(row->komdlad.FormatDateTime().GetText());
    case kInternet:
        return edcl::Yes(row->komifls != 0);
    case kPrint:
        // The test is the reverse of the internet column's: here 0 means yes. GetCellGraphic tests
        // it the same way.
        return edcl::Yes(row->kompfls == 0);
    default:
        // The page column has no text.
        return ZTWString();
    }
}

// Returns the shared renderer loaded with this cell's shape, so the caller has to draw it before
// asking for another cell, which may swap the shape.
ZTCellRenderer2 *EleDetailsCompListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    // Cleared ahead of the early returns, so GetLastMark cannot report the mark of an earlier
    // cell.
    m_lastMark = nullptr;
    const komData *row = Find(rowKey);
    if (!row || !m_render)
        return nullptr;
    IxPrimitive *mark = nullptr;
    switch (columnId) {
    case kPlaced:
        mark = row->komplas == 1 ? static_cast<IxPrimitive *>(m_dot)
               : row->komplas == 2 ? static_cast<IxPrimitive *>(m_ring)
                                   : nullptr;
        break;
    case kGlobal:
        mark = row->komkavkeyi == 0 ? static_cast<IxPrimitive *>(m_dot) : static_cast<IxPrimitive *>(m_dash);
        break;
    case kInternet:
        mark = row->komifls != 0 ? static_cast<IxPrimitive *>(m_dot) : static_cast<IxPrimitive *>(m_dash);
        break;
    case kPrint:
        mark = row->kompfls == 0 ? static_cast<IxPrimitive *>(m_dot) : static_cast<IxPrimitive *>(m_dash);
        break;
    default:
        break;
    }
    if (!mark)
        return nullptr;
    m_lastMark = mark;
    m_render->SetPrimitive(mark);
    return m_render;
}

void EleDetailsCompListBoxData::Resort() {
    if (GetColumnCount() <= 0)
        return;
    ZTKeyArr selected;
    ZTDiscard(GetSelectedKeys(selected), "nothing selected keeps nothing to select again");
    // With no sort column chosen the position is negative, and the first column is used.
    const int32_t position = GetSortColumn() < 0 ? 0 : GetSortColumn();
    const int32_t columnId = GetColumnIdAt(position);
    std::vector<int32_t> order;
    // These texts are compared as numbers, since as text "10" would come before "9". The page
    // column has no text, so all its rows count as 0.
    if (columnId == kPage || columnId == kId || columnId == kNumber) {
        std::vector<std::pair<int64_t, int32_t>> numbers;
        for (int32_t i = 0; i < GetRowCount(); ++i)
            numbers.emplace_back(edcl::LeadingNumber(GetCellText(columnId, GetRowKey(i))), GetRowKey(i));
        // std::sort is not stable, so rows with equal numbers may land in any order among
        // themselves.
        std::sort(numbers.begin(), numbers.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &n : numbers)
            order.push_back(n.second);
    } else {
        // Each text carries its row key, so the sorted list yields the keys in order. A failed Add
        // returns while the old rows are still in place.
        LBArray2 texts;
        for (int32_t i = 0; i < GetRowCount(); ++i)
            if (texts.Add(GetCellText(columnId, GetRowKey(i)), GetRowKey(i)) != 0)
                return;
        DataModelFactory *factory = m_app.GetDataModelFactory();
        const bool dunka = columnId == kName && factory && CentralConfig(factory).IsCustomer(edcl::kEditionDunka);
        if (dunka) {
            const DunkaNameComparator comparator;
            ZTDiscard(texts.Sort(&comparator), "an unsorted list keeps the rows as they were");
        } else {
            ZTDiscard(texts.SortByText(1), "an unsorted list keeps the rows as they were");
        }
        for (int32_t i = 0; i < texts.GetCount(); ++i)
            order.push_back(texts.GetKeyAt(i));
    }
    // Set means descending, as the flag is stored ("SortIsDescending").
    if (m_sortDescending)
        std::reverse(order.begin(), order.end());
    // Cleared only now, because the loops above still read keys and texts through the existing
    // rows.
    ClearRows();
    for (const int32_t key : order)
        if (AddRow(key) != 0)
            break;
    RedrawView();
    SelectKeys(selected);
}
