/*
 * Fills and answers for a list of elements: the rows come from a document file and variant, a
 * ready-made set of keys, one element, or a current element with its set. A row key is an index
 * into m_elements, so the array and the rows are rebuilt together, then sorted, then the selection
 * is put back. The control asks for each cell through GetCellText and GetCellGraphic, which look
 * the element up afresh from its key instead of keeping element pointers. m_file and m_current
 * decide which document the texts are formatted against, and m_language decides type names and
 * captions. Column captions follow the content language and the types of the selected elements.
 */
#include "modules/elementlists/ElementListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModChangeNotificationPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/pavData.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "datamodel/komData.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cstdio>
#include <new>
#include <string>

namespace element_list_box_data {

// Packs a text block and a number into one text id: the block sits above bit 16, so Text(6, 1105)
// is 6 * 65536 + 1105 = 394321. The number must stay below 65536, or it would run into the block.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

// The arguments of one AddColumnWithTextId call. The table is also the place from which a column
// gets its own title back when a translation is missing.
struct ColumnDef {
    int32_t id;
    int32_t title;
    int16_t width;
    int32_t control;
    int32_t feature;
    int32_t flags;
};

// Titles 1 to 10 of this block belong to the user field columns 11 to 20; UpdateFieldCaptions
// builds the same ids as Text(300, j + 1) for field j.
constexpr int32_t kFieldTitleBlock = 300;
// The order here is the column order when no set is configured; a configured set brings its own
// order and takes just the definitions from here.
constexpr ColumnDef kColumns[] = {
    {ElementListBoxData::kPositionOrder, Text(6, 1105), 40, 20142, -1, 1},
    {ElementListBoxData::kPositionNumber, Text(6, 1106), 40, 20143, -1, 1},
    {ElementListBoxData::kPageFrom, Text(6, 74), 30, 20144, -1, 1},
    {ElementListBoxData::kPageTo, Text(6, 75), 30, 20144, -1, 1},
    {ElementListBoxData::kName, Text(6, 1107), 60, 20145, -1, 1},
    {ElementListBoxData::kType, Text(6, 35), 60, 20146, -1, 1},
    {ElementListBoxData::kModifiedOn, Text(6, 1108), 40, 20147, -1, 1},
    {ElementListBoxData::kElementLayout, Text(6, 1109), 40, 20148, -1, 1},
    {ElementListBoxData::kRasterField, Text(6, 1110), 40, 20149, -1, 1},
    {ElementListBoxData::kInfo, Text(6, 36), 100, 20150, -1, 1},
    {ElementListBoxData::kId, Text(6, 32), 100, 20151, -1, 1},
    {11, Text(kFieldTitleBlock, 1), 50, 20152, -1, 1},
    {12, Text(kFieldTitleBlock, 2), 50, 20153, -1, 1},
    {13, Text(kFieldTitleBlock, 3), 50, 20154, -1, 1},
    {14, Text(kFieldTitleBlock, 4), 50, 20155, -1, 1},
    {15, Text(kFieldTitleBlock, 5), 50, 20156, -1, 1},
    {16, Text(kFieldTitleBlock, 6), 50, 20157, -1, 1},
    {17, Text(kFieldTitleBlock, 7), 50, 20158, -1, 1},
    {18, Text(kFieldTitleBlock, 8), 50, 20159, -1, 1},
    {19, Text(kFieldTitleBlock, 9), 50, 20160, -1, 1},
    {20, Text(kFieldTitleBlock, 10), 50, 20161, -1, 1},
    {ElementListBoxData::kModified, Text(6, 1112), 30, 20252, -1, 3},
    {ElementListBoxData::kArticle, Text(6, 77), 30, 20253, -1, 1},
    {ElementListBoxData::kReferences, Text(6, 129), 30, 20254, -1, 1},
    {ElementListBoxData::kRootElement, Text(6, 1114), 100, 20256, 2, 1},
    {ElementListBoxData::kAddDel, Text(6, 1115), 30, 20257, -1, 3},
    {ElementListBoxData::kChanges, Text(6, 1116), 30, 20258, -1, 3},
    {ElementListBoxData::kAssetSizeChanged, Text(6, 1118), 30, 20260, -1, 3},
    {ElementListBoxData::kSplit, Text(6, 1832), 30, 20261, 110, 3},
    {ElementListBoxData::kSplitVariants, Text(6, 1919), 100, 21359, 110, 1},
    {ElementListBoxData::kSplitSuggestions, Text(6, 1995), 30, 21366, 116, 3},
    {ElementListBoxData::kArea, Text(6, 1866), 40, 21351, -1, 1},
    {ElementListBoxData::kPageShare, Text(6, 1867), 40, 21352, -1, 1},
    {ElementListBoxData::kLayoutSaved, Text(6, 1960), 40, 21361, -1, 1},
    {ElementListBoxData::kLayoutReady, Text(6, 1992), 40, 21364, -1, 1},
};
// Kept out of kColumns because UpdateLinkedOfferColumn adds and removes this column according to
// the central configuration.
constexpr ColumnDef kLinkedOffer = {ElementListBoxData::kLinkedOffer, Text(6, 1926), 30, 20262, -1, 3};

// Columns of table pro that the field texts read.
constexpr int32_t kProKey = 0;
constexpr int32_t kProType = 3;
constexpr int32_t kProLayout = 5;
constexpr int32_t kProArticle = 6;
constexpr int32_t kProName = 11;
constexpr int32_t kProInfo = 13;
constexpr int32_t kProPageFrom = 15;
constexpr int32_t kProPageTo = 16;
constexpr int32_t kProPosition = 18;
constexpr int32_t kProOrder = 20;
// The user fields lie one after another from here, so field j is read from column 27 + j, and the
// third field (j = 2) from column 29.
constexpr int32_t kProFirstField = 27;
constexpr int32_t kProRasterField = 37;
constexpr int32_t kProModifiedOn = 42;
constexpr int32_t kProRoot = 55;
// Change kinds of the change-notification module for elements.
constexpr int32_t kChangeAddDel = 3;
constexpr int32_t kChangeChanges = 4;
constexpr char kPlaceholderKind = '0';

// An element is identified by its number and its variant together; the same number in two variants
// makes two different rows.
bool SameElement(const proKeyObj &a, const proKeyObj &b) {
    return a.prokeyi == b.prokeyi && a.prokavkeyi == b.prokavkeyi;
}

const proKeyObj &ElementAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const proKeyObj &>(*keys.GetAt(i));
}

