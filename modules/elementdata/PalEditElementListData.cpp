/*
 * Fills and serves the grid of properties for one element: the fixed rows from a table, then the
 * used user fields of the element type, then its generic properties. InitList loads the choice
 * lists and settles the type, and FillFor makes that type current, rebuilds the article and price
 * lists and refills the grid. Tags from kFirstUserRow on are positional: user fields take the
 * first m_userRows tags and properties follow, so the rows must be added in that order. Edits
 * arrive through SetCellText and SetCellChoice and go straight into the proData row, the
 * description string and the property array whose pointers the constructor received.
 */
#include "modules/elementdata/PalEditElementListData.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/etyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ClientObzMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/ElementPageValues.h"
#include "modules/fields/PositionNumberClasses.h"

namespace pal_edit_element_list {

// Packs a text block and a number into one id, block in the upper 16 bits: Text(6, 32) is 6 *
// 65536 + 32 = 393248. The number must stay below 65536 or it would run into the block.
constexpr int32_t Text(int32_t block, int32_t n) {
    return (block << 16) | n;
}

// How a fixed row's flags come about.
enum class Flags { Zero, TypeChange, NameRule, Four, PageRule, Right, RasterRule, DefinitionOrFour };

// One entry of the fixed table. AddFixedRows turns it into a property row, and a field definition
// of the element type may replace its flags, scope and value.
struct FixedRow {
    int32_t tag;
    int32_t column; // the caption's pro column, -1 for the fixed text only
    int32_t text;
    // Name under which the element type is asked for a field definition; with null the row counts
    // as not defined for every type.
    const char16_t *definition;
    int16_t type;
    int16_t length;
    Flags flags;
    int16_t menu;
    int16_t scope;
    // Takes the scope from the definition when the type has one; otherwise the scope above
    // applies.
    bool scopeFromDefinition;
    // False leaves the row out for an element whose protyps is kMasteredElement.
    bool forMastered;
};

using E = PalEditElementListData;

// AddFixedRows walks this table from top to bottom. A new choice row needs more than an entry
// here: FixedCell must give it a kind and text, ChoicesOf its list, and SetCellChoice the column
// to write.
const FixedRow kFixed[] = {
    {E::kIdRow, -1, Text(6, 32), nullptr, 2, 0, Flags::Zero, 0, 2, false, true},
    {E::kTypeRow, -1, Text(6, 105), nullptr, 1, 40, Flags::TypeChange, 1, 2, false, true},
    {E::kNameRow, 11, Text(6, 33), u"probezc", 1, 200, Flags::NameRule, 0, 0, true, true},
    {E::kSectionRow, -1, Text(6, 97), nullptr, 1, 200, Flags::Four, 1, 2, false, false},
    {E::kPageFromRow, 15, Text(6, 74), u"prosnei", 2, 0, Flags::PageRule, 0, 2, false, true},
    {E::kPageToRow, 16, Text(6, 75), u"prosnli", 2, 0, Flags::PageRule, 0, 2, false, true},
    {E::kLayoutRow, -1, Text(6, 1109), nullptr, 1, 200, Flags::Right, 1, 2, false, true},
    {E::kLayoutTypeRow, -1, Text(6, 128), nullptr, 1, 200, Flags::Four, 1, 2, false, false},
    {E::kSizeRow, -1, Text(6, 106), nullptr, 1, 200, Flags::Right, 1, 0, false, false},
    {E::kRasterFieldRow, -1, Text(6, 107), u"prorfns", 2, 0, Flags::RasterRule, 0, 2, false, true},
    {E::kInfoRow, 13, Text(6, 36), u"proinfc", 1, 2000, Flags::DefinitionOrFour, 0, 0, true, false},
    {E::kDescriptionRow, -1, Text(6, 38), nullptr, 1, 2000, Flags::Four, 0, 0, false, false},
    {E::kPositionTypeRow, -1, Text(6, 108), u"proptys", 2, 0, Flags::DefinitionOrFour, 1, 0, true, false},
    {E::kPositionRow, 18, Text(4, 9), nullptr, 2, 0, Flags::Zero, 0, 0, false, false},
    {E::kFlashArticleRow, 6, Text(6, 110), u"proartkeyi", 1, 80, Flags::DefinitionOrFour, 1, 0, true, false},
    {E::kFlashPriceRow, 7, Text(6, 111), u"proprsnums", 1, 20, Flags::DefinitionOrFour, 1, 0, true, false},
    {E::kVariantElementRow, -1, Text(6, 1117), u"provafs", 1, 10, Flags::DefinitionOrFour, 1, 2, true, false},
};

ZTWString *const kNoColumn = nullptr;

// The index is zero-based and the column name one-based: index 0 gives provf1c and index 9 gives
// provf10c, matching the member order in UserColumn.
ZTWString UserFieldName(int32_t index) {
    ZTWString name(u"provf");
    name += ZTWStringFromInt(index + 1);
    name += u"c";
    return name;
}

// A key that is not in the list gives an empty text, not an error, so the cell simply shows
// nothing.
ZTWString NameOf(const LBArray2 &list, int32_t key) {
    const int32_t at = list.FindKey(key);
    return at >= 0 ? *list.GetTextAt(at) : ZTWString();
}

// Refills the list with text ids resolved to texts. The order of the entries matters as well as
// their keys, because the layout type row is later evaluated by index.
int32_t Fixed(LBArray2 &list, std::initializer_list<std::pair<int32_t, int32_t>> entries) {
    list.Clear();
    for (const auto &[key, text] : entries)
        if (const int32_t rc = list.Add(GetTextById(text), key))
            return rc;
    return 0;
}

} // namespace pal_edit_element_list

