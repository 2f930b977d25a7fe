/*
 * Fills a list with the articles assigned to a set of elements, one row per article however many
 * elements use it. SetElements starts the work: BuildEntries resolves composites into their parts
 * and creates an entry per article, the rows are sorted through SelectSorted and ArtListSelector,
 * and captions and selection are then restored. Cell texts are produced on demand: ReadRow gathers
 * the objects of a row and the column table names the function that turns them into text. The
 * entries, m_rows and m_elements belong together and are rebuilt together. Reloading the control
 * drops its selection, so captions are set before rows are selected.
 */
#include "modules/elementlists/ArticleListBoxData.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModChangeNotificationPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/atyData.h"
#include "datamodel/fdfData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/elementlists/ListFieldOrder.h"

#include <string>

namespace article_list_box_data {

// Packs a text id with the block in the high 16 bits: Text(301, 1) is 19726337.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

constexpr int32_t kFieldTitleBlock = 301;
// Control number of the first free field column. The next number the column table uses above it is
// 20579, which leaves 100 numbers for the free fields.
constexpr int32_t kFirstFieldControl = 20479;
// The columns of table art that the field texts read.
constexpr int32_t kArtType = 4;
constexpr int32_t kArtDepartment = 5;
constexpr int32_t kArtName = 7;
constexpr int32_t kArtInfo = 8;
constexpr int32_t kArtNumber = 9;
constexpr int32_t kArtOrderNumber = 10;
constexpr int32_t kArtModified = 12;
// Change kinds of the change-notification module for articles.
constexpr int32_t kChangeAddDel = 5;
constexpr int32_t kChangeChanges = 6;
// Table kind of article placeholders.
constexpr char kPlaceholderKind = '3';

// Both parts of the key have to match; keys that share prokeyi but differ in prokavkeyi count as
// different elements.
bool SameElement(const proKeyObj &a, const proKeyObj &b) {
    return a.prokeyi == b.prokeyi && a.prokavkeyi == b.prokavkeyi;
}

bool Holds(const ZTObjArr &keys, const proKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (SameElement(static_cast<const proKeyObj &>(*keys.GetAt(i)), key))
            return true;
    return false;
}

// The cast is unchecked: the list must hold proKeyObj entries only and the index must be within
// it.
const proKeyObj &ElementAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const proKeyObj &>(*keys.GetAt(i));
}

const artKeyObj &ArticleAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const artKeyObj &>(*keys.GetAt(i));
}

// An element of kind two counts as position 0 and so comes before elements with a positive
// position when FindFirstElement looks for the lowest.
int16_t PositionOf(const Element &element) {
    return element.IsKindTwo() ? int16_t(0) : element.GetData().propnrs;
}

// The prefix (aezbprc) or postfix (aezbpoc) of the element's assignment of the article.
ZTWString Affix(DataModelFactory *factory, const proKeyObj &elementKey, const artKeyObj &article, bool prefix) {
    // A missing factory, element or assignment gives an empty text, the same as an assignment
    // without an affix. A caller that must tell these apart has to look up the element first, as
    // CompareArticles does.
    Element *element = factory ? ClientElementMgr(factory).FindElement(elementKey, 0) : nullptr;
    const ArticleAssignment *assignment = element ? element->FindArticleAssignmentByKey(article) : nullptr;
    if (!assignment)
        return ZTWString();
    return prefix ? assignment->GetData().aezbprc : assignment->GetData().aezbpoc;
}

ZTWString TypeName(const Article &article, int32_t language) {
    const ArticleType *type = article.GetArticleType();
    return type ? type->GetTranslatedName(language) : ZTWString();
}

ZTWString Decimal(int32_t value) {
    // Digits and the minus sign are ASCII, so widening each char to a UTF-16 unit gives the right
    // text.
    const std::string digits = std::to_string(value);
    return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
}

// The stored text of free field 0 to 9 (artvf1c to artvf10c).
constexpr int32_t kArtFirstField = 13;

ZTWString Field(const ArticleListRow &row, int32_t column) {
    return row.article->EvaluateField(row.document, nullptr, row.element, row.language, column, row.displayMode);
}

// Name, type and department show whatever the user's rights.
template <int32_t Column> ZTWString Open(const ArticleListRow &row, int32_t) {
    return Field(row, Column);
}

