#include "managers/objects/CatalogVariantType.h"

namespace catalog_variant_type {

constexpr int32_t kNameColumn = 4; // kvtbezc

} // namespace catalog_variant_type

ZTWString CatalogVariantType::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, catalog_variant_type::kNameColumn, language);
}