namespace peel = pal_edit_element_list;

// Keeps the pointers as given, so edits change the caller's objects at once. Description and
// properties may be null, which leaves the description text unset and adds no property rows; the
// language must be set whenever there is a front document, since InitList dereferences it.
PalEditElementListData::PalEditElementListData(DataModelFactory *factory, const lanKeyObj *language, proData *row,
                                               ZTWString *description, ZTObjArr *properties)
    : EditPropertyListData(factory, 0), m_language(language), m_row(row), m_description(description),
      m_properties(properties) {}

// Does nothing and reports success without a factory or a row. The choice lists are loaded before
// FillFor because the cells copy their choices from them; the first error ends the whole fill.
int32_t PalEditElementListData::InitList() {
    if (!m_factory || !m_row)
        return 0;
    m_name = ZTString("PalEditElementListData");
    if (const int32_t rc = DefineColumns())
        return rc;
    Document *front = GetFrontDocDbContext(m_factory);
    // Without a front document the catalogue type is 0 and the type list stays empty, so a new
    // element gets no type and shows just fixed rows.
    m_catalogType = front ? front->GetKtyKey().ktykeyi : 0;
    ClientCatalogTypeMgr catalogTypes(m_factory);
    m_types.Clear();
    if (front)
        if (const int32_t rc = catalogTypes.GetElementTypeNames(front->GetKtyKey(), *m_language, m_types))
            return rc;
    const ElementType *type = nullptr;
    // A key other than 0 means a stored element: its type comes from the row and cannot be
    // changed. Only a new element may choose its type.
    if (m_row->prokeyi != 0) {
        type = catalogTypes.FindElementType(etyKeyObj(m_row->proetykeyi));
    } else {
        m_typeChangeable = 1;
        if (m_types.GetCount() > 0)
            if (const int32_t rc = DropRestrictedTypes())
                return rc;
        // Counted again because the restricted types have just been removed. The first type still
        // offered becomes the default and is written to the row, so that row and list agree before
        // the first edit.
        if (m_types.GetCount() > 0) {
            type = catalogTypes.FindElementType(etyKeyObj(m_types.GetKeyAt(0)));
            if (type)
                m_row->proetykeyi = type->GetKey().etykeyi;
        }
    }
    if (const int32_t rc = FillPositionNumberClassList(m_positionTypes))
        return rc;
    m_layouts.Clear();
    if (front)
        if (const int32_t rc = RasterMgr(m_factory).FillRasterElementList(front->GetVgbKey(), m_layouts, 0))
            return rc;
    // Entry with key 0 at the top, so a row whose prorafkeyi is 0 finds a name and the user can go
    // back to no layout.
    if (const int32_t rc = m_layouts.InsertAt(0, GetTextById(peel::Text(6, 7)), 0))
        return rc;
    m_sizes.Clear();
    if (front)
        if (const int32_t rc = catalogTypes.GetRasterSizeNames(front->GetKtyKey(), m_sizes))
            return rc;
    m_sections.Clear();
    if (front)
        if (const int32_t rc = ClientStrMgr(m_factory).LoadKeyNameListByKat(front->GetKatKey(), m_sections))
            return rc;
    if (const int32_t rc = peel::Fixed(m_variantElement, {{0, peel::Text(6, 3)}, {1, peel::Text(6, 2)}}))
        return rc;
    // The keys are the two states of bit 0 in proflgi. Key 0 has to stay first, since
    // SetCellChoice sets the bit for an index of 1 or more.
    if (const int32_t rc = peel::Fixed(m_layoutTypes, {{0, peel::Text(6, 112)}, {1, peel::Text(6, 113)}}))
        return rc;
    return FillFor(type);
}