ZTWString Wide(const std::string &text) {
    return ZTStringToWide(text.c_str(), ZTCodePageWestern);
}

} // namespace element_list_box_data

namespace elbd = element_list_box_data;

// The unit is compared in lower case, and whatever is neither inch nor cm is shown in square
// millimetres. The factors take 5184 area units to a square inch and 645.16 square millimetres to
// a square inch: an area of 5184 gives 645.16 in mm and 6.452 in cm. The unit's text follows the
// number directly, so any space between them has to come from that text.
ZTWString FormatElementArea(double area, const ZTWString &unit) {
    ZTWString lower = unit;
    lower.MakeLower();
    char number[64];
    int32_t unitText = elbd::Text(6, 1870);
    if (lower.Compare(u"inch") == 0) {
        std::snprintf(number, sizeof number, "%3.f", area * (1.0 / 5184));
        unitText = elbd::Text(6, 1868);
    } else if (lower.Compare(u"cm") == 0) {
        std::snprintf(number, sizeof number, "%.3f", area * (645.16 / 5184 / 100));
        unitText = elbd::Text(6, 1869);
    } else {
        std::snprintf(number, sizeof number, "%.2f", area * (645.16 / 5184));
    }
    ZTWString text = elbd::Wide(number);
    text += GetTextById(unitText);
    return text;
}

// The share is a fraction of one: 0.256 is shown as "25.6 %".
ZTWString FormatPageAreaShare(double share) {
    char number[64];
    std::snprintf(number, sizeof number, "%.1f %%", share * 100);
    return elbd::Wide(number);
}