// The other cells show a dash for an article type the user may not see.
template <int32_t Column> ZTWString Seen(const ArticleListRow &row, int32_t) {
    return row.visible ? Field(row, Column) : ZTWString(u"-");
}

// The index counts from 0 within the free fields, so index 3 reads column 16 of table art.
ZTWString FreeField(const ArticleListRow &row, int32_t index) {
    return row.visible ? Field(row, kArtFirstField + index) : ZTWString(u"-");
}

// The unused second parameter keeps the signature that all cell functions in kColumns share; only
// FreeField needs the index.
ZTWString OrderCell(const ArticleListRow &row, int32_t) {
    return row.visible ? Decimal(row.entry->order) : ZTWString(u"-");
}

// An article used by several elements shows the affix from the element stored in its entry, which
// is the one FindFirstElement chose.
template <bool Prefix> ZTWString AffixCell(const ArticleListRow &row, int32_t) {
    return row.visible ? Affix(row.factory, row.entry->element, row.key, Prefix) : ZTWString(u"-");
}

ZTWString ElementsCell(const ArticleListRow &row, int32_t) {
    return row.visible ? row.entry->elements : ZTWString(u"-");
}

template <int32_t Kind> ZTWString ChangeCell(const ArticleListRow &row, int32_t) {
    if (!row.visible)
        return ZTWString(u"-");
    ZTWString text;
    // Without the module the cell stays empty, while an article type the user may not see gives a
    // dash.
    if (ModChangeNotificationPtr changes; changes)
        ZTDiscard(changes->GetChangeText(Kind, row.key, 1, text), "the module answers - when it has nothing to tell");
    return text;
}

using A = ArticleListBoxData;

// In the order the list shows them; the free fields go between "Info" and "Element name".
constexpr A::Column kColumns[] = {
    {A::kOrder, Text(6, 1141), 60, 20470, OrderCell},
    {A::kName, Text(6, 1135), 60, 20471, Open<kArtName>},
    {A::kArticleNumber, Text(6, 1136), 40, 20472, Seen<kArtNumber>},
    {A::kOrderPrefix, Text(6, 1171), 40, 20473, AffixCell<true>},
    {A::kOrderNumber, Text(6, 1137), 40, 20474, Seen<kArtOrderNumber>},
    {A::kOrderPostfix, Text(6, 1172), 40, 20475, AffixCell<false>},
    {A::kDepartment, Text(6, 1817), 40, 20582, Open<kArtDepartment>},
    {A::kModified, Text(6, 1156), 50, 20476, Seen<kArtModified>},
    {A::kType, Text(6, 35), 40, 20477, Open<kArtType>},
    {A::kInfo, Text(6, 36), 60, 20478, Seen<kArtInfo>},
    {A::kFirstField, Text(kFieldTitleBlock, 1), 40, kFirstFieldControl, FreeField, A::kFieldCount},
    {A::kElements, Text(6, 1173), 60, 20579, ElementsCell},
    {A::kAddDel, Text(6, 1115), 30, 20580, ChangeCell<kChangeAddDel>, 1, nullptr, 3},
    {A::kChanges, Text(6, 1116), 30, 20581, ChangeCell<kChangeChanges>, 1, nullptr, 3},
};

} // namespace article_list_box_data

namespace albd = article_list_box_data;

// Articles that are equal in the chosen column are ordered by the position of their first element
// and then by their order in it. Two articles of the same name at positions 3 and 5 therefore keep
// the order of their elements.
int32_t ArtListSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &x = static_cast<const ArtListEntry &>(*a);
    const auto &y = static_cast<const ArtListEntry &>(*b);
    int32_t result = CompareArticles(x, y);
    if (result == 0)
        result = CompareValues(x.position, y.position);
    if (result == 0)
        result = CompareValues(x.order, y.order);
    return result;
}