// Filters into a second list and copies it back at the end, so an error while filtering leaves
// m_types unchanged. With types 3, 5 and 8 on offer and 5 restricted, 3 and 8 remain.
int32_t PalEditElementListData::DropRestrictedTypes() {
    // Element types that object rights reserve to groups the user is not in are not offered.
    ZTWString user;
    DataBaseMgr(m_factory).GetUserName(user);
    ZTKeyArr restricted, variants;
    if (const int32_t rc =
            ClientObzMgr(m_factory).LoadForeignObjects(kElementTypeObject, bnuKeyObj(user), restricted, variants))
        return rc;
    if (restricted.GetCount() == 0)
        return 0;
    LBArray2 offered;
    for (int32_t i = 0; i < m_types.GetCount(); ++i)
        if (restricted.Find(m_types.GetKeyAt(i)) < 0)
            if (const int32_t rc = offered.Add(*m_types.GetTextAt(i), m_types.GetKeyAt(i)))
                return rc;
    return m_types.CopyFrom(offered);
}

// Makes the type current, which AddRows reads to decide on the rows. The article and price lists
// are rebuilt before Fill, because FixedCell copies them into the cells.
int32_t PalEditElementListData::FillFor(const ElementType *type) {
    m_type = type;
    if (const int32_t rc = BuildFlashArticles())
        return rc;
    if (const int32_t rc = BuildFlashPrices())
        return rc;
    return Fill();
}

// Null for a new element, whose key is 0. The callers then go on without stored articles, prices
// or property values.
const Element *PalEditElementListData::LoadedElement() const {
    if (!m_factory || !m_row || m_row->prokeyi == 0)
        return nullptr;
    return ClientElementMgr(m_factory).FindElement(proKeyObj(m_row->prokeyi, m_row->prokavkeyi), 0);
}

// Offers the articles of the element, or for a group element those of its sub-elements. A new
// element gets just the entry with key 0.
int32_t PalEditElementListData::BuildFlashArticles() {
    m_flashArticles.Clear();
    if (const Element *element = LoadedElement()) {
        if (element->GetData().protyps == kGroupElement) {
            ClientElementMgr elements(m_factory);
            for (int32_t i = 0; i < element->GetSubElementCount(0); ++i) {
                const Element *member = elements.FindElement(element->GetSubElementKey(i, 0), 0);
                // A sub-element that cannot be found is left out; the rest of the group is still
                // listed.
                if (!member)
                    continue;
                LBArray2 own;
                if (const int32_t rc = member->ListArticleNames(own, 1))
                    return rc;
                for (int32_t a = 0; a < own.GetCount(); ++a)
                    if (const int32_t rc = m_flashArticles.Add(*own.GetTextAt(a), own.GetKeyAt(a)))
                        return rc;
                // Sorted by text across the members, so the articles do not stay grouped by
                // sub-element.
                if (const int32_t rc = m_flashArticles.SortByText(1))
                    return rc;
            }
        } else if (const int32_t rc = element->ListArticleNames(m_flashArticles, 1)) {
            return rc;
        }
    }
    // Inserted after the sorting, otherwise the entry for key 0 would be sorted in among the
    // articles and lose its place at the top.
    return m_flashArticles.InsertAt(0, GetTextById(peel::Text(6, 6)), 0);
}

// Reads the article key from the row, so proartkeyi must already hold the new article when this is
// called after a choice. Without an article the list holds only the entry with key 0.
int32_t PalEditElementListData::BuildFlashPrices() {
    m_flashPrices.Clear();
    const Article *article =
        m_factory && m_row && m_row->proartkeyi != 0
            ? ClientArticleMgr(m_factory).FindArticle(artKeyObj(m_row->proartkeyi, m_row->prokavkeyi), 0)
            : nullptr;
    if (article) {
        // The prices the element shows of the article; every price without the element.
        ZTKeyArr numbers;
        const Element *element = LoadedElement();
        if (element)
            if (const int32_t rc = element->CollectPriceNumbers(m_row->proartkeyi, numbers))
                return rc;
        if (const int32_t rc = article->GetPriceTexts(m_flashPrices, element ? &numbers : nullptr))
            return rc;
    }
    return m_flashPrices.InsertAt(0, GetTextById(peel::Text(6, 6)), 0);
}