// The renderer and both shapes are owned here and freed in the destructor. Each may be null after
// a failed allocation; GetCellGraphic checks for that and then draws nothing.
ElementListBoxData::ElementListBoxData(IModuleApp &app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("ElementListBoxData");
    m_render = new (std::nothrow) IxPrimitiveRender(nullptr);
    m_filled = new (std::nothrow) IxPrimitiveOval(5, 5);
    m_empty = new (std::nothrow) IxPrimitiveRect(5, 0);
    const IxRgbColor black(0, 0, 0);
    for (IxPrimitive *shape : {static_cast<IxPrimitive *>(m_filled), static_cast<IxPrimitive *>(m_empty)}) {
        if (shape) {
            shape->SetForeColor(black);
            shape->SetBackColor(black);
        }
    }
}

// Sets the keys without adding rows to a control. GetCellText and GetCellGraphic work all the
// same, because they take the index into m_elements as the row key.
ElementListBoxData::ElementListBoxData(IModuleApp &app, const proKeyObj &current, const ZTObjArr &elements)
    : ElementListBoxData(app) {
    m_current = current;
    ZTDiscard(m_elements.CopyFrom(elements), "out of memory the tree names fewer elements");
}

ElementListBoxData::~ElementListBoxData() {
    delete m_render;
    delete m_filled;
    delete m_empty;
}

const IxPrimitive *ElementListBoxData::GetFilledCircle() const {
    return m_filled;
}

const IxPrimitive *ElementListBoxData::GetEmptyMark() const {
    return m_empty;
}

// Chooses the mark of a drawn cell: filled stays -1 for no mark, 0 gives the empty shape and 1 the
// filled one. All cells share the one renderer, whose shape is exchanged on each call, so a result
// holds only until the next call. m_lastSymbol keeps the shape last chosen and is null when
// nothing is drawn.
ZTCellRenderer2 *ElementListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    m_lastSymbol = nullptr;
    DataModelFactory *factory = Factory();
    if (!m_render || !factory || rowKey < 0 || rowKey >= m_elements.GetCount())
        return nullptr;
    const proKeyObj &key = elbd::ElementAt(m_elements, rowKey);
    int32_t filled = -1;
    if (columnId == kSplitSuggestions) {
        // Marked without reading the element.
        if (!m_suggestionsShown)
            return nullptr;
        // Suggestions are matched by the element number alone, without the variant, unlike the row
        // comparisons in SameElement.
        filled = m_suggested.Find(key.prokeyi) >= 0 ? 1 : 0;
    } else if (columnId == kLinkedOffer) {
        // A row whose element cannot be read draws nothing here.
        const Element *element = ClientElementMgr(factory).FindElement(key, 0);
        if (!element)
            return nullptr;
        ZTKeyArr linked;
        ZTDiscard(element->GetMarkerKeys(linked), "no copy shows no linked offer");
        filled = linked.GetCount() > 0 ? 1 : 0;
    } else if (columnId == kAssetSizeChanged || columnId == kSplit) {
        const Element *element = ClientElementMgr(factory).FindElement(key, 0);
        // Unlike the linked offer column, an element that cannot be found gets the empty mark
        // here.
        filled = 0;
        if (element && columnId == kSplit) {
            filled = element->GetSplitInfo() ? 1 : 0;
        } else if (element) {
            ZTObjArr components;
            if (element->LoadComponents(components) == 0) {
                ClientComponentMgr manager(factory);
                // The search ends at the first component with a nonzero komirfs, as one is enough
                // to fill the mark. Components that cannot be found count as unchanged.
                for (int32_t i = 0; i < components.GetCount() && filled == 0; ++i) {
                    const LComponent *component =
                        manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0);
                    filled = component && component->GetData().komirfs != 0 ? 1 : 0;
                }
            }
        }
    }
    if (filled < 0)
        return nullptr;
    IxPrimitive *shape = filled ? static_cast<IxPrimitive *>(m_filled) : static_cast<IxPrimitive *>(m_empty);
    if (!shape)
        return nullptr;
    m_lastSymbol = shape;
    m_render->SetPrimitive(shape);
    return m_render;
}

