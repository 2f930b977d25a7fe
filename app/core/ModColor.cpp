#include "app/core/ModColor.h"

#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"

#include <new>

namespace mod_color {

const char *const kSection = "ModColor";
const char *const kKey = "ProcColors";
// The INI's 8-bit texts are in the base library's default code page.
constexpr int32_t kCodePage = ZTCodePageWestern;

} // namespace mod_color

ModColor::ModColor() : ModVeskLayoutBase(kModuleId) {}

ModColor::~ModColor() = default;

void ModColor::LoadState(ConfigW &ini) {
    m_processColors.Clear();
    ini.m_section = mod_color::kSection;
    ZTString value;
    ini.GetString(mod_color::kKey, value, "");
    const char *text = value.GetText();
    const int32_t length = value.GetLength();
    int32_t field = 0;
    for (int32_t start = 0; start <= length && length > 0; ++field) {
        int32_t end = start;
        while (end < length && text[end] != ',')
            ++end;
        const ZTWString name = ZTStringToWide(ZTString(text + start, static_cast<uint16_t>(end - start)), mod_color::kCodePage);
        if (m_processColors.FindText(name) < 0 && m_processColors.Add(name, field + 1) != 0)
            return;
        start = end + 1;
    }
}

void ModColor::SaveState(ConfigW &ini) {
    ZTString joined;
    for (int32_t i = 0; i < m_processColors.GetCount(); ++i) {
        if (i > 0)
            joined += ",";
        if (const ZTWString *name = m_processColors.GetTextAt(i))
            joined += ZTWideToString(*name, mod_color::kCodePage);
    }
    ini.m_section = mod_color::kSection;
    ZTDiscard(ini.SetString(mod_color::kKey, joined.GetText()), "a colour list that cannot be written stays in memory");
}

ModVeskLayoutBase *MakeModColor() {
    return new (std::nothrow) ModColor;
}
