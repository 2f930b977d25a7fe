/*
 * Holds the search criteria and notes whether a setter really changed one. The text and number
 * setters go through the Store helpers, which raise the modified flag only when the value differs.
 * The attribute condition bypasses that flag, and ReadSettings writes the fields directly and then
 * clears it.
 */
#include "modules/pictures/connectors/DunkaSearchData.h"

#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"

namespace {

void Store(ZTString &field, const ZTString &text, int32_t &modified) {
    if (field.Compare(text) != 0) {
        field = text;
        modified = 1;
    }
}

void Store(int32_t &field, int32_t value, int32_t &modified) {
    if (field != value) {
        field = value;
        modified = 1;
    }
}

} // namespace

DunkaSearchData::DunkaSearchData() = default;

void DunkaSearchData::SetName(const ZTString &text) {
    Store(m_name, text, m_modified);
}

void DunkaSearchData::SetName(const ZTWString &text) {
    SetName(ZTWideToString(text, 0));
}

void DunkaSearchData::SetArticleNo(const ZTString &text) {
    Store(m_articleNo, text, m_modified);
}

void DunkaSearchData::SetArticleNo(const ZTWString &text) {
    SetArticleNo(ZTWideToString(text, 0));
}

void DunkaSearchData::SetIgnoreCase(int32_t on) {
    Store(m_ignoreCase, on, m_modified);
}

void DunkaSearchData::SetStartsWith(int32_t on) {
    Store(m_startsWith, on, m_modified);
}

void DunkaSearchData::SetSearchType(int32_t type) {
    Store(m_searchType, type, m_modified);
}

void DunkaSearchData::SetVL(int32_t vl) {
    Store(m_vl, vl, m_modified);
}

// The array receives a pointer to the member m_attribute, so it is emptied first and never holds
// more than one entry. All three texts can be filled because BuildAttributeCondition uses only as
// many as the attribute declares.
int32_t DunkaSearchData::SetAttribute(_AttrType *type, const ZTString &value) {
    m_attributes.SetSize(0);
    if (!type)
        return 0;
    m_attribute.type = type;
    for (ZTString &text : m_attribute.values)
        text = value;
    return m_attributes.Add(&m_attribute);
}

int32_t DunkaSearchData::SetAttribute(_AttrType *type, const ZTWString &value) {
    return SetAttribute(type, ZTWideToString(value, 0));
}

// The search type must be set beforehand, as it picks the keys; fields whose keys are not read
// keep their values.
void DunkaSearchData::ReadSettings(ZTWConfig &settings) {
    if (m_searchType == kArticleSearch)
        settings.GetStringA("ArticleNo", m_articleNo, 0, "");
    if (m_searchType >= 0 && m_searchType <= 2) {
        settings.GetStringA("Name", m_name, 0, "");
        settings.GetBool("IgnoreCase", m_ignoreCase, 1);
        settings.GetBool("StartsWith", m_startsWith, 0);
    }
    settings.GetLong("VL", m_vl, 0);
    m_modified = 0;
}