DataModelFactory *ElementListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

// Without a configured set all of kColumns is added and the first error stops. With one, the
// columns come in the configured order, and an id that kColumns does not hold is passed over.
int32_t ElementListBoxData::SetupColumns() {
    m_rowMoving = 1;
    if (m_configured.GetCount() == 0) {
        for (const elbd::ColumnDef &c : elbd::kColumns)
            if (const int32_t rc = AddColumnWithTextId(c.id, c.flags, c.title, c.width, c.control, c.feature))
                return rc;
        return 0;
    }
    // A configured set is not sorted by the header, but for the four drawn-number columns.
    int32_t last = 0;
    for (int32_t i = 0; i < m_configured.GetCount(); ++i) {
        const int32_t id = m_configured.GetAt(i);
        for (const elbd::ColumnDef &c : elbd::kColumns) {
            if (c.id != id)
                continue;
            const bool keeps = id == kArea || id == kPageShare || id == kLayoutSaved || id == kLayoutReady;
            const int32_t flags = keeps ? c.flags : (c.flags | kColumnNotSortable);
            last = AddColumnWithTextId(c.id, flags, c.title, c.width, c.control, c.feature);
        }
    }
    return last;
}

// Brings the column in line with the setting and does nothing when it already is, so repeated
// calls neither add it twice nor remove a missing one.
int32_t ElementListBoxData::UpdateLinkedOfferColumn() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    const bool on = CentralConfig(factory).GetSyncLayoutIfSameArticle() != 0;
    const bool present = GetColumnPosition(kLinkedOffer) >= 0;
    if (on && !present) {
        const elbd::ColumnDef &c = elbd::kLinkedOffer;
        return AddColumnWithTextId(c.id, c.flags, c.title, c.width, c.control, c.feature);
    }
    if (!on && present)
        return RemoveColumn(kLinkedOffer, 1);
    return 0;
}

// The order counts too: the same elements in another sequence are not the same rows, since row
// keys are positions in m_elements.
bool ElementListBoxData::SameRows(const ZTObjArr &elements) const {
    if (elements.GetCount() != m_elements.GetCount())
        return false;
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        if (!elbd::SameElement(elbd::ElementAt(elements, i), elbd::ElementAt(m_elements, i)))
            return false;
    return true;
}

// Adds row key i for element i. The old rows must have been cleared and m_elements filled before,
// otherwise keys would appear twice or point at other elements.
int32_t ElementListBoxData::RefillRowKeys() {
    for (int32_t i = 0; i < m_elements.GetCount(); ++i)
        if (const int32_t rc = AddRow(i))
            return rc;
    return 0;
}

void ElementListBoxData::Redraw() {
    if (MCListBas2 *control = GetListControl())
        control->Redraw();
}

// Lists the elements of a document file in a variant. Without force, a call for the file and
// variant already recorded changes nothing. Without a factory the list ends up empty and 0 is
// returned.
int32_t ElementListBoxData::Load(const dvfKeyObj &file, const kavKeyObj &variant, int32_t force) {
    if (!force && file.dvfkeyi == m_file.dvfkeyi && variant.kavkeyi == m_variant.kavkeyi)
        return 0;
    DataModelFactory *factory = Factory();
    m_current = proKeyObj();
    // The selection has to be read before the rows are cleared, because it is resolved through the
    // shown rows and the old m_elements.
    const proKeyObj selected = GetSelectedElementKey();
    ClearRows();
    m_elements.Reset(0);
    int32_t rc = factory ? ClientElementMgr(factory).SelectDocumentElementsInVariant(file, variant, m_elements) : 0;
    if (rc == 0)
        rc = RefillRowKeys();
    m_file = file;
    m_variant = variant;
    // Sorting comes before selecting: SelectElement turns the element's row key into its present
    // row, and a later sort could put another element in that place.
    Resort();
    SelectElement(selected);
    Redraw();
    return rc;
}