// Renews the editor, choices and text of one fixed cell without a full refill; the price row needs
// this when another article is chosen. A row that is not in the grid, such as the price row of a
// mastered element, is no error.
int32_t PalEditElementListData::RefillFixedCell(int32_t tag) {
    const UserFld2 *row = RowOf(tag);
    if (!row)
        return 0;
    ValueCell cell;
    // Starts from the row's own text because FixedCell sets none for some tags, for example the
    // type row.
    cell.text = row->text;
    if (const int32_t rc = GetValueCell(tag, *row, cell))
        return rc;
    // Input type and limit are passed on for editable rows only, and the length counts as a limit
    // only for type 1.
    if (row->flags & kEditable) {
        cell.inputType = row->type;
        if (row->type == 1)
            cell.limit = row->length;
    }
    int32_t rc = SetCellEditor(kValueColumn, tag, cell.kind, cell.inputType, cell.limit, nullptr,
                               cell.kind == kChoiceList ? &cell.choices : nullptr, nullptr, nullptr);
    if (rc == 0)
        rc = StoreCellText(kValueColumn, tag, cell.text);
    // The choice is found through its text. If the row's price number is missing from the new
    // list, NameOf gave an empty text; unless an entry has that same text, no choice is stored.
    if (rc == 0 && cell.kind == kChoiceList)
        if (const int32_t at = cell.choices.FindText(cell.text); at >= 0)
            rc = StoreCellChoice(kValueColumn, tag, cell.choices.GetKeyAt(at));
    RedrawView();
    return rc;
}

// The user fields must come before the properties, because the property tags start after
// m_userRows. Without an element type there is nothing to take either kind from, and the fixed
// rows stand alone.
int32_t PalEditElementListData::AddRows() {
    m_propertyRows = 0;
    if (const int32_t rc = AddFixedRows())
        return rc;
    if (!m_type)
        return 0;
    if (const int32_t rc = AddUserFieldRows())
        return rc;
    return AddPropertyRows();
}

// Rebuilds the property array along with the rows, keeping one value per row at the same position;
// PropertyValue depends on that. The values start again from the loaded element on each fill.
int32_t PalEditElementListData::AddPropertyRows() {
    if (!m_properties)
        return 0;
    m_properties->Reset(0);
    const int32_t language = m_language ? m_language->lankeyi : 0;
    LBArray2 types;
    if (const int32_t rc = m_type->GetPropertyTypeList(types, language, 0))
        return rc;
    const Element *element = LoadedElement();
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const GenericPropertyType *type = m_type->FindPropertyType(ptyKeyObj(types.GetKeyAt(i)));
        // Unused types are skipped without taking a position, so rows are counted by
        // m_propertyRows and not by i.
        if (!type || type->GetData().ptytyps == 0)
            continue;
        const ptyData &d = type->GetData();
        int32_t flags = 0;
        // The editable bit of the definition is never taken over directly; the user's right
        // decides it. Bit 2 asks for the privileged right: flags of 2 become 2 plus kEditable if
        // EditRight(1) grants it and stay 2 if not. With neither bit set, the row gets no flags at
        // all.
        if (d.ptyflgi & (2 | kEditable))
            flags = (d.ptyflgi & ~kEditable) | EditRight((d.ptyflgi & 2) ? 1 : 0);
        UserFld2 row;
        row.SetIdentity(ZTWString(), 1, 20);
        row.SetDefinition(type->GetTranslatedName(language), d.ptytyps, d.ptylens, flags, d.ptymnukeys, d.ptyscos,
                          ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRowAt(kFirstUserRow + m_userRows + m_propertyRows, row))
            return rc;
        // The element's value of the type, else an empty one of this element.
        const GenericProperty *stored = element ? element->FindProperty(d.ptykeyi) : nullptr;
        pflData value;
        if (stored) {
            value = stored->GetData();
        } else {
            // The value names its owner and type so that it can be told apart from others in the
            // array. For a new element the object key is still 0 at this point.
            value.pflobjkeyi = m_row->prokeyi;
            value.pfltyps = kElementObjectType;
            value.pflvarkeyi = m_row->prokavkeyi;
            value.pflptykeyi = d.ptykeyi;
        }
        if (const int32_t rc = m_properties->Add(value))
            return rc;
        ++m_propertyRows;
    }
    return 0;
}