int32_t ArtListSelector::CompareArticles(const ArtListEntry &a, const ArtListEntry &b) const {
    if (!m_factory)
        return 0;
    ClientArticleMgr articles(m_factory);
    Article *x = articles.FindArticle(a.article, 0);
    Article *y = articles.FindArticle(b.article, 0);
    // Articles that cannot be loaded count as equal here, which leaves the decision to position
    // and order in Compare.
    if (!x || !y)
        return 0;
    const artData &p = x->GetData(), &q = y->GetData();
    switch (m_column) {
    case ArticleListBoxData::kOrder:
        // Only the order number is compared, so order 2 in position 7 comes before order 3 in
        // position 1; the position matters only between equal orders.
        return CompareValues(a.order, b.order);
    case ArticleListBoxData::kName:
        return p.artbezc.Compare(q.artbezc);
    case ArticleListBoxData::kArticleNumber:
        return p.artanrc.Compare(q.artanrc);
    case ArticleListBoxData::kOrderPrefix:
    case ArticleListBoxData::kOrderPostfix: {
        const bool prefix = m_column == ArticleListBoxData::kOrderPrefix;
        ClientElementMgr elements(m_factory);
        // Affix would give an empty text for an element that is not found, and the row would be
        // sorted as if it had no affix. The check makes such a pair equal instead.
        if (!elements.FindElement(a.element, 0) || !elements.FindElement(b.element, 0))
            return 0;
        return albd::Affix(m_factory, a.element, a.article, prefix)
            .Compare(albd::Affix(m_factory, b.element, b.article, prefix));
    }
    case ArticleListBoxData::kOrderNumber:
        return p.artbnrc.Compare(q.artbnrc);
    case ArticleListBoxData::kModified:
        return p.artdlad.Compare(q.artdlad);
    case ArticleListBoxData::kType:
        return albd::TypeName(*x, 0).Compare(albd::TypeName(*y, 0));
    case ArticleListBoxData::kInfo:
        return p.artinfc.Compare(q.artinfc);
    // Sorted by number and not by the text shown, since as text position 10 would come before
    // position 2.
    case ArticleListBoxData::kElements: {
        const int32_t result = CompareValues(a.position, b.position);
        return result != 0 ? result : CompareValues(a.order, b.order);
    }
    case ArticleListBoxData::kDepartment:
        return x->GetDepartmentName().Compare(y->GetDepartmentName());
    default: {
        const int32_t field = m_column - ArticleListBoxData::kFirstField;
        // Covers unknown column ids below the free fields as well as fields that one of the two
        // articles doesn't have; both make the pair equal.
        if (field < 0 || field >= x->GetArticleFieldCount() || field >= y->GetArticleFieldCount())
            return 0;
        const ArticleType *type = x->GetArticleType();
        // The field's kind decides how the two texts are compared. It is taken from the first
        // article's type even if the second has another type, and is 0 when there is no
        // definition.
        const FieldDef *definition = type ? type->GetArticleField(field) : nullptr;
        return CompareFieldTextsByKind(definition ? definition->GetData().fdftyps : 0,
                                       p.GetWText(albd::kArtFirstField + field),
                                       q.GetWText(albd::kArtFirstField + field));
    }
    }
}

ArticleListBoxData::ArticleListBoxData(IModuleApp &app)
    : KeyedListData(kListId, "ArticleListBoxData", 17, albd::kColumns), m_app(app) {}

ArticleListBoxData::~ArticleListBoxData() = default;

DataModelFactory *ArticleListBoxData::Factory() const {
    return m_app.GetDataModelFactory();
}