// Shows keys the caller has already chosen, with their file and variant. Emptying m_current means
// that FindDocument no longer falls back on the document of a formerly current element.
int32_t ElementListBoxData::SetElementRows(const dvfKeyObj &file, const kavKeyObj &variant, const ZTObjArr &elements,
                                           int32_t force) {
    if (!force && SameRows(elements))
        return 0;
    m_current = proKeyObj();
    const proKeyObj selected = GetSelectedElementKey();
    ClearRows();
    m_file = file;
    m_variant = variant;
    if (const int32_t rc = m_elements.CopyFrom(elements))
        return rc;
    const int32_t rc = RefillRowKeys();
    Resort();
    SelectElement(selected);
    Redraw();
    return rc;
}

// Without force, the element is compared with m_current and not with the rows. A key with number 0
// leaves the list empty.
int32_t ElementListBoxData::SetSingleElement(const proKeyObj &element, int32_t force) {
    if (!force && elbd::SameElement(element, m_current))
        return 0;
    ClearRows();
    m_elements.Reset(0);
    m_current = element;
    int32_t rc = 0;
    if (element.prokeyi != 0 && (rc = m_elements.Add(element)) == 0)
        rc = AddRow(0);
    // With no file recorded, FindDocument goes by the element itself, and a later Load of a real
    // file is not mistaken for a repetition.
    m_file = dvfKeyObj();
    Resort();
    if (m_elements.GetCount() == 1)
        SelectElement(element);
    Redraw();
    return rc;
}

// Lists elements belonging to a current element, whose document serves those that have none of
// their own. The current element is selected if it is itself among the rows.
int32_t ElementListBoxData::SetElements(const proKeyObj &current, const ZTObjArr &elements, int32_t force) {
    if (!force && SameRows(elements))
        return 0;
    ClearRows();
    m_current = current;
    if (const int32_t rc = m_elements.CopyFrom(elements))
        return rc;
    const int32_t rc = RefillRowKeys();
    m_file = dvfKeyObj();
    Resort();
    SelectElement(current);
    Redraw();
    return rc;
}

void ElementListBoxData::SetShowScripts(int32_t show) {
    if (show == m_showScripts)
        return;
    m_showScripts = show;
    Redraw();
}

// From here on the suggestion column draws a mark in every readable row, filled for the listed
// numbers and empty for the rest; an empty list therefore gives empty marks, not blank cells.
void ElementListBoxData::SetSplitSuggestions(const ZTKeyArr &elements) {
    ZTDiscard(m_suggested.CopyFrom(elements), "out of memory fewer suggestions are marked");
    m_suggestionsShown = 1;
}

void ElementListBoxData::SetLanguageContext(const LanguageContext &context) {
    if (context.IsEqual(m_language))
        return;
    m_language = context;
    // The project type's names of six element columns in the content language; a column it
    // does not name gets its own caption back.
    struct Labelled {
        int32_t column, label;
    };
    // The labels are the column numbers of table pro used by the field texts, for example 11 for
    // the name (kProName) and 6 for the article (kProArticle).
    static constexpr Labelled kLabelled[] = {{kPositionNumber, 18}, {kPageFrom, 15}, {kPageTo, 16},
                                             {kName, 11},           {kInfo, 13},     {kArticle, 6}};
    DataModelFactory *factory = Factory();
    for (const Labelled &l : kLabelled) {
        if (GetColumnPosition(l.column) < 0)
            continue;
        // Without a factory the caption stays empty, which leads to the column's own title below.
        const ZTWString caption =
            factory ? LanguageMgr(factory).GetElementFieldTranslation(m_language.m_catalogType.ktykeyi, l.label,
                                                                      m_language.m_contentLanguage.lankeyi)
                    : ZTWString();
        if (caption.GetLength() > 0) {
            SetColumnTitle(l.column, caption, -1);
            continue;
        }
        for (const elbd::ColumnDef &c : elbd::kColumns)
            if (c.id == l.column)
                SetColumnTitleId(l.column, c.title);
    }
    Redraw();
}

// Takes a row key, not a place in the sorted list: the value indexes m_elements directly. A key
// out of range gives an empty element key.
proKeyObj ElementListBoxData::GetRowElementKey(int32_t row) const {
    return row >= 0 && row < m_elements.GetCount() ? elbd::ElementAt(m_elements, row) : proKeyObj();
}

