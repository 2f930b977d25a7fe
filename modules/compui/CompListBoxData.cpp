/*
 * Feeds the component list with rows, cell texts, symbols and sorting, and stores a new order when
 * rows are dragged. SetElement loads the component keys of an element into m_components and their
 * komkeyi into m_rows; the komkeyi is the row key, and a cell request finds its way back to the
 * component through FindRowComponent. GetCellText supplies the cell's text and also the text
 * SortRows compares, while GetCellGraphic supplies the symbols. MoveRows computes the new order
 * and StoreOrder saves it, reloads the list and updates the front document. InitColumns has to run
 * before cells are drawn, since it also loads the type texts.
 */
#include "modules/compui/CompListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "ix/core/IxNotify.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/rakData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/DunkaNameComparator.h"
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"
#include "modules/compui/CompListOrder.h"
#include "modules/compui/ModCompUI.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace comp_list_box_data {

// "Copy text", "Text with box", "Asset", "Layout object", "Logo", "Copy text box", "Table", "Raw text".
constexpr int32_t kTypeTextIds[8] = {0x60056, 0x60055, 0x60053, 0x60052, 0x60058, 0x60057, 0x6005A, 0x40002};
// Indexes into kTypeTextIds and m_typeTexts, so the order must match the ids above; a new entry in
// between shifts the texts of all that follow.
enum TypeText { kCopyText, kTextWithBox, kAsset, kLayoutObject, kLogo, kCopyTextBox, kTable, kRawText };

// A titleId of 0 stands for a column without a title, as the placement column has.
struct ColumnDef {
    int32_t id;
    int32_t titleId;
    int16_t width;
};
// In the order they are added; the host ids follow this order.
constexpr ColumnDef kColumnDefs[CompListBoxData::kColumns] = {
    {CompListBoxData::kPlaced, 0, 14},
    {CompListBoxData::kType, 0x60023, 40},
    {CompListBoxData::kName, 0x60021, 80},
    {CompListBoxData::kPage, 0x60047, 40},
    {CompListBoxData::kTemplate, 0x6045F, 80},
    {CompListBoxData::kId, 0x60020, 40},
    {CompListBoxData::kGlobal, 0x60460, 40},
    {CompListBoxData::kPosNo, 0x60461, 40},
    {CompListBoxData::kTranslation, 0x60462, 40},
    {CompListBoxData::kCategory, 0x60464, 80},
    {CompListBoxData::kLastUser, 0x6002A, 40},
    {CompListBoxData::kLastModified, 0x6002B, 40},
    {CompListBoxData::kInternet, 0x60463, 40},
    {CompListBoxData::kPrint, 0x60465, 40},
    {CompListBoxData::kPredecessorProject, 0x60467, 40},
    {CompListBoxData::kPredecessorElement, 0x60468, 40},
    {CompListBoxData::kPredecessorComponent, 0x60469, 40},
    {CompListBoxData::kOriginalUpdated, 0x60466, 40},
    {CompListBoxData::kAssetSizeChanged, 0x6045E, 40},
};
// "No translation", "To translate", "In translation", "Translated".
constexpr int32_t kTranslationTextIds[4] = {0x6069B, 0x6069C, 0x6069D, 0x6069E};

ZTWString Number(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters and the terminator, so 32 are
    // enough.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    ZTWString out;
    out.AssignFromString(ZTString(buffer), 0);
    return out;
}

ZTWString YesNo(bool yes) {
    return ZTWString(yes ? u"y" : u"n");
}

std::u16string U16(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

} // namespace comp_list_box_data

namespace clbd = comp_list_box_data;

CompListBoxData::CompListBoxData(ModCompUI &owner) : MCData2(kListId), m_owner(owner) {
    m_name = ZTString("CompListBoxData");
    // Each allocation may give null when memory is short; the list then works without that symbol,
    // as the uses test the pointers.
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_dot = new (std::nothrow) IxPrimitiveOval(5, 5);
    m_dash = new (std::nothrow) IxPrimitiveRect(5, 0);
    m_ring = new (std::nothrow) IxPrimitiveOval(5, 5);
    const IxRgbColor black(0, 0, 0);
    for (IxPrimitive *shape : {static_cast<IxPrimitive *>(m_dot), static_cast<IxPrimitive *>(m_dash)}) {
        if (shape) {
            shape->SetForeColor(black);
            shape->SetBackColor(black);
        }
    }
    if (m_ring) {
        m_ring->SetForeColor(black);
        m_ring->SetOutlineOnly(1);
    }
}