// Works in two passes, because the position, order and element text of an entry are found by
// scanning the whole of m_elements, which must be complete by then. The argument must not be
// m_elements itself, as that list is emptied first. An error returns early and leaves what was
// built so far.
int32_t ArticleListBoxData::BuildEntries(const ZTObjArr &elements) {
    m_elements.Reset(0);
    ClearEntries();
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ClientElementMgr manager(factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const proKeyObj &key = albd::ElementAt(elements, i);
        Element *element = manager.FindElement(key, 0);
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        // A composite is replaced by its sub-elements and doesn't enter m_elements itself. Given a
        // composite of 1 and 2 together with element 2, the list becomes 1, 2. The keys
        // LoadSubElementKeys returns are taken as they are and not expanded again.
        if (element->IsComposite()) {
            ZTObjArr subs;
            if (const int32_t rc = element->LoadSubElementKeys(subs, 0))
                return rc;
            for (int32_t s = 0; s < subs.GetCount(); ++s)
                if (!albd::Holds(m_elements, albd::ElementAt(subs, s)))
                    if (const int32_t rc = m_elements.Add(albd::ElementAt(subs, s)))
                        return rc;
        } else if (!albd::Holds(m_elements, key)) {
            if (const int32_t rc = m_elements.Add(key))
                return rc;
        }
    }
    for (int32_t i = 0; i < m_elements.GetCount(); ++i) {
        const Element *element = manager.FindElement(albd::ElementAt(m_elements, i), 0);
        // An element that can't be found is skipped here, whereas in the first pass a requested
        // element that is missing ends the build with an error.
        if (!element)
            continue;
        ZTObjArr articles;
        if (const int32_t rc = element->CollectArticleKeys(articles, 0))
            return rc;
        for (int32_t a = 0; a < articles.GetCount(); ++a) {
            const artKeyObj &article = albd::ArticleAt(articles, a);
            // The entry is keyed by artkeyi alone, so an article met again in a later element adds
            // no second row. Its entry already covers all elements, since the two calls below scan
            // the full list.
            if (m_entries.Find(article.artkeyi))
                continue;
            auto *entry = new ArtListEntry;
            if (!entry)
                return ZTErr::ALLOCERR;
            entry->article = article;
            FindFirstElement(article, entry->position, entry->element, entry->order);
            entry->elements = GetElementsText(article);
            if (const int32_t rc = InsertEntry(entry))
                return rc;
            if (const int32_t rc = m_rows.Add(article))
                return rc;
        }
    }
    m_loaded = 1;
    return 0;
}

// Picks the element with the lowest position that has the article. If none has it, the results
// stay at kNoPosition, an empty element key and order 0.
void ArticleListBoxData::FindFirstElement(const artKeyObj &article, int16_t &position, proKeyObj &element,
                                          int16_t &order) const {
    position = ArtListEntry::kNoPosition;
    element = proKeyObj();
    order = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return;
    ClientElementMgr manager(factory);
    for (int32_t i = 0; i < m_elements.GetCount(); ++i) {
        const Element *candidate = manager.FindElement(albd::ElementAt(m_elements, i), 0);
        if (!candidate || !candidate->HasArticle(article))
            continue;
        const int16_t at = albd::PositionOf(*candidate);
        // Only a strictly lower position replaces the current one, so with equal positions the
        // element that comes first in m_elements wins. For positions 5, 2, 2 it is the second
        // element.
        if (at >= position)
            continue;
        position = at;
        element = candidate->GetKey();
        const ArticleAssignment *assignment = candidate->FindArticleAssignmentByKey(article);
        // HasArticle can be true where no assignment is found under this key; the order is then 0.
        order = assignment ? assignment->GetData().aeznums : int16_t(0);
    }
}

// Every element with the article adds its position and name, all separated by commas: positions 3
// and 7 named Top and Base give "3, Top, 7, Base" when positions are written as digits. The
// elements follow the order of m_elements, not their positions.
ZTWString ArticleListBoxData::GetElementsText(const artKeyObj &article) const {
    ZTWString text;
    DataModelFactory *factory = Factory();
    if (!factory)
        return text;
    ClientElementMgr manager(factory);
    const int32_t uppercase = CentralConfig(factory).GetAlphaUppercase();
    for (int32_t i = 0; i < m_elements.GetCount(); ++i) {
        const Element *element = manager.FindElement(albd::ElementAt(m_elements, i), 0);
        if (!element || !element->HasArticle(article))
            continue;
        if (text.GetLength() > 0)
            text += u", ";
        const int16_t type = element->GetPty();
        // Type 2 elements show a dash instead of their position number.
        text += type == 2 ? ZTWString(u"-") : FormatPositionNumber(element->GetData().propnrs, type, uppercase, 0);
        text += u", ";
        text += element->GetData().probezc;
    }
    return text;
}

// An explicitly set document takes precedence over the front one. SelectSorted and ReadRow both
// ask here, so the row keys and the cell texts refer to the same document.
Document *ArticleListBoxData::ShownDocument(DataModelFactory *factory) const {
    if (m_document)
        return m_document;
    return factory ? GetFrontDocDbContext(factory) : nullptr;
}