// Gives the selected places as displayed; callers turn them into row keys with GetRowKey. No
// control, a failed query and an empty selection all give false.
bool ElementListBoxData::GetSelectedRows(ZTKeyArr &rows) {
    rows.FreeBlock();
    MCListBas2 *control = GetListControl();
    return control && control->GetSelection(rows) == 0 && rows.GetCount() > 0;
}

// Returns the number of keys collected. Places without a valid row key are skipped, and a failed
// Add ends the collection with those gathered so far.
int32_t ElementListBoxData::GetSelectedElementKeys(ZTObjArr &elements) {
    elements.Reset(0);
    ZTKeyArr rows;
    if (!GetSelectedRows(rows))
        return 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t row = GetRowKey(rows.GetAt(i));
        if (row >= 0 && row < m_elements.GetCount() && elements.Add(elbd::ElementAt(m_elements, row)) != 0)
            break;
    }
    return elements.GetCount();
}

// Gives a key for exactly one selected element; with none or several it is empty. The reloads
// above therefore restore a single selection, not a multiple one.
proKeyObj ElementListBoxData::GetSelectedElementKey() {
    ZTObjArr selected;
    return GetSelectedElementKeys(selected) == 1 ? elbd::ElementAt(selected, 0) : proKeyObj();
}

// Selects the first row with this key. If the element is not listed, the control's selection is
// left as it is.
void ElementListBoxData::SelectElement(const proKeyObj &element) {
    MCListBas2 *control = GetListControl();
    if (!control)
        return;
    for (int32_t i = 0; i < m_elements.GetCount(); ++i)
        if (elbd::SameElement(elbd::ElementAt(m_elements, i), element)) {
            control->SelectRow(GetRowIndex(i));
            return;
        }
}

void ElementListBoxData::SelectElements(const ZTObjArr &elements) {
    if (MCListBas2 *control = GetListControl()) {
        ZTKeyArr indexes;
        for (int32_t i = 0; i < m_elements.GetCount(); ++i)
            for (int32_t k = 0; k < elements.GetCount(); ++k)
                if (elbd::SameElement(elbd::ElementAt(m_elements, i), elbd::ElementAt(elements, k))) {
                    // Displayed places are collected, not row keys: element 0 sorted to the fourth
                    // row contributes the index of that row. Negative indexes and duplicates are
                    // left out.
                    const int32_t index = GetRowIndex(i);
                    if (index >= 0 && indexes.Find(index) < 0 && indexes.Add(index) != 0)
                        return;
                    break;
                }
        ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
    }
    // The captions follow the elements passed in, even when no control is attached or some of them
    // are not listed.
    UpdateFieldCaptions(elements);
}

// Captions the user field columns by the type the given elements share. Elements that cannot be
// found do not count; with no common type, or with two different ones, every field gets its
// numbered default title.
void ElementListBoxData::UpdateFieldCaptions(const ZTObjArr &elements) {
    DataModelFactory *factory = Factory();
    const ElementType *common = nullptr;
    bool differ = false;
    if (factory) {
        ClientElementMgr manager(factory);
        for (int32_t i = 0; i < elements.GetCount() && !differ; ++i) {
            const Element *element = manager.FindElement(elbd::ElementAt(elements, i), 0);
            if (!element)
                continue;
            const ElementType *type = element->GetElementType();
            if (!common)
                common = type;
            else if (type != common)
                differ = true;
        }
    }
    if (differ)
        common = nullptr;
    // The type's label of the user field in the content language, else its field's name.
    constexpr int32_t kFirstUserFieldColumn = 27;
    for (int32_t j = 0; j < kFieldCount; ++j) {
        ZTWString caption;
        const int32_t language = m_language.m_contentLanguage.lankeyi;
        // A common type exists only if the factory did, so the LanguageMgr below never gets a null
        // factory. Fields beyond the type's count keep an empty caption and take the default
        // title.
        if (common && j < common->GetElementFieldCount()) {
            caption = LanguageMgr(factory).GetElementFieldTranslation(common->GetKey().etykeyi,
                                                                      kFirstUserFieldColumn + j, language);
            if (caption.GetLength() == 0)
                caption = common->GetElementFieldName(j, language);
        }
        if (caption.GetLength() > 0)
            SetColumnTitle(kFirstField + j, caption, -1);
        else
            SetColumnTitle(kFirstField + j, GetTextById(elbd::Text(elbd::kFieldTitleBlock, j + 1)),
                           elbd::Text(elbd::kFieldTitleBlock, j + 1));
    }
    Redraw();
}