// The list owns the four objects; pointers from GetDot, GetDash, GetRing and GetCellGraphic end
// with it.
CompListBoxData::~CompListBoxData() {
    delete m_render;
    delete m_dot;
    delete m_dash;
    delete m_ring;
}

const IxPrimitive *CompListBoxData::GetDot() const {
    return m_dot;
}

const IxPrimitive *CompListBoxData::GetDash() const {
    return m_dash;
}

const IxPrimitive *CompListBoxData::GetRing() const {
    return m_ring;
}

int32_t CompListBoxData::InitColumns() {
    ReloadTypeTexts();
    int32_t rc = 0;
    for (int32_t i = 0; i < kColumns; ++i) {
        const clbd::ColumnDef &column = clbd::kColumnDefs[i];
        const int32_t flags = column.id == kPlaced ? kColumnFixedWidth : 0;
        rc = column.titleId ? AddColumnWithTextId(column.id, flags, column.titleId, column.width, kFirstHostId + i, -1)
                            : AddColumnWithTitle(column.id, flags, ZTWString(), column.width, kFirstHostId + i, -1);
    }
    m_rowMoving = 1;
    m_headerClicks = 1;
    // Several components are placed, dragged and edited at once.
    m_cellClickOption = 1;
    return rc;
}

void CompListBoxData::ReloadTypeTexts() {
    // Eight entries, as many as kTypeTextIds has. TypeText reads this cache, so changed texts show
    // only after another call.
    for (int32_t i = 0; i < 8; ++i)
        m_typeTexts[i] = GetTextById(clbd::kTypeTextIds[i]);
}

DataModelFactory *CompListBoxData::Factory() const {
    return m_owner.Factory();
}

int32_t CompListBoxData::IsStickerCategory(int32_t category) const {
    // Category 0 means none and is not looked up, so a component without a category stays listed.
    return category != 0 && m_owner.GetStickerCategories().Find(category) >= 0 ? 1 : 0;
}

int32_t CompListBoxData::SetElement(const proKeyObj &key, int32_t force) {
    // A copy: the caller may pass the held key itself, which is cleared below.
    const proKeyObj element(key.prokeyi, key.prokavkeyi);
    if (!force && element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    ZTObjArr selected;
    // Read while the old rows still exist, since the selected indexes are resolved through them.
    GetSelectedComponents(&selected);
    m_rows.FreeBlock();
    m_components.Reset(0);
    // Cleared until the load succeeds: after an error the held key is 0, 0, and the next call for
    // the same element loads again even without force.
    m_element = proKeyObj(0, 0);
    int32_t rc = 0;
    DataModelFactory *factory = Factory();
    if (element.prokeyi != 0 && factory) {
        ClientComponentMgr components(factory);
        ZTObjArr keys;
        rc = components.SelectElementComponents(element, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
            // Components that cannot be found, have kombfls set or belong to a sticker category
            // get no row; that is no error.
            const LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
            if (!component || component->GetData().kombfls != 0 || IsStickerCategory(component->GetData().komrakkeyi))
                continue;
            // One row per komkeyi: the element's own row came first.
            if (m_rows.Find(key->komkeyi) >= 0)
                continue;
            rc = m_components.Add(*key);
            if (rc == 0)
                rc = m_rows.InsertAt(m_rows.GetCount(), key->komkeyi);
        }
        // A half-loaded list is dropped, so the control shows either all rows or none.
        if (rc) {
            m_rows.FreeBlock();
            m_components.Reset(0);
        }
    }
    if (rc == 0)
        m_element = element;
    // Reload, sort and select in this order: SelectComponents passes row positions, which are
    // right only once the rows have their final order.
    if (m_listControl)
        m_listControl->Reload();
    Resort();
    SelectComponents(selected);
    return rc;
}

// Linear search, where the first match is the only one because SetElement admits each komkeyi
// once. The pointer belongs to m_components and does not outlast the next reload.
const komKeyObj *CompListBoxData::FindRowComponent(int32_t rowKey) const {
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const auto *key = static_cast<const komKeyObj *>(m_components.GetAt(i));
        if (key->komkeyi == rowKey)
            return key;
    }
    return nullptr;
}

bool CompListBoxData::GetSelectedComponents(ZTObjArr *keys) {
    if (keys)
        keys->Reset(0);
    if (!m_listControl)
        return false;
    ZTKeyArr indexes;
    ZTDiscard(m_listControl->GetSelection(indexes), "a control that cannot tell has nothing selected");
    if (keys) {
        // The control reports positions; GetRowKey turns each into a komkeyi, and positions
        // without a component are passed over.
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            if (const komKeyObj *key = FindRowComponent(GetRowKey(indexes.GetAt(i))))
                ZTDiscard(keys->Add(*key), "out of memory the selection is shorter");
    }
    return indexes.GetCount() > 0;
}

