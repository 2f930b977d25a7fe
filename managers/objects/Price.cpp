/*
 * Keeps one price row with its properties and evaluated field texts, and sends field changes to
 * the article manager. The field getters work on the held row and ask the article's type for the
 * definitions. A new field text is written to a copy of the row, which is handed to the manager.
 * Evaluated texts are kept for one display mode at a time and are dropped when the row, the field
 * or the mode changes.
 */
#include "managers/objects/Price.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/NumberTexts.h"

#include <cstdint>
#include <initializer_list>

namespace {

constexpr int32_t kFirstFieldColumn = 5; // prsvf1c

// Shared by the whole process: a change also takes effect for prices already held, at their next
// GetPriceValue.
int32_t g_ignoreZeroPrice = 0;

} // namespace

void SetIgnoreFlashPriceZero(int32_t value) {
    g_ignoreZeroPrice = value;
}

Price::Price(ZTUnknown *context, const prsData &row) : m_context(context), m_properties(101), m_flag(1) {
    m_row = row;
}

// The property table owns its objects, so the copy starts with an empty one rather than sharing
// them.
Price::Price(const Price &other) : ZTUnknown(other), m_context(other.m_context), m_properties(101) {
    m_row = other.m_row;
    m_flag = other.m_flag;
    m_fieldMode = other.m_fieldMode;
    ZTDiscard(m_fieldTexts.CopyFrom(other.m_fieldTexts), "without its texts the copy evaluates again");
}

Price::~Price() = default;

ZTObject *Price::Clone() const {
    return new Price(*this);
}

ZTUnknown *Price::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void Price::SetData(const prsData &row) {
    m_fieldTexts.Clear();
    m_row = row;
}

int32_t Price::GetData(prsData &row, int32_t reload) {
    return ReloadRow<ClientPrsMgr>(m_context, prsKeyObj(m_row.prsartkeyi, m_row.prskavkeyi, m_row.prsnums), m_row, row,
                                   reload);
}

void Price::GetPriceText(ZTWString &text, int32_t formatted) const {
    text = formatted ? HundredthsToDecimalText(m_row.prsprsc, ZTString(",")) : m_row.prsprsc;
}

// Reads "1.234,50" as 123450. The result -1 stands for an empty text and, while zero prices are
// ignored, also for a value of 0 such as "0,00".
int32_t Price::GetPriceValue() const {
    if (m_row.prsprsc.GetLength() == 0)
        return -1;
    ZTString narrow = ZTWideToString(m_row.prsprsc, 0);
    // 0xFFFF is the result of Find for no match; the search is repeated after each deletion
    // because the characters behind it have moved.
    for (const char *separator : {",", "."})
        for (uint16_t at = narrow.Find(separator); at != 0xFFFF; at = narrow.Find(separator))
            narrow.Delete(at, 1);
    const int32_t value = ReadDecimalLong(narrow);
    return value == 0 && g_ignoreZeroPrice ? -1 : value;
}

Article *Price::GetArticle() const {
    ClientArticleMgr articles(m_context);
    return articles.FindArticle(artKeyObj(m_row.prsartkeyi, m_row.prskavkeyi), 0);
}

void Price::GetFieldText(int32_t index, ZTWString &text, int32_t raw) const {
    if (index < 0 || index >= kPriceFields) {
        text.Empty();
        return;
    }
    const Article *article = GetArticle();
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    text = FormatFreeField(m_row.GetWText(kFirstFieldColumn + index), type ? type->GetPriceField(index) : nullptr, raw);
}

ZTWString Price::GetStoredFieldText(int32_t index) const {
    return index >= 0 && index < kPriceFields ? m_row.GetWText(kFirstFieldColumn + index) : ZTWString();
}

int32_t Price::GetFieldCount() const {
    const Article *article = GetArticle();
    const ArticleType *type = article ? article->GetArticleType() : nullptr;
    return type ? type->GetPriceFieldUsedCount() : 0;
}

int32_t Price::SetFieldText(int32_t index, const ZTWString &text, int32_t *changed) {
    return StoreField(index, text, nullptr, changed);
}

int32_t Price::SetFieldTextWith(int32_t index, const ZTWString &text, const proKeyObj &element, int32_t *changed) {
    return StoreField(index, text, &element, changed);
}

int32_t Price::StoreField(int32_t index, const ZTWString &text, const proKeyObj *element, int32_t *changed) {
    if (changed)
        *changed = 0;
    // An index beyond the fields would name the import or date column.
    if (index < 0 || index >= kPriceFields)
        return ZTErr::ARR_OVERFL;
    const int32_t column = kFirstFieldColumn + index;
    if (m_row.GetWText(column) == text)
        return 0;
    // The cache is addressed by column, so field 0 is dropped as 5. The text goes before the store
    // and stays dropped if that fails, which costs just one more evaluation.
    DropEvaluatedField(column);
    // The new text goes into the copy, so a failed store leaves the held row as it was.
    prsData copy(m_row);
    if (int32_t rc = copy.SetValue(column, text))
        return rc;
    ClientArticleMgr articles(m_context);
    const int32_t rc = element ? articles.UpdatePriceOfElement(copy, *element) : articles.UpdatePrice(copy);
    if (changed)
        *changed = rc == 0 ? 1 : 0;
    return rc;
}

void Price::EvaluateField(ZTWString &text, ZTObject *context, int32_t element, int32_t language, int32_t field,
                          int32_t mode) {
    // The cache finds texts by field number alone, so texts of two modes must not lie in it
    // together; a new mode empties it.
    if (mode != m_fieldMode) {
        m_fieldTexts.Clear();
        m_fieldMode = mode;
    }
    if (const ZTWString *kept = m_fieldTexts.Find(field)) {
        text = *kept;
        return;
    }
    // Stays empty when neither evaluation function is set, and that empty text is then kept too.
    text.Empty();
    const FieldEvaluation &evaluation = GetFieldEvaluation();
    const prsKeyObj key(m_row.prsartkeyi, m_row.prskavkeyi, m_row.prsnums);
    // The function that takes the mode goes first; the plain one is the fallback and is not told
    // the mode.
    if (evaluation.priceInMode)
        evaluation.priceInMode(text, context, language, element, mode, key, field);
    else if (evaluation.price)
        evaluation.price(text, context, language, element, key, field);
    ZTDiscard(m_fieldTexts.Keep(field, text, 0), "a text that cannot be kept is evaluated again next time");
}

void Price::DropEvaluatedField(int32_t field) {
    m_fieldTexts.Drop(field);
}

GenericProperty *Price::FindProperty(const ptyKeyObj &key) const {
    // Properties are found by the key of their type, the number RemoveProperty also takes; the
    // cast relies on the table holding nothing but GenericProperty objects.
    return static_cast<GenericProperty *>(m_properties.Find(key.ptykeyi));
}

int32_t Price::AddProperty(const pflData &row) {
    // The key parts must match together, since prices of one article share its key and differ in
    // variant or number.
    const bool ofThisPrice = row.pfltyps == kPropertyObjectType && row.pflobjkeyi == m_row.prsartkeyi &&
                             row.pflvarkeyi == m_row.prskavkeyi && row.pflosckeyi == m_row.prsnums;
    return AddPropertyValue(m_properties, m_context, row, ofThisPrice, 0);
}

void Price::RemoveProperty(int32_t propertyType) {
    m_properties.Remove(propertyType);
}