// Tries the recorded file first, then the element's own document, then that of the current
// element. The result may be null, and GetCellText then shows an empty cell.
Document *ElementListBoxData::FindDocument(DataModelFactory *factory, const proKeyObj &element) const {
    DocumentMgr documents(factory);
    if (m_file.dvfkeyi != 0)
        if (Document *document = documents.FindDocument(m_file))
            return document;
    if (Document *document = documents.FindElementDocument(element))
        return document;
    // The sub-elements of an element have no document of their own: they are shown in the one
    // opened for that element.
    return m_current.prokeyi != 0 ? documents.FindElementDocument(m_current) : nullptr;
}

// Answers in three stages, and the order matters: first the cells shown to everyone, then those
// left blank without the right to the element type, then the rest, which show a dash without it. A
// case moved to another stage would change what a user without the right sees.
ZTWString ElementListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    DataModelFactory *factory = Factory();
    if (!factory || rowKey < 0 || rowKey >= m_elements.GetCount())
        return ZTWString();
    const proKeyObj &key = elbd::ElementAt(m_elements, rowKey);
    Document *document = FindDocument(factory, key);
    Element *element = document ? ClientElementMgr(factory).FindElement(key, 0) : nullptr;
    if (!element)
        return ZTWString();
    const auto field = [&](int32_t column) {
        ZTWString text;
        ZTDiscard(element->GetFieldText(text, document, document, m_showScripts, column),
                  "a field that cannot be formatted shows empty");
        return text;
    };
    // The cells shown whatever the user's rights.
    switch (columnId) {
    case kName:
        return field(elbd::kProName);
    case kType: {
        // The type's name in the content language, where the project type translates it.
        const int32_t language = m_language.m_contentLanguage.lankeyi;
        // A language or type number of 0 skips the translation, and the type column's field text
        // is shown.
        const int32_t type = element->GetElementTypeKey().etykeyi;
        ZTWString translated;
        if (language != 0 && type != 0)
            translated = LanguageMgr(factory).GetTranslationOrEmpty(type, ZTWString(u"etybezc"), language, 0);
        return translated.IsEmpty() ? field(elbd::kProType) : translated;
    }
    // The element number is followed directly by its check digit text.
    case kId: {
        ZTWString text = field(elbd::kProKey);
        text += ZTStringToWide(CheckDigitText(element->GetData().prokeyi), ZTCodePageWestern);
        return text;
    }
    case kSplitVariants: {
        ZTWString text;
        return element->GetSplitInfo(&text) ? text : ZTWString();
    }
    case kLayoutSaved:
        return GetTextById(elbd::Text(6, element->GetFlag10() ? 2 : 3));
    case kLayoutReady:
        return element->GetFlag20() ? GetTextById(elbd::Text(6, 1996)) : ZTWString(u"-");
    // Empty on purpose: GetCellGraphic draws this column's mark.
    case kSplitSuggestions:
        return ZTWString();
    default:
        break;
    }
    const bool right = ClientRightsMgr(factory).MaySeeElementType(element->GetElementTypeKey()) != 0;
    // Without the right these stay empty rather than showing a dash.
    if (columnId == kArea || columnId == kPageShare || columnId == kArticle) {
        if (!right)
            return ZTWString();
        if (columnId == kArticle)
            return field(elbd::kProArticle);
        if (columnId == kPageShare)
            return FormatPageAreaShare(element->GetArr());
        // Set beforehand so that mm also holds when the configuration section cannot be read.
        ZTWString unit(u"mm");
        ZTWConfig *central = nullptr;
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
            central->SetSectionA("Zereder", 0);
            ZTDiscard(central->GetString("MeasurementUnits", unit, u"mm"), "a missing key measures in mm");
        }
        return FormatElementArea(element->GetAra(), unit);
    }
    if (!right)
        return ZTWString(u"-");
    switch (columnId) {
    case kPositionOrder:
        return field(elbd::kProOrder);
    case kPositionNumber:
        return field(elbd::kProPosition);
    case kPageFrom:
        return field(elbd::kProPageFrom);
    case kPageTo:
        return field(elbd::kProPageTo);
    case kModifiedOn:
        return field(elbd::kProModifiedOn);
    case kElementLayout:
        return field(elbd::kProLayout);
    case kRasterField:
        return field(elbd::kProRasterField);
    case kInfo:
        return field(elbd::kProInfo);
    case kModified:
        if (element->IsKindTwo())
            return ZTWString();
        return (element->GetData().proakzs & 1) ? ZTWString(u"!") : ZTWString();
    case kReferences: {
        // The links are asked for the pagination of the front document, which need not be the
        // document found for the row above. Without a front document the text stays empty.
        const Document *front = GetFrontDocDbContext(factory);
        ZTWString text;
        if (front)
            ZTDiscard(element->GetLinkText(front->GetPaginationKey(), text), "without links the text is empty");
        return text;
    }
    case kRootElement:
        return field(elbd::kProRoot);
    case kAddDel:
    case kChanges: {
        ModChangeNotificationPtr changes;
        if (!changes)
            return ZTWString();
        ZTWString text;
        const int32_t rc =
            changes->GetChangeText(columnId == kAddDel ? elbd::kChangeAddDel : elbd::kChangeChanges, key, 1, text);
        // A dash means that the query succeeded and found no change. After a failed query the text
        // is returned as it stands, so an error does not read as "no change".
        return rc == 0 && text.GetLength() == 0 ? ZTWString(u"-") : text;
    }
    default:
        // The distance from the first field column carries over to table pro: the third user field
        // is read from 27 + 2 = 29.
        if (columnId >= kFirstField && columnId <= kLastField)
            return field(elbd::kProFirstField + columnId - kFirstField);
        return ZTWString(u"-");
    }
}