void CompListBoxData::SelectComponents(const ZTObjArr &keys) {
    if (!m_listControl)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        const int32_t index = key ? GetRowIndex(key->komkeyi) : -1;
        // Two given keys can share a komkeyi, as copies in different variants do, and its row must
        // be selected once.
        if (index >= 0 && indexes.Find(index) < 0)
            ZTDiscard(indexes.InsertAt(indexes.GetCount(), index), "out of memory the selection is shorter");
    }
    ZTDiscard(m_listControl->SetSelection(indexes), "the rows stay listed without the selection");
}

LComponent *CompListBoxData::FindComponent(int32_t rowKey) const {
    const komKeyObj *key = FindRowComponent(rowKey);
    DataModelFactory *factory = Factory();
    // No component pointer is held between calls; a component that is no longer found gives null
    // and thus empty cells.
    return key && factory ? ClientComponentMgr(factory).FindComponent(*key, 0) : nullptr;
}

Document *CompListBoxData::FrontDocument() const {
    DataModelFactory *factory = Factory();
    return factory ? GetFrontDocDbContext(factory) : nullptr;
}

// The first match wins: found in the document's variant gives the dot, then komplas 2 the ring,
// then a komdokkeyi of another document the dash. With front document 7, komdokkeyi 9 gives the
// dash, while 7 or 0 gives no mark.
CompListBoxData::Mark CompListBoxData::PlacementMark(const LComponent &component, Document *document) const {
    if (!document)
        return Mark::None;
    const kavKeyObj variant = document->GetVariantKavKey();
    if (document->FindInVariantFiles(component.GetKey(), &variant))
        return Mark::Dot;
    if (component.GetData().komplas == 2)
        return Mark::Ring;
    const int32_t placedIn = component.GetData().komdokkeyi;
    if (placedIn != 0 && placedIn != document->GetDokKeyValue())
        return Mark::Dash;
    return Mark::None;
}

ZTWString CompListBoxData::TypeText(const LComponent &component) const {
    const komData &row = component.GetData();
    switch (row.komtyps) {
    case 1:
        // komlf2i is tested first, so raw text stays raw text whatever komlf1i holds; otherwise
        // komlf1i 0 is copy text and any other value text with box.
        return m_typeTexts[row.komlf2i != 0 ? clbd::kRawText : row.komlf1i == 0 ? clbd::kCopyText : clbd::kTextWithBox];
    case 2:
        return m_typeTexts[clbd::kLayoutObject];
    case 3:
        return m_typeTexts[clbd::kAsset];
    case 4:
        return m_typeTexts[clbd::kCopyTextBox];
    case 5:
        return m_typeTexts[clbd::kLogo];
    default:
        return ZTWString();
    }
}

ZTWString CompListBoxData::PageText(const LComponent &component, Document &document) const {
    const kavKeyObj variant = document.GetKavKey();
    if (!document.FindInVariantFiles(component.GetKey(), &variant))
        return ZTWString();
    const komData &row = component.GetData();
    // A global component has komkavkeyi 0 and no variant of its own, so its element is looked up
    // in the document's variant.
    const int32_t elementVariant = row.komkavkeyi != 0 ? row.komkavkeyi : document.GetVariantKavKeyValue();
    const Element *element = ClientElementMgr(Factory()).FindElement(proKeyObj(row.komprokeyi, elementVariant), 0);
    if (!element)
        return ZTWString();
    // komsnrs is an offset to the element's prosnli: 12 and 2 give page 14. Adding as long long
    // keeps two 32-bit values from overflowing.
    return clbd::Number(static_cast<long long>(element->GetData().prosnli) + row.komsnrs);
}

ZTWString CompListBoxData::TemplateText(const LComponent &component, Document &document) const {
    const int32_t templateKey = component.GetData().komkypkeyi;
    if (templateKey == 0)
        return ZTWString();
    ClientKypMgr templates(Factory());
    kypData row;
    // The key with second part 0 goes first; only when it does not load is the document's kvtkeyi
    // tried. A template found under neither gives an empty cell, not an error.
    if (templates.LoadByKey(kypKeyObj(templateKey, 0), row) == 0)
        return row.kypbezc;
    if (templates.LoadByKey(kypKeyObj(templateKey, document.GetKvtKey().kvtkeyi), row) == 0)
        return row.kypbezc;
    return ZTWString();
}