// Maps a tag to its place in the property array. With 3 user rows, tag kFirstUserRow + 4 is
// position 1, while tags of user fields and fixed rows give a negative position and so null.
pflData *PalEditElementListData::PropertyValue(int32_t tag) const {
    const int32_t position = tag - kFirstUserRow - m_userRows;
    if (!m_properties || position < 0 || position >= m_propertyRows || position >= m_properties->GetCount())
        return nullptr;
    return dynamic_cast<pflData *>(m_properties->GetAt(position));
}

// Returns the flag bit itself instead of 0 or 1, so callers can combine it directly with row
// flags. Without a front document nothing is editable, and any answer other than 1 counts as a
// refusal.
int32_t PalEditElementListData::EditRight(int32_t privileged) {
    Document *front = m_factory ? GetFrontDocDbContext(m_factory) : nullptr;
    return front && ElementRightsMgr(m_factory).MayEditElement(front->GetDvfKey(), privileged, nullptr) == 1 ? kEditable
                                                                                                             : 0;
}

// Merges three sources for each row: the table, the field definition of the current type and the
// user's edit right. The right is asked once, as it is the same for every fixed row.
int32_t PalEditElementListData::AddFixedRows() {
    const int32_t right = EditRight(0);
    const bool mastered = m_row->protyps == kMasteredElement;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    LanguageMgr captions(m_factory);
    for (const peel::FixedRow &f : peel::kFixed) {
        if (mastered && !f.forMastered)
            continue;
        // The type row reads its name from m_type further down, so it cannot exist without a type.
        if (f.tag == kTypeRow && !m_type)
            continue;
        ZTWString caption;
        if (f.column >= 0)
            caption = captions.GetElementFieldTranslation(m_catalogType, f.column, language);
        // The table's own text stands in when the row has no caption column or the catalogue type
        // has no translation for it.
        if (caption.IsEmpty())
            caption = GetTextById(f.text);
        fdfData definition;
        const bool defined = f.definition && m_type && m_type->FindFieldDef(ZTWString(f.definition), definition);
        // Just the editable bit of the definition, for the rules that also require the user's
        // right.
        const int32_t defined4 = defined && (definition.fdfflgi & kEditable) ? kEditable : 0;
        int32_t flags = 0;
        switch (f.flags) {
        case peel::Flags::Zero:
            break;
        case peel::Flags::TypeChange:
            flags = m_typeChangeable ? kEditable : 0;
            break;
        case peel::Flags::NameRule:
            // A definition's flags are taken over whole and the edit right is not consulted.
            // Without a definition the name is editable unless the element is mastered.
            flags = defined ? definition.fdfflgi : (mastered ? 0 : kEditable);
            break;
        case peel::Flags::Four:
            flags = kEditable;
            break;
        case peel::Flags::PageRule:
            // With a definition, both it and the user's right must allow editing: if either side
            // lacks kEditable, the bitwise and gives 0. Without one the right alone decides,
            // except that a mastered element's pages stay locked.
            flags = defined ? (right & defined4) : (mastered ? 0 : right);
            break;
        case peel::Flags::Right:
            flags = right;
            break;
        case peel::Flags::RasterRule:
            flags = defined ? (right & defined4) : right;
            break;
        case peel::Flags::DefinitionOrFour:
            flags = defined ? definition.fdfflgi : kEditable;
            break;
        }
        const int16_t scope = f.scopeFromDefinition && defined ? definition.fdfscos : f.scope;
        ZTWString value;
        if (defined)
            value = definition.fdfpatc;
        else if (f.tag == kTypeRow)
            value = m_type->GetTranslatedName(language);
        UserFld2 row;
        row.SetIdentity(ZTWString(f.definition ? f.definition : u""), 1, 20);
        row.SetDefinition(caption, f.type, f.length, flags, f.menu, scope, ZTWString(), value);
        if (const int32_t rc = AddPropertyRowAt(f.tag, row))
            return rc;
    }
    return 0;
}