int32_t ArticleListBoxData::Reload() {
    // A copy is needed because BuildEntries empties m_elements before it reads its argument. Since
    // composites were already resolved, a sub-element added to one later is not picked up by this
    // call.
    ZTObjArr elements;
    if (const int32_t rc = elements.CopyFrom(m_elements))
        return rc;
    return BuildEntries(elements);
}

int32_t ArticleListBoxData::SelectSorted(int32_t column, ZTKeyArr &sorted) {
    DataModelFactory *factory = Factory();
    const Document *shown = ShownDocument(factory);
    // Set before the keys are selected, because RowKeyOf puts this value into every row key.
    // Without a document it is 0.
    m_rowVariant = shown ? shown->GetKavKeyValue() : 0;
    return m_entries.SelectKeys(ArtListSelector(factory, column), sorted, 1);
}

// The article comes from the entry but the variant from the shown document, so the row key can
// differ from the article key the element returned.
artKeyObj ArticleListBoxData::RowKeyOf(const ArtListEntry &entry) const {
    return artKeyObj(entry.article.artkeyi, m_rowVariant);
}

// The order of steps matters: the selection is read before the rows are replaced, the rows are
// sorted before captions and selection look at them, and rows are selected last. An error while
// building or sorting returns before captions and selection are touched.
int32_t ArticleListBoxData::SetElements(const ZTObjArr &elements) {
    DataModelFactory *factory = Factory();
    // The position is asked first so that the column is removed only once, however often elements
    // are set. Nothing here adds it again if the setting changes.
    if (GetColumnPosition(kDepartment) >= 0 && factory && CentralConfig(factory).GetUseDepartments() == 0)
        ZTDiscard(RemoveColumn(kDepartment, 1), "a column that is gone needs no removal");
    ZTObjArr selected;
    GetSelectedArticles(selected, nullptr);
    if (const int32_t rc = BuildEntries(elements))
        return rc;
    if (const int32_t rc = ListSortedRows())
        return rc;
    // The free-field captions are the type's when every row has the same article type.
    artKeyObj common;
    if (factory) {
        ClientArticleMgr articles(factory);
        int32_t type = 0;
        bool first = true;
        // Articles that can't be found are ignored. With types 4, 4, 4 the first article's key is
        // kept; with 4, 4, 9 the key is cleared at the third and the captions become the general
        // ones.
        for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
            const artKeyObj &key = albd::ArticleAt(m_rows, i);
            const Article *article = articles.FindArticle(key, 0);
            if (!article)
                continue;
            if (first) {
                type = article->GetData().artatykeyi;
                common = key;
                first = false;
            } else if (article->GetData().artatykeyi != type) {
                common = artKeyObj();
                break;
            }
        }
    }
    ZTDiscard(SetFieldCaptions(common), "the captions are set whatever the article");
    ZTObjArr restore;
    // Only articles that still have a row are selected again.
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (FindRow(albd::ArticleAt(selected, i)) >= 0)
            ZTDiscard(restore.Add(*selected.GetAt(i)), "out of memory fewer rows stay selected");
    // The first row is chosen only when nothing was selected before. If there was a selection and
    // all its articles have gone, no row is selected.
    if (selected.GetCount() == 0 && m_rows.GetCount() > 0)
        ZTDiscard(restore.Add(albd::ArticleAt(m_rows, 0)), "out of memory no row is selected");
    // After the control's reload, which starts it without a selection.
    ReloadControl();
    SelectArticles(restore);
    return 0;
}

// Null when the article isn't in the list. The variant part of an article key plays no role, as
// entries are found by artkeyi.
const ArtListEntry *ArticleListBoxData::FindEntry(int32_t artkeyi) const {
    return static_cast<const ArtListEntry *>(m_entries.Find(artkeyi));
}

// When elements is given it runs parallel to articles, so elements[i] is the first element of
// articles[i]. The result is true only if at least one article is selected.
bool ArticleListBoxData::GetSelectedArticles(ZTObjArr &articles, ZTObjArr *elements) {
    if (elements)
        elements->Reset(0);
    if (!GetSelectedRowKeys(&articles))
        return false;
    for (int32_t i = 0; elements && i < articles.GetCount(); ++i) {
        const ArtListEntry *entry = FindEntry(albd::ArticleAt(articles, i).artkeyi);
        // An article without an entry gets an empty key instead of being skipped, which keeps the
        // two lists in step.
        ZTDiscard(elements->Add(entry ? entry->element : proKeyObj()), "out of memory the element is left out");
    }
    return articles.GetCount() > 0;
}