ZTWString CompListBoxData::CategoryText(const LComponent &component) const {
    const int32_t category = component.GetData().komrakkeyi;
    if (category == 0)
        return ZTWString();
    const RasterCategory *found = RasterMgr(Factory()).GetRasterCategory(rakKeyObj(category));
    return found ? found->GetData().rakbezc : ZTWString();
}

ZTWString CompListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const LComponent *component = FindComponent(rowKey);
    Document *document = FrontDocument();
    // Without a front document every cell stays empty, also those that would not need one, such as
    // the name.
    if (!component || !document)
        return ZTWString();
    const komData &row = component->GetData();
    switch (columnId) {
    case kPlaced: {
        // The sort text follows the placement, not the icon: a component taken out again still
        // sorts as placed in the other document.
        if (PlacementMark(*component, document) == Mark::Dot)
            return clbd::YesNo(true);
        const int32_t placedIn = row.komdokkeyi;
        return placedIn != 0 && placedIn != document->GetDokKeyValue() ? clbd::YesNo(false) : ZTWString();
    }
    case kType:
        return TypeText(*component);
    case kName:
        return row.kombezc;
    case kPage:
        return PageText(*component, *document);
    case kId:
        return clbd::Number(row.komkeyi);
    case kTemplate:
        return TemplateText(*component, *document);
    // GetCellGraphic draws a symbol for this column; the y or n gives SortRows something to
    // compare.
    case kGlobal:
        return clbd::YesNo(row.komkavkeyi == 0);
    case kCategory:
        return CategoryText(*component);
    case kPosNo:
        return clbd::Number(row.komnums);
    case kTranslation:
        // The mask keeps the index within the four texts: komflgi 6 gives 2, "In translation";
        // higher bits do not matter.
        return GetTextById(clbd::kTranslationTextIds[row.komflgi & 3]);
    case kLastUser:
        return row.komnlbc;
    case kLastModified: {
        if (row.komdlad.IsNull())
            return ZTWString();
        ZTString text;
        ZTDiscard(row.komdlad.Format(text, "%x %X"), "the format always succeeds");
        ZTWString out;
        out.AssignFromString(text, 0);
        return out;
    }
    case kInternet:
        return clbd::YesNo(row.komifls != 0);
    case kPrint:
        return clbd::YesNo(row.kompfls == 0);
    case kPredecessorProject:
        return component->GetPredecessorText();
    case kPredecessorElement:
        return component->GetPredecessorTextFor(document->GetVariantKavKeyValue());
    case kPredecessorComponent:
        return component->GetPredecessorText2();
    // The columns kOriginalUpdated and kAssetSizeChanged end here: they have a symbol but no text.
    default:
        return ZTWString();
    }
}

ZTCellRenderer2 *CompListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    // Reset first, so that m_lastSymbol is null after every call that returns no symbol.
    m_lastSymbol = nullptr;
    if (!m_render)
        return nullptr;
    const LComponent *component = FindComponent(rowKey);
    Document *document = FrontDocument();
    if (!component || !document)
        return nullptr;
    const komData &row = component->GetData();
    Mark mark = Mark::None;
    switch (columnId) {
    case kPlaced:
        mark = PlacementMark(*component, document);
        break;
    case kGlobal:
        mark = row.komkavkeyi == 0 ? Mark::Dot : Mark::Dash;
        break;
    case kInternet:
        mark = row.komifls != 0 ? Mark::Dot : Mark::Dash;
        break;
    case kPrint:
        mark = row.kompfls == 0 ? Mark::Dot : Mark::Dash;
        break;
    case kAssetSizeChanged:
        mark = row.komirfs != 0 ? Mark::Dot : Mark::Dash;
        break;
    case kOriginalUpdated:
        mark = component->IsOriginalChanged() ? Mark::Dot : Mark::Dash;
        break;
    default:
        break;
    }
    IxPrimitive *shape = mark == Mark::Dot    ? static_cast<IxPrimitive *>(m_dot)
                         : mark == Mark::Ring ? static_cast<IxPrimitive *>(m_ring)
                         : mark == Mark::Dash ? static_cast<IxPrimitive *>(m_dash)
                                              : nullptr;
    if (!shape)
        return nullptr;
    m_lastSymbol = shape;
    // One renderer serves all cells, so its result must be used before the next call changes the
    // shape.
    m_render->SetPrimitive(shape);
    return m_render;
}

