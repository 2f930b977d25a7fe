#include "managers/objects/CatalogType.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "managers/objects/FieldDef.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace catalog_type {

struct ListName {
    const char *prefix;
    const char *suffix;
    int32_t size;
};

// By CatalogType::FieldList.
constexpr ListName kListNames[] = {{"katpf", "dc", 10}, {"kavvf", "dc", 10}, {"dokvf", "c", 10},
                                   {"dpgvf", "c", 5},   {"kvtvf", "c", 10},  {"rfpvf", "c", 5}};

FieldDef *DefaultField(ZTUnknown *context, int32_t type, const ListName &list, int32_t n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%d%s", list.prefix, static_cast<int>(n), list.suffix);
    fdfData row;
    row.fdfobjkeyi = type;
    row.fdfmtys = 0;
    row.fdffldc.AssignFromString(ZTString(name), 0);
    row.fdftyps = 0;
    row.fdflens = 200;
    return new FieldDef(context, row);
}

} // namespace catalog_type

CatalogType::CatalogType(ZTUnknown *context, const ktyData &row) : m_context(context) {
    m_row = row;
    for (int32_t list = 0; list < kLists; ++list)
        for (int32_t n = 1; n <= catalog_type::kListNames[list].size; ++n)
            m_lists[list].AddOwned(
                catalog_type::DefaultField(context, m_row.ktykeyi, catalog_type::kListNames[list], n));
}

CatalogType::~CatalogType() = default;

int32_t CatalogType::Size(FieldList list) const {
    return catalog_type::kListNames[list].size;
}

const FieldDef *CatalogType::Field(FieldList list, int32_t index) const {
    if (index < 0 || index >= m_lists[list].GetCount())
        return nullptr;
    return static_cast<const FieldDef *>(m_lists[list].GetAt(index));
}

int32_t CatalogType::GetUsedFieldCount(FieldList list) const {
    for (int32_t i = m_lists[list].GetCount(); i > 0; --i)
        if (static_cast<const FieldDef *>(m_lists[list].GetAt(i - 1))->IsDefined())
            return i;
    return 0;
}

int32_t CatalogType::AddFieldDef(const fdfData &row) {
    if (row.fdfmtys != 0 || row.fdfobjkeyi != m_row.ktykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    const char *text = name.GetText();
    // The number from the sixth character on, as atol reads it (0 without digits).
    const long number = std::strlen(text) > 5 ? std::strtol(text + 5, nullptr, 10) : 0;
    for (int32_t list = 0; list < kLists; ++list) {
        if (std::strlen(text) < 5 || std::strncmp(text, catalog_type::kListNames[list].prefix, 5) != 0)
            continue;
        const long index = number - 1;
        if (index < 0 || index >= Size(static_cast<FieldList>(list)))
            return 0;
        const FieldDef definition(m_context, row);
        ZTObjArr &entries = m_lists[list];
        if (const int32_t rc = entries.InsertAt(static_cast<int32_t>(index), definition))
            return rc;
        delete entries.Detach(static_cast<int32_t>(index) + 1);
        return 0;
    }
    auto *definition = new FieldDef(m_context, row);
    if (!definition)
        return ZTErr::ALLOCERR;
    return m_other.AddOwned(definition);
}