// Here row is a displayed place and columnPosition a displayed column, so both are translated
// first. The message is written once a letter is found; whenever false is returned it is
// untouched.
bool ElementListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    const int32_t rowKey = GetRowKey(row);
    if (!factory || rowKey < 0 || rowKey >= m_elements.GetCount())
        return false;
    const Element *element = ClientElementMgr(factory).FindElement(elbd::ElementAt(m_elements, rowKey), 0);
    const ElementType *type = element ? element->GetElementType() : nullptr;
    if (!type)
        return false;
    const int32_t column = GetColumnIdAt(columnPosition);
    char letter = 0;
    if (column == kPositionNumber) {
        letter = 'A';
    } else if (column == kName) {
        letter = 'C';
    } else if (column == kReferences) {
        letter = 'E';
    } else if (column >= kFirstField && column <= kLastField) {
        const int32_t j = column - kFirstField;
        const FieldDef *definition = j < type->GetElementFieldCount() ? type->GetElementField(j) : nullptr;
        // A user field takes part only if the type defines it, bit 0 of its flags is clear and its
        // fdftyps is not 0. The letter then counts up from K, so the third field (j = 2) gets M.
        if (definition && (definition->GetData().fdfflgi & 1) == 0 && definition->GetData().fdftyps != 0)
            letter = static_cast<char>('K' + j);
    }
    if (letter == 0)
        return false;
    // The fields module's drop receiver reads the element from the first number.
    message.m_code = static_cast<int64_t>(MakePlhFieldId(elbd::kPlaceholderKind, letter, 0));
    message.m_value1 = element->GetData().prokeyi;
    message.m_value2 = -1;
    message.m_short1 = 0;
    message.m_short2 = 0;
    return true;
}