void CompListBoxData::SortRows(ZTKeyArr &keys) {
    if (!m_listControl || GetColumnCount() == 0)
        return;
    // The sort column is a position, not a column id, and negative when none is chosen; the first
    // column then decides.
    const int32_t position = GetSortColumn() >= 0 ? GetSortColumn() : 0;
    const int32_t column = GetColumnIdAt(position);
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        rows.push_back(keys.GetAt(i));
    // Names in the Dunka edition by their "-"-separated parts, every other text in the user's
    // locale without regard to case.
    const bool dunkaNames = column == kName && m_owner.IsDunkaEdition();
    const CompListOrder::TextOrder order = [dunkaNames](const std::u16string &a, const std::u16string &b) {
        const ZTWString x(a.c_str()), y(b.c_str());
        return dunkaNames ? DunkaNameComparator::CompareNames(x, y) : x.CompareNoCase(y.GetText());
    };
    // Rows are compared by what GetCellText returns for the column, so a change to a cell's text
    // changes the sorting as well.
    const std::vector<int32_t> sorted = CompListOrder::Sort(
        rows, column, m_sortDescending != 0,
        [this, column](int32_t row) { return clbd::U16(GetCellText(column, row)); }, order);
    // Built beside keys and copied at the end: if an insertion fails, keys still holds every row
    // in its old order.
    ZTKeyArr out;
    for (int32_t row : sorted)
        if (out.InsertAt(out.GetCount(), row) != 0)
            return;
    ZTDiscard(keys.CopyFrom(out), "out of memory the rows keep their order");
}

int32_t CompListBoxData::CanMoveRows() {
    const int32_t position = GetSortColumn() >= 0 ? GetSortColumn() : 0;
    // Needs both m_rowMoving and a sort column that CompListOrder accepts; with no column chosen
    // the first one is asked, as in SortRows.
    return m_rowMoving && CompListOrder::CanMoveRows(GetColumnIdAt(position)) ? 1 : 0;
}

int32_t CompListBoxData::StoreOrder(const ZTObjArr &order) {
    // Precondition: MoveRows has checked that there is a factory and an element before it calls
    // this.
    DataModelFactory *factory = Factory();
    ZTObjArr variants;
    int32_t allVariants = 0;
    // The question comes only with two or more variants; with one, or when they cannot be read,
    // the order is saved without the all-variants flag.
    if (ClientElementMgr(factory).GetElementVariants(m_element.prokeyi, variants) == 0 && variants.GetCount() >= 2)
        allVariants =
            IxModalAlert(GetTextById(kAllVariantsQuestion), IxAlertYes | IxAlertNo, 0, IxAlertYes) == IxAlertYes ? 1
                                                                                                                 : 0;
    if (const int32_t rc = ClientComponentMgr(factory).SetComponentOrder(m_element, order, allVariants))
        return rc;
    // The stored order is read back before the document is touched. Force is needed because the
    // element is the same, and an unforced call would return at once.
    if (const int32_t rc = SetElement(m_element, 1))
        return rc;
    // No front document is no error: the order is saved by now and there is nothing to update.
    if (!FrontDocument())
        return 0;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    auto *command = new (std::nothrow) CmdUpdateAllCompsOrder(m_owner.GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    IModuleApp *app = m_owner.GetApp();
    command->SetNotifier(app ? app->GetProgressNotifier() : nullptr);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(front, command, 1))
        return rc;
    IxDocUtils::RefreshDocument(front);
    return 0;
}

int32_t CompListBoxData::MoveRows(int32_t target, const ZTKeyArr &indexes) {
    // A move that is not possible ends with 0 and without a message, as nothing has changed.
    if (!CanMoveRows() || !Factory() || m_element.prokeyi == 0)
        return 0;
    std::vector<int32_t> rows, moved;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        rows.push_back(m_rows.GetAt(i));
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        // Indexes outside the rows are dropped; the others become row keys at once, since
        // positions lose their meaning when the order changes.
        if (index >= 0 && index < m_rows.GetCount())
            moved.push_back(m_rows.GetAt(index));
    }
    ZTObjArr order;
    int32_t rc = 0;
    for (int32_t row : CompListOrder::MovedOrder(rows, target, moved, m_sortDescending != 0))
        if (const komKeyObj *key = FindRowComponent(row); key && rc == 0)
            rc = order.Add(*key);
    if (rc == 0)
        rc = StoreOrder(order);
    // The failure is shown here and returned as well, so a caller need not show it again.
    if (rc)
        IxErrorAlert(rc);
    return rc;
}
