#include "managers/objects/FieldDef.h"

#include "managers/objects/BusinessObject.h"

namespace {

FieldTextFormatter g_formatter = nullptr;

} // namespace

ZTUnknown *FieldDef::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

void SetFieldTextFormatter(FieldTextFormatter formatter) {
    g_formatter = formatter;
}

int32_t FormatFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t unused,
                        int32_t raw, int32_t mode) {
    if (!g_formatter) {
        out = stored;
        return 0;
    }
    return g_formatter(out, stored, definition, unused, raw, mode);
}