// Adds rows for the used fields and records which field each row stands for. If fields 0, 2 and 5
// are used, m_fieldIndexes starts with 0, 2, 5, and tag kFirstUserRow + 1 belongs to field 2,
// which is column provf3c.
int32_t PalEditElementListData::AddUserFieldRows() {
    m_userRows = 0;
    const int32_t language = m_language ? m_language->lankeyi : 0;
    const int32_t count = m_type->GetElementFieldCount();
    for (int32_t i = 0; i < count && i < kUserFields; ++i) {
        const FieldDef *field = m_type->GetElementField(i);
        if (!field || field->GetData().fdftyps == 0)
            continue;
        const fdfData &d = field->GetData();
        ZTWString caption = m_type->GetElementFieldName(i, language);
        // The definition's own name serves as caption when the type has none in this language.
        if (caption.IsEmpty())
            caption = d.fdfbezc;
        int32_t flags = 0;
        // Same rule as for the properties: the user's right replaces the editable bit, and bit 2
        // asks for the privileged one.
        if (d.fdfflgi & (2 | kEditable))
            flags = (d.fdfflgi & ~kEditable) | EditRight((d.fdfflgi & 2) ? 1 : 0);
        UserFld2 row;
        row.SetIdentity(peel::UserFieldName(i), 1, 20);
        row.SetDefinition(caption, d.fdftyps, d.fdflens, flags, d.fdfmnukeys, d.fdfscos, ZTWString(), ZTWString());
        if (const int32_t rc = AddPropertyRowAt(kFirstUserRow + m_userRows, row))
            return rc;
        // Recorded after the row was added, so a failed row is never counted.
        m_fieldIndexes[m_userRows++] = i;
    }
    return 0;
}

// Returns a pointer into the element row, so writing through it changes the element directly. Tags
// of fixed rows and of properties fall outside the range and give null.
ZTWString *PalEditElementListData::UserColumn(int32_t tag) const {
    // Indexed by field index, so the order must follow the field numbers; swapping two entries
    // would silently store values in the wrong column.
    ZTWString proData::*const columns[kUserFields] = {
        &proData::provf1c, &proData::provf2c, &proData::provf3c, &proData::provf4c, &proData::provf5c,
        &proData::provf6c, &proData::provf7c, &proData::provf8c, &proData::provf9c, &proData::provf10c,
    };
    const int32_t position = tag - kFirstUserRow;
    if (!m_row || position < 0 || position >= m_userRows)
        return peel::kNoColumn;
    return &(m_row->*columns[m_fieldIndexes[position]]);
}

// The reverse of the position mapping: field 5 in the third user row is found at kFirstUserRow +
// 2. Null when the type does not use the field.
const UserFld2 *PalEditElementListData::GetUserFieldRow(int32_t fieldIndex) const {
    for (int32_t p = 0; p < m_userRows; ++p)
        if (m_fieldIndexes[p] == fieldIndex)
            return RowOf(kFirstUserRow + p);
    return nullptr;
}

int32_t PalEditElementListData::IsRowEditable(int32_t tag) {
    const UserFld2 *row = RowOf(tag);
    return row && (row->flags & kEditable) ? 1 : 0;
}

// Single source for both directions: FixedCell copies the list into the cell, and SetCellChoice
// turns the chosen index back into a key with it. Each tag that FixedCell makes a choice list
// needs a case here, since the result is dereferenced there without a check.
const LBArray2 *PalEditElementListData::ChoicesOf(int32_t tag) const {
    switch (tag) {
    case kTypeRow:
        return &m_types;
    case kSectionRow:
        return &m_sections;
    case kLayoutRow:
        return &m_layouts;
    case kLayoutTypeRow:
        return &m_layoutTypes;
    case kSizeRow:
        return &m_sizes;
    case kPositionTypeRow:
        return &m_positionTypes;
    case kFlashArticleRow:
        return &m_flashArticles;
    case kFlashPriceRow:
        return &m_flashPrices;
    case kVariantElementRow:
        return &m_variantElement;
    default:
        return nullptr;
    }
}

