/*
 * Fills a list of the articles assigned to one component, reading rows and cells through managers
 * built on the owner's factory. SetComponent drives the work: it notes the selection, loads the
 * article keys into m_rows, sorts them, picks titles for the free-field columns and selects again.
 * Rows hold keys alone, so cell texts and comparisons look the article up afresh under the variant
 * in m_element. Sorting goes through SortRows to CompareArticles, which hands free fields to
 * CompareFieldTexts. The columns have to be added before sorting has any effect.
 */
#include "modules/compui/CompArtAssignListBoxData.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/artData.h"
#include "datamodel/fdfData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace comp_art_assign_list_box_data {

struct ColumnDef {
    int32_t id;
    int32_t titleId;
    int16_t width;
};
// The order counts: AddColumns adds these first, so the sorting number stands at position 0, the
// column SortRows falls back on when no sort column is set.
constexpr ColumnDef kColumnDefs[] = {
    {CompArtAssignListBoxData::kSortingNumber, 0x60483, 20}, {CompArtAssignListBoxData::kName, 0x6046F, 60},
    {CompArtAssignListBoxData::kArticleNumber, 0x60470, 40}, {CompArtAssignListBoxData::kOrderNumber, 0x60471, 40},
    {CompArtAssignListBoxData::kModified, 0x60484, 50},      {CompArtAssignListBoxData::kInfo, 0x60024, 60},
};
constexpr int16_t kFieldWidth = 40;

// The block number fills the upper 16 bits and the one-based field number the lower ones: block
// 301 is 0x12D, so field 0 gives 0x12D0001 and field 9 gives 0x12D000A.
int32_t FieldTitleId(int32_t field) {
    return (CompArtAssignListBoxData::kFieldTitleBlock << 16) | (field + 1);
}

