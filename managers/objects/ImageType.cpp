#include "managers/objects/ImageType.h"

#include "base/core/string/ZTCodePage.h"
#include "managers/objects/FieldDef.h"
#include "datamodel/UserFieldFromFieldDefinition.h"
#include "datamodel/bfzData.h"
#include "datamodel/bldData.h"
#include "datamodel/fdfData.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/LanguageMgr.h"

namespace image_type {

constexpr int16_t kImageColumns = 3;
constexpr int32_t kFirstFreeColumn = 24;
constexpr int16_t kValueLength = 2000;
// Column indexes of the name columns.
constexpr int32_t kPropertyNameColumn = 1;
constexpr int32_t kTypeNameColumn = 2;

} // namespace image_type

ImagePropertyType::ImagePropertyType(ZTUnknown *context, const bftData &row) : m_context(context) {
    m_row = row;
    CompileFieldFormula(m_row.bftppdc, m_values);
}

int16_t ImagePropertyType::GetLength() const {
    return m_row.bftlens == 0 ? image_type::kValueLength : m_row.bftlens;
}

ZTWString ImagePropertyType::GetName(int32_t language) const {
    LanguageMgr languages(m_context);
    const ZTWString text = languages.GetRecordTranslationAlt(m_row, image_type::kPropertyNameColumn, language, 0);
    return text.IsEmpty() ? m_row.bftbezc : text;
}

void ImagePropertyType::GetFieldDescription(UserFld2 &description) const {
    description.SetIdentity(ZTWString(u"bflfldc"), 1, image_type::kValueLength);
    description.Reset();
    description.SetDefinition(m_row.bftbezc, m_row.bfttyps, GetLength(), m_row.bftflgi, 0, 0, ZTWString(),
                              m_row.bftppdc);
}

ImageType::ImageType(ZTUnknown *context, const btyData &row) : m_context(context) {
    m_row = row;
    m_free.CreateNumbered(ZTWString(u"bldvf"), ZTWString(u"c"), kFreeFields);
    m_positions.SetSorted(1);
}

int32_t ImageType::AddFieldDefinition(const fdfData &row) {
    if (row.fdfmtys != image_type::kImageColumns || row.fdfobjkeyi != m_row.btykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 1000);
    const int32_t column = bldData().FindColumn(name.GetText());
    if (column < 0)
        return 0;
    UserFld2 description;
    UserFieldFromFieldDefinition(row, description);
    const int32_t free = column - image_type::kFirstFreeColumn;
    if (free >= 0 && free < kFreeFields) {
        m_free.SetAt(free, description);
        m_usedFree = -1;
        return 0;
    }
    return m_general.Add(description);
}

int32_t ImageType::GetUsedFreeFieldCount() const {
    if (m_usedFree < 0)
        m_usedFree = m_free.GetDefinedCount();
    return m_usedFree;
}

const UserFld2 *ImageType::GetFreeField(int32_t index) const {
    return index >= 0 && index < m_free.GetCount() ? &m_free.GetAt(index) : nullptr;
}

ZTWString ImageType::GetFreeFieldLabel(int32_t index, int32_t language) const {
    if (index < 0 || index >= GetUsedFreeFieldCount())
        return ZTWString();
    const UserFld2 &field = m_free.GetAt(index);
    LanguageMgr languages(m_context);
    return languages.GetTranslation(m_row.btykeyi, field.name, language, field.label, 0);
}

int32_t ImageType::AddPropertyType(const bfzData &row) {
    if (row.bfzbtykeyi != m_row.btykeyi)
        return 0;
    int32_t at = 0;
    if (const int32_t rc = m_positions.Add(row.bfznums, &at))
        return rc;
    const int32_t rc = m_keys.InsertAt(at, row.bfzbftkeyi);
    if (rc)
        m_positions.RemoveAt(at);
    return rc;
}

int32_t ImageType::GetPropertyTypeKeys(ZTKeyArr &out) const {
    return out.CopyFrom(m_keys);
}

ImagePropertyType *ImageType::GetPropertyType(int32_t key) const {
    if (m_keys.Find(key) < 0)
        return nullptr;
    ImageTypeMgr types(m_context);
    ImagePropertyType *found = nullptr;
    types.GetPropertyType(key, found);
    return found;
}

ZTWString ImageType::GetName(int32_t language) const {
    LanguageMgr languages(m_context);
    return languages.GetRecordTranslationAlt(m_row, image_type::kTypeNameColumn, language, 0);
}
