#include "managers/objects/ElementType.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/fdfData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/FieldDef.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int16_t kElementFieldMenu = 2;

} // namespace

ElementType::ElementType(ZTUnknown *context, const etyData &row) : m_context(context), m_key(row.etykeyi) {
    m_row = row;
}

ElementType::~ElementType() {
    for (FieldDef *definition : m_elementFields)
        delete definition;
}

ZTUnknown *ElementType::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

int32_t ElementType::AddFieldDef(const fdfData &row) {
    if (row.fdfmtys != kElementFieldMenu || row.fdfobjkeyi != m_row.etykeyi)
        return 0;
    auto *named = new FieldDef(m_context, row);
    if (!named)
        return ZTErr::ALLOCERR;
    if (int32_t rc = m_definitions.AddOwned(named))
        return rc;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    if (std::strncmp(name.GetText(), "provf", 5) != 0)
        return 0;
    const int32_t index = std::atoi(name.GetText() + 5) - 1;
    if (index < 0 || index >= kElementFields)
        return 0;
    auto *definition = new FieldDef(m_context, row);
    if (!definition)
        return ZTErr::ALLOCERR;
    delete m_elementFields[index];
    m_elementFields[index] = definition;
    return 0;
}

const FieldDef *ElementType::GetElementField(int32_t index) const {
    return index >= 0 && index < kElementFields ? m_elementFields[index] : nullptr;
}

int32_t ElementType::GetElementFieldCount() const {
    for (int32_t i = kElementFields; i > 0; --i)
        if (m_elementFields[i - 1] && m_elementFields[i - 1]->IsDefined())
            return i;
    return 0;
}

int32_t ElementType::FindFieldDef(const ZTWString &name, fdfData &out) const {
    for (int32_t i = m_definitions.GetCount() - 1; i >= 0; --i) {
        const auto *definition = static_cast<const FieldDef *>(m_definitions.GetAt(i));
        if (definition && definition->GetData().fdffldc == name) {
            out = definition->GetData();
            return 1;
        }
    }
    out.Clear();
    return 0;
}