// Characters from 0x80 up become '?', which ends a number for strtod: a 7 followed by a euro sign
// is still read as 7.
std::string Narrow(const ZTWString &text) {
    // Digits and number signs only matter here; at most 1000 characters are read.
    std::string out;
    for (int32_t i = 0; i < text.GetLength() && i < 1000; ++i) {
        const char16_t c = text.GetAt(i);
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

// Reduces a 64-bit difference before it is returned as int32_t. Cut down directly, a difference of
// 4294967296 would become 0 and two different numbers would count as equal.
int32_t Sign(long long value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

ZTWString Wide(const std::string &text) {
    ZTWString out;
    out.AssignFromString(ZTString(text.c_str()), 0);
    return out;
}

} // namespace comp_art_assign_list_box_data

namespace caald = comp_art_assign_list_box_data;

// The owner is kept by reference and asked for its factory at each use, so it must outlive this
// object.
CompArtAssignListBoxData::CompArtAssignListBoxData(ModCompUI &owner) : MCData2(-1), m_owner(owner) {
    m_name = ZTString("CompArtAssignListBoxData");
}

DataModelFactory *CompArtAssignListBoxData::Factory() const {
    return m_owner.Factory();
}

int32_t CompArtAssignListBoxData::AddColumns() {
    for (const caald::ColumnDef &column : caald::kColumnDefs)
        if (const int32_t rc = AddColumnWithTextId(column.id, 0, column.titleId, column.width, -1, -1))
            return rc;
    for (int32_t field = 0; field < kFreeFields; ++field)
        if (const int32_t rc =
                AddColumnWithTextId(kFirstField + field, 0, caald::FieldTitleId(field), caald::kFieldWidth, -1, -1))
            return rc;
    return 0;
}

// Returns null without a factory as well as for an article missing in the variant; callers have to
// check. They read the article and do not delete it.
Article *CompArtAssignListBoxData::FindArticle(int32_t key) const {
    DataModelFactory *factory = Factory();
    return factory ? ClientArticleMgr(factory).FindArticle(artKeyObj(key, m_element.prokavkeyi), 0) : nullptr;
}

// A result of 0 is ambiguous by itself: the assignment may hold 0, or there may be none. Callers
// that must tell the two apart read present.
int32_t CompArtAssignListBoxData::SortingNumber(int32_t article, bool &present) const {
    DataModelFactory *factory = Factory();
    const CompArtAssignment *assignment =
        factory ? ClientComponentMgr(factory).FindComponentArticleAssignment(m_component.komkeyi, article) : nullptr;
    present = assignment != nullptr;
    return assignment ? assignment->GetNumber() : 0;
}

// Success with m_loaded still 0 means there was no component or no factory to read from. SortRows
// then tries the load again at the next sort.
int32_t CompArtAssignListBoxData::LoadRows() {
    m_rows.FreeBlock();
    m_loaded = 0;
    if (m_component.komkeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTKeyArr articles;
    if (const int32_t rc = ClientComponentMgr(factory).GetComponentArticleKeys(m_component, articles))
        return rc;
    // The manager's order is kept and a repeated key is dropped: 5, 7, 5 gives the rows 5, 7.
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        // Articles missing in the element's variant are not listed.
        if (!FindArticle(articles.GetAt(i)) || m_rows.Find(articles.GetAt(i)) >= 0)
            continue;
        // A failed insert empties the rows, so that a partly filled list is not taken for the
        // whole assignment.
        if (const int32_t rc = m_rows.InsertAt(m_rows.GetCount(), articles.GetAt(i))) {
            m_rows.FreeBlock();
            return rc;
        }
    }
    // Set only after every key was handled, so a load that failed midway does not count as loaded.
    m_loaded = 1;
    return 0;
}

int32_t CompArtAssignListBoxData::SetComponent(const komKeyObj &component, const proKeyObj &element) {
    // The selection must be read before the keys and rows change, because the selected indexes are
    // turned into articles through the old rows.
    ZTObjArr selected;
    GetSelectedArticles(&selected);
    m_component = komKeyObj(component.komkeyi, component.komkavkeyi);
    m_element = proKeyObj(element.prokeyi, element.prokavkeyi);
    const int32_t rc = LoadRows();
    // Reloaded even when loading failed, so the control does not go on showing rows that m_rows no
    // longer holds.
    if (m_listControl)
        m_listControl->Reload();
    if (rc != 0)
        return rc;
    Resort();
    // The free-field titles of the type every listed article shares, else the defaults.
    const Article *first = m_rows.GetCount() > 0 ? FindArticle(m_rows.GetAt(0)) : nullptr;
    const ArticleType *type = first ? first->GetArticleType() : nullptr;
    // One article without a type, or with a different one, ends the search and brings the default
    // titles, since a type's field names would be wrong for the other rows. An empty list gets the
    // defaults too.
    bool shared = type != nullptr;
    for (int32_t i = 1; shared && i < m_rows.GetCount(); ++i) {
        const Article *other = FindArticle(m_rows.GetAt(i));
        const ArticleType *otherType = other ? other->GetArticleType() : nullptr;
        shared = otherType && otherType->GetKey().atykeyi == type->GetKey().atykeyi;
    }
    if (shared)
        TypeFieldTitles(*first);
    else
        DefaultFieldTitles();
    // Comes after sorting because the selection is set by row index. Only artkeyi is matched, so
    // an article stays selected when the element's variant changes, provided it is listed again.
    SelectArticles(selected);
    return 0;
}

void CompArtAssignListBoxData::DefaultFieldTitles() {
    for (int32_t field = 0; field < kFreeFields; ++field)
        SetColumnTitleId(kFirstField + field, caald::FieldTitleId(field));
}

void CompArtAssignListBoxData::TypeFieldTitles(const Article &article) {
    const ArticleType *type = article.GetArticleType();
    if (!type)
        return;
    // Fields beyond the used count, and used ones with an empty name, get the default title. With
    // 3 used fields the columns of fields 3 to 9 are set back, which clears names left by an
    // earlier type.
    const int32_t count = type->GetArticleFieldUsedCount();
    for (int32_t field = 0; field < kFreeFields; ++field) {
        const ZTWString name = field < count ? type->GetArticleFieldName(field, 0) : ZTWString();
        if (name.GetLength() > 0)
            SetColumnTitle(kFirstField + field, name, 0);
        else
            SetColumnTitleId(kFirstField + field, caald::FieldTitleId(field));
    }
}

// A missing article leaves the titles as they are, yet the control is reloaded in each case.
void CompArtAssignListBoxData::SetFieldTitles(int32_t article) {
    if (article == 0) {
        DefaultFieldTitles();
    } else if (const Article *found = FindArticle(article)) {
        TypeFieldTitles(*found);
    }
    if (m_listControl)
        m_listControl->Reload();
}

// The array may be null when only the yes or no matters. The result counts selected rows, so it
// can be true although a row without a key added nothing to the array.
bool CompArtAssignListBoxData::GetSelectedArticles(ZTObjArr *articles) {
    if (articles)
        articles->Reset(0);
    if (!m_listControl)
        return false;
    ZTKeyArr indexes;
    ZTDiscard(m_listControl->GetSelection(indexes), "a control that cannot tell has nothing selected");
    if (articles)
        for (int32_t i = 0; i < indexes.GetCount(); ++i) {
            const int32_t key = GetRowKey(indexes.GetAt(i));
            if (key != 0)
                ZTDiscard(articles->Add(artKeyObj(key, m_element.prokavkeyi)), "out of memory the selection is shorter");
        }
    return indexes.GetCount() > 0;
}

// Articles that are not listed are skipped and a row named twice is selected once. The index list
// is handed on even when empty.
void CompArtAssignListBoxData::SelectArticles(const ZTObjArr &articles) {
    if (!m_listControl)
        return;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < articles.GetCount(); ++i) {
        const auto *key = dynamic_cast<const artKeyObj *>(articles.GetAt(i));
        const int32_t index = key ? GetRowIndex(key->artkeyi) : -1;
        if (index >= 0 && indexes.Find(index) < 0)
            ZTDiscard(indexes.InsertAt(indexes.GetCount(), index), "out of memory the selection is shorter");
    }
    ZTDiscard(m_listControl->SetSelection(indexes), "the rows stay listed without the selection");
}

ZTWString CompArtAssignListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    const Article *article = FindArticle(rowKey);
    if (!article)
        return ZTWString();
    const artData &row = article->GetData();
    switch (columnId) {
    case kSortingNumber: {
        bool present = false;
        // An article without an assignment shows 0, as present is not looked at here.
        const int32_t number = SortingNumber(rowKey, present);
        return caald::Wide(std::to_string(number));
    }
    case kName:
        return row.artbezc;
    case kArticleNumber:
        return row.artanrc;
    case kOrderNumber:
        return row.artbnrc;
    case kModified: {
        ZTWString out;
        out.AssignFromString(row.artdlad.FormatDate(), 0);
        return out;
    }
    case kArticleType: {
        const ArticleType *type = article->GetArticleType();
        return type ? type->GetData().atybezc : ZTWString();
    }
    case kInfo:
        return row.artinfc;
    default:
        // The id becomes a zero-based field: column 8 reads field 0 and column 17 reads field 9.
        // Any other unknown id gives an empty text.
        if (columnId >= kFirstField && columnId <= kLastField)
            return article->GetFieldText(columnId - kFirstField, 0);
        return ZTWString();
    }
}