// Translates articles into row keys and those into the indexes the control shows, which depend on
// the sorting. Articles without a row are passed over and the same index is added once. If memory
// runs out, the rows found so far are selected.
void ArticleListBoxData::SelectKeys(const ZTObjArr &articles) {
    ZTKeyArr indexes;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const int32_t row = FindRow(albd::ArticleAt(articles, i));
        const int32_t index = row >= 0 ? GetRowIndex(row) : -1;
        if (index >= 0 && indexes.Find(index) < 0 && indexes.Add(index) != 0)
            break;
    }
    // Has to come before SetSelection, because SetFieldCaptions reloads the control and that would
    // clear the new selection. With several rows the captions stay as they are.
    if (indexes.GetCount() == 1)
        ZTDiscard(SetFieldCaptions(GetRowArticle(GetRowKey(indexes.GetAt(0)))), "the captions follow the article");
    if (MCListBas2 *control = GetListControl()) {
        ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
        control->Redraw();
    }
}

void ArticleListBoxData::SelectArticle(const artKeyObj &article) {
    MCListBas2 *control = GetListControl();
    const int32_t row = FindRow(article);
    if (!control || row < 0)
        return;
    // Done before the row is selected for the same reason as in SelectKeys: the captions reload
    // the control. The index is asked for afterwards.
    ZTDiscard(SetFieldCaptions(article), "the captions follow the article");
    control->SelectRow(GetRowIndex(row));
}

// An empty key stands for both no selection and more than one, so callers can't tell the two
// apart.
artKeyObj ArticleListBoxData::GetCurrentArticle() {
    ZTObjArr selected;
    GetSelectedArticles(selected, nullptr);
    return selected.GetCount() == 1 ? albd::ArticleAt(selected, 0) : artKeyObj();
}

// An empty key, or an article without a type, gives general captions: one common text with the
// numbers 1, 2, 3 and so on. With a type, each field has the type's own name or, failing that, its
// standard text. All titles are changed before the single reload at the end.
int32_t ArticleListBoxData::SetFieldCaptions(const artKeyObj &key) {
    DataModelFactory *factory = Factory();
    const Article *article = factory && key.artkeyi != 0 ? ClientArticleMgr(factory).FindArticle(key, 0) : nullptr;
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    for (int32_t i = 0; i < kFieldCount; ++i) {
        ZTWString caption;
        if (type) {
            // For a type that uses 4 fields, columns 0 to 3 take the type's names. Column 4 leaves
            // the caption empty and falls through to the standard text number 5 of the field
            // block, as does a used field without a name.
            if (i < type->GetArticleFieldUsedCount())
                caption = type->GetArticleFieldName(i, m_language.m_contentLanguage.lankeyi);
            if (caption.GetLength() == 0)
                caption = GetTextById(albd::Text(albd::kFieldTitleBlock, i + 1));
        } else {
            caption = GetTextById(albd::Text(6, 1157));
            caption += albd::Decimal(i + 1);
        }
        SetColumnTitle(kFirstField + i, caption, 0);
    }
    ReloadControl();
    return 0;
}

void ArticleListBoxData::LanguageChanged() {
    // The project type's names of four article columns in the content language; a column it
    // does not name gets its own caption back.
    struct Labelled {
        int32_t column, label;
    };
    // The labels are the column numbers of table art, the same values as kArtNumber, kArtName,
    // kArtOrderNumber and kArtInfo.
    static constexpr Labelled kLabelled[] = {{kArticleNumber, 9}, {kName, 7}, {kOrderNumber, 10}, {kInfo, 8}};
    DataModelFactory *factory = Factory();
    for (const Labelled &l : kLabelled) {
        // A column that is not in the list has no title to set.
        if (GetColumnPosition(l.column) < 0)
            continue;
        const ZTWString caption =
            factory ? LanguageMgr(factory).GetArticleFieldTranslation(m_language.m_catalogType.ktykeyi, l.label,
                                                                      m_language.m_contentLanguage.lankeyi)
                    : ZTWString();
        if (caption.GetLength() > 0) {
            SetColumnTitle(l.column, caption, -1);
            continue;
        }
        // Needed because the column may still carry the name from the previous language or project
        // type.
        SetColumnTitleId(l.column, ColumnTitleId(l.column));
    }
}