int32_t PalEditElementListData::FixedCell(int32_t tag, ValueCell &cell) {
    // The choice rows that show the name of the element's key in their list.
    struct NamedChoice {
        int32_t tag;
        LBArray2 PalEditElementListData::*list;
        // Reads the key from the element row; a function and not a member pointer, because the
        // columns differ in type and the layout type is a single bit.
        int32_t (*key)(const proData &row);
    };
    static constexpr NamedChoice kNamedChoices[] = {
        {kLayoutRow, &PalEditElementListData::m_layouts, [](const proData &row) -> int32_t { return row.prorafkeyi; }},
        {kLayoutTypeRow, &PalEditElementListData::m_layoutTypes,
         [](const proData &row) -> int32_t { return (row.proflgi & 1) ? 1 : 0; }},
        {kSizeRow, &PalEditElementListData::m_sizes, [](const proData &row) -> int32_t { return row.prorszkeyi; }},
        {kPositionTypeRow, &PalEditElementListData::m_positionTypes,
         [](const proData &row) -> int32_t { return row.proptys; }},
        {kFlashArticleRow, &PalEditElementListData::m_flashArticles,
         [](const proData &row) -> int32_t { return row.proartkeyi; }},
        {kFlashPriceRow, &PalEditElementListData::m_flashPrices,
         [](const proData &row) -> int32_t { return row.proprsnums; }},
        {kVariantElementRow, &PalEditElementListData::m_variantElement,
         [](const proData &row) -> int32_t { return row.provafs; }},
    };
    // Needs a row, which InitList ensures by not filling the list without one.
    const proData &r = *m_row;
    cell.kind = kShowOnly;
    // Rows found in this table match no case in the switch below, so the kind and text set here
    // stand.
    for (const NamedChoice &named : kNamedChoices)
        if (named.tag == tag) {
            cell.text = peel::NameOf(this->*named.list, named.key(r));
            cell.kind = kChoiceList;
        }
    switch (tag) {
    case kIdRow:
        cell.text = ZTWStringFromInt(r.prokeyi);
        break;
    // Sets no text, so the one the caller put into the cell, the translated type name, remains.
    case kTypeRow:
        cell.kind = m_typeChangeable ? kChoiceList : kShowOnly;
        break;
    case kNameRow:
        cell.text = r.probezc;
        cell.kind = kTextField;
        break;
    case kSectionRow:
        // An unknown section key leaves the text already in the cell, whereas NameOf alone would
        // blank it.
        if (m_sections.FindKey(r.prostrkeyi) >= 0)
            cell.text = peel::NameOf(m_sections, r.prostrkeyi);
        cell.kind = kChoiceList;
        break;
    case kPageFromRow:
    case kPageToRow:
    case kRasterFieldRow:
        cell.text = ZTWStringFromInt(tag == kPageFromRow ? r.prosnei : tag == kPageToRow ? r.prosnli : r.prorfns);
        cell.kind = kTextField;
        break;
    case kInfoRow:
        cell.text = r.proinfc;
        cell.kind = kTextField;
        break;
    case kDescriptionRow:
        if (m_description)
            cell.text = *m_description;
        cell.kind = kTextField;
        break;
    default:
        break;
    }
    if (cell.kind == kChoiceList)
        if (const int32_t rc = cell.choices.CopyFrom(*ChoicesOf(tag)))
            return rc;
    return 0;
}

// Picks the source by tag and menu key: fixed rows from the element's columns, rows with a menu
// from MenuCell, the others as plain text.
int32_t PalEditElementListData::GetValueCell(int32_t tag, const UserFld2 &row, ValueCell &cell) {
    if (tag < kFirstUserRow) {
        if (const int32_t rc = FixedCell(tag, cell))
            return rc;
    } else if (row.menuKey != 0) {
        if (const int32_t rc = MenuCell(tag, row, cell))
            return rc;
    } else {
        cell.text = ReadValue(tag, row);
        cell.kind = (row.flags & kEditable) ? kTextField : kShowOnly;
        // A long text is edited in its own dialog.
        if (cell.kind == kTextField && row.type == 1 && row.length > kLongUserText)
            cell.kind = kButton;
    }
    // Has to come last: FixedCell chooses the kind by tag without looking at the flags, so this is
    // what locks a row the user may not edit.
    if (!(row.flags & kEditable))
        cell.kind = kShowOnly;
    return 0;
}

// Tries the property range first and then the user fields. The two ranges do not overlap, so at
// most one of them matches.
ZTWString PalEditElementListData::ReadValue(int32_t tag, const UserFld2 &) {
    if (const pflData *property = PropertyValue(tag))
        return property->pflfldc;
    const ZTWString *value = UserColumn(tag);
    return value ? *value : ZTWString();
}

void PalEditElementListData::WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) {
    if (pflData *property = PropertyValue(tag))
        property->pflfldc = stored;
    else if (ZTWString *value = UserColumn(tag))
        *value = stored;
}

// Name and page numbers are mandatory whatever their flags say. For the remaining fixed rows the
// flag is not consulted; it counts from kFirstUserRow on.
int32_t PalEditElementListData::IsRowMandatory(int32_t tag, const UserFld2 &row) {
    if (tag == kNameRow || tag == kPageFromRow || tag == kPageToRow)
        return 1;
    return tag >= kFirstUserRow && (row.flags & kMandatory) ? 1 : 0;
}