ZTWString CompArtAssignListBoxData::KeepDigits(const ZTWString &text) {
    std::u16string digits;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9')
            digits += text.GetAt(i);
    return ZTWString(digits.c_str());
}

// Returns a negative, zero or positive order, as SortRows and CompareArticles expect. Texts that
// hold no number count as 0 for the numeric types.
int32_t CompArtAssignListBoxData::CompareFieldTexts(int32_t fieldType, const ZTWString &a, const ZTWString &b) {
    switch (fieldType) {
    case 2:
    case 6: {
        // Signs and separators vanish with the other characters: "1.250" compares as 1250 and "-5"
        // as 5. Both values are therefore zero or more, and strtoll stops at its largest value, so
        // the subtraction cannot overflow.
        const std::string x = caald::Narrow(KeepDigits(a)), y = caald::Narrow(KeepDigits(b));
        return caald::Sign(std::strtoll(x.c_str(), nullptr, 10) - std::strtoll(y.c_str(), nullptr, 10));
    }
    case 3: {
        // Reading stops at the first character that does not belong to the number, so "7 kg"
        // compares as 7.
        const double x = std::strtod(caald::Narrow(a).c_str(), nullptr);
        const double y = std::strtod(caald::Narrow(b).c_str(), nullptr);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case 4:
    case 5: {
        ZTDatum x, y;
        ZTDiscard(x.SetText(caald::Narrow(a).c_str()), "a text that is no date compares as the empty date");
        ZTDiscard(y.SetText(caald::Narrow(b).c_str()), "a text that is no date compares as the empty date");
        return x.Compare(y);
    }
    default:
        return a.Compare(b);
    }
}

int32_t CompArtAssignListBoxData::CompareArticles(int32_t a, int32_t b, int32_t columnId) {
    const Article *x = FindArticle(a);
    const Article *y = FindArticle(b);
    int32_t result = 0;
    // When either article cannot be found the column decides nothing, and the order is left to the
    // sorting numbers below.
    if (x && y) {
        const artData &rx = x->GetData(), &ry = y->GetData();
        bool present = false;
        switch (columnId) {
        case kSortingNumber:
            result = SortingNumber(a, present) - SortingNumber(b, present);
            break;
        case kName:
            result = rx.artbezc.Compare(ry.artbezc);
            break;
        case kArticleNumber:
            result = rx.artanrc.Compare(ry.artanrc);
            break;
        case kOrderNumber:
            result = rx.artbnrc.Compare(ry.artbnrc);
            break;
        case kModified:
            result = rx.artdlad.Compare(ry.artdlad);
            break;
        case kArticleType:
            result = GetCellText(kArticleType, a).Compare(GetCellText(kArticleType, b));
            break;
        case kInfo:
            result = rx.artinfc.Compare(ry.artinfc);
            break;
        default: {
            const int32_t field = columnId - kFirstField;
            // The field must exist in both articles; otherwise the two count as equal in this
            // column.
            if (field < 0 || field >= x->GetArticleFieldCount() || field >= y->GetArticleFieldCount())
                break;
            const ArticleType *type = x->GetArticleType();
            const FieldDef *definition = type ? type->GetArticleField(field) : nullptr;
            // Without a field definition the type is 0, which CompareFieldTexts compares as plain
            // text.
            result = CompareFieldTexts(definition ? definition->GetData().fdftyps : 0, x->GetFieldText(field, 0),
                                       y->GetFieldText(field, 0));
        }
        }
    }
    // Breaks ties only when both articles are assigned, as the 0 of a missing assignment is no
    // real number. With equal names, numbers 20 and 10 give 10, so the second article comes first.
    if (result == 0 && columnId != kSortingNumber) {
        bool first = false, second = false;
        const int32_t p = SortingNumber(a, first), q = SortingNumber(b, second);
        if (first && second)
            result = p - q;
    }
    return result;
}

// Without columns, or when the sort position has no column id, the keys keep their order.
void CompArtAssignListBoxData::SortRows(ZTKeyArr &keys) {
    if (GetColumnCount() == 0)
        return;
    const int32_t position = GetSortColumn() >= 0 ? GetSortColumn() : 0;
    const int32_t column = GetColumnIdAt(position);
    if (column < 0)
        return;
    if (!m_loaded) {
        if (const int32_t rc = LoadRows(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        rows.push_back(keys.GetAt(i));
    // Rows that compare as equal keep the order they came in, which a plain sort would not
    // promise.
    std::stable_sort(rows.begin(), rows.end(),
                     [this, column](int32_t a, int32_t b) { return CompareArticles(a, b, column) < 0; });
    // Reversing turns the whole result round, ties included: rows of equal name follow their
    // sorting numbers downwards as well.
    if (m_sortDescending)
        std::reverse(rows.begin(), rows.end());
    // Built apart from keys, so that running out of memory while inserting leaves the caller's
    // list whole instead of cut short.
    ZTKeyArr out;
    for (int32_t row : rows)
        if (out.InsertAt(out.GetCount(), row) != 0)
            return;
    ZTDiscard(keys.CopyFrom(out), "out of memory the rows keep their order");
}