// Gathers what the cell functions need for one row. The lookups build on each other: document,
// entry, article. When one is missing the result is false and language, display mode, element and
// visibility are not set, so the row must not be used then.
bool ArticleListBoxData::ReadRow(const artKeyObj &key, ArticleListRow &row) const {
    row.factory = Factory();
    row.document = ShownDocument(row.factory);
    row.key = key;
    row.entry = row.document ? FindEntry(key.artkeyi) : nullptr;
    row.article = row.entry ? ClientArticleMgr(row.factory).FindArticle(key, 0) : nullptr;
    if (!row.article)
        return false;
    row.language = m_language.m_contentLanguage.lankeyi;
    row.displayMode = m_displayMode;
    row.element = ClientElementMgr(row.factory).FindElement(row.entry->element, 0);
    // The right is asked once per row; the cell functions only read the flag and show a dash when
    // it is false.
    row.visible = ClientRightsMgr(row.factory).MaySeeArticleType(atyKeyObj(row.article->GetData().artatykeyi)) != 0;
    return true;
}

// Rows can be moved only when the list shows a single element, since the order number belongs to
// an article's assignment in one element, and only while the list is sorted by that number.
int32_t ArticleListBoxData::CanMoveRows() {
    if (m_elements.GetCount() != 1)
        return 0;
    // GetSortColumn gives a position and not a column id, hence the translation below. Without a
    // sort column, position 1 is tested.
    const int32_t position = GetSortColumn() >= 0 ? GetSortColumn() : 1;
    return GetColumnIdAt(position) == kOrder ? 1 : 0;
}

// Describes the cell as a placeholder for the article's value. False means that the cell offers
// none, and the message is then left untouched.
bool ArticleListBoxData::FillPlaceholderMessage(int32_t row, int32_t columnPosition, PlhMessage &message) {
    DataModelFactory *factory = Factory();
    const int32_t rowKey = GetRowKey(row);
    // The row key is used as an index into m_rows, so it is checked at both ends before the
    // access.
    if (!factory || rowKey < 0 || rowKey >= m_rows.GetCount())
        return false;
    const artKeyObj &key = albd::ArticleAt(m_rows, rowKey);
    const int32_t column = GetColumnIdAt(columnPosition);
    const Article *article = ClientArticleMgr(factory).FindArticle(key, 0);
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    if (!type)
        return false;
    // Stays 0 for columns without a placeholder, such as the affixes, department, type and the
    // change columns, and is tested after the switch.
    char letter = 0;
    switch (column) {
    case kOrder:
        letter = 'D';
        break;
    case kName:
        letter = 'C';
        break;
    case kArticleNumber:
        letter = 'A';
        break;
    case kOrderNumber:
        letter = 'B';
        break;
    default:
        // The free fields and the columns of table art after them.
        if (column >= kFirstField && column <= kFirstField + 29) {
            const int32_t field = column - kFirstField;
            // The flag is checked only for fields the article type uses. If bit 0 of fdfflgi is
            // set in the field's definition, the cell gives no placeholder.
            if (field < type->GetArticleFieldUsedCount()) {
                const FieldDef *definition = type->GetArticleField(field);
                if (definition && (definition->GetData().fdfflgi & 1))
                    return false;
            }
            // Letters are counted up from K: the first free field gives K and the fourth, with
            // field 3, gives N.
            letter = static_cast<char>('K' + field);
        }
    }
    if (letter == 0)
        return false;
    // The field id says which value is meant, while the message values carry the article and the
    // variant part of its row key.
    message.m_code = static_cast<int64_t>(MakePlhFieldId(albd::kPlaceholderKind, letter, 0));
    message.m_value1 = 0;
    message.m_value2 = key.artkeyi;
    message.m_value3 = key.artkavkeyi;
    message.m_short1 = 0;
    message.m_short2 = 0;
    return true;
}