// Checks the typed text, writes it to the element and updates the cell last. Columns other than
// the value column change the cell alone.
int32_t PalEditElementListData::SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) {
    const UserFld2 *row = RowOf(rowKey);
    if (!row || !m_row)
        return 0;
    ZTWString checked;
    if (!CheckTypedText(*row, text, checked))
        return 0; // the grid shows the stored text again
    int32_t rc = 0;
    if (columnId == kValueColumn) {
        proData &r = *m_row;
        int32_t first = 0, last = 0;
        // Both limits stay 0 if there is no document, and are passed on like that.
        if (rowKey == kPageFromRow || rowKey == kPageToRow)
            if (Document *document = GetFrontDocDbContextByDokSlug(m_factory))
                document->GetPageRange(first, last);
        switch (rowKey) {
        case kNameRow:
            r.probezc = checked;
            break;
        case kPageFromRow:
            rc = elementdata::SetPageFrom(r, checked, first, last);
            break;
        case kPageToRow:
            rc = elementdata::SetPageTo(r, checked, first, last);
            break;
        case kRasterFieldRow:
            rc = elementdata::ReadLeadingNumber(checked, r.prorfns);
            break;
        case kInfoRow:
            r.proinfc = checked;
            break;
        case kDescriptionRow:
            if (m_description)
                *m_description = checked;
            break;
        default:
            // A property value is kept as typed, a user field in its stored form.
            WriteValue(rowKey, *row, WritesTypedText(rowKey) ? checked : StoredForm(checked, *row));
            break;
        }
    }
    // If the page or number could not be taken over, the error is returned and the cell keeps its
    // old text. The cell gets the checked text even where the element holds the stored form.
    return rc ? rc : StoreCellText(columnId, rowKey, checked);
}

// Translates the chosen index into a key and writes it to the matching column. A cancelled choice
// is reported as success, with nothing written.
int32_t PalEditElementListData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    if (columnId != kValueColumn || !m_row)
        return 0;
    if (rowKey >= kFirstUserRow) {
        const int32_t rc = EditPropertyListData::SetCellChoice(columnId, rowKey, index);
        return rc == ZTErr::CMDCANC ? 0 : rc;
    }
    const LBArray2 *choices = ChoicesOf(rowKey);
    // Calls the grid's base version directly for fixed rows, bypassing the handling in
    // EditPropertyListData that the user and property rows get above.
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    if (!choices || index < 0 || index >= choices->GetCount())
        return 0;
    const int32_t key = choices->GetKeyAt(index);
    proData &r = *m_row;
    switch (rowKey) {
    case kTypeRow: {
        // A type that cannot be found leaves both the element and the rows as they are.
        const ElementType *type = ClientCatalogTypeMgr(m_factory).FindElementType(etyKeyObj(key));
        if (!type)
            return 0;
        // The key is stored before the refill, so the row already names the new type when its rows
        // are built.
        if (m_typeChangeable)
            r.proetykeyi = type->GetKey().etykeyi;
        const int32_t rc = FillFor(type);
        // Another type brings other rows: the list lays itself out for them.
        RedrawView();
        return rc;
    }
    case kSectionRow:
        r.prostrkeyi = key;
        break;
    case kLayoutRow:
        r.prorafkeyi = key;
        break;
    case kLayoutTypeRow:
        // Works with the index because the two entries stand in key order. Only bit 0 changes:
        // proflgi 6 becomes 7 for index 1 and 6 again for index 0.
        r.proflgi = index >= 1 ? (r.proflgi | 1) : (r.proflgi & ~1);
        break;
    case kSizeRow:
        r.prorszkeyi = key;
        break;
    case kPositionTypeRow:
        r.proptys = static_cast<int16_t>(key);
        break;
    case kFlashArticleRow:
        // Must be set before BuildFlashPrices, which looks up the article through this column.
        r.proartkeyi = key;
        // The new article's prices are offered at once; "<none>", or an article that cannot be
        // loaded, leaves them as they were.
        if (key != 0 && m_factory &&
            ClientArticleMgr(m_factory).FindArticle(artKeyObj(key, m_row ? m_row->prokavkeyi : 0), 0)) {
            if (const int32_t rc = BuildFlashPrices())
                return rc;
            return RefillFixedCell(kFlashPriceRow);
        }
        break;
    case kFlashPriceRow:
        r.proprsnums = static_cast<int16_t>(key);
        break;
    case kVariantElementRow:
        r.provafs = static_cast<int16_t>(key);
        break;
    default:
        break;
    }
    return 0;
}

// Rewrites the text of the position type from the current proptys in the row; for any other row it
// does nothing and reports success.
int32_t PalEditElementListData::RefreshCell(int32_t columnId, int32_t rowKey) {
    if (!m_row || rowKey != kPositionTypeRow)
        return 0;
    return StoreCellText(columnId, rowKey, peel::NameOf(m_positionTypes, m_row->proptys));
}
