// The yes/no choices the image dialogs keep in the user's settings: read with a default for a
// missing or unreadable key, written as "y" or "n".
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"

#include <cstdint>

namespace vesk::modPict {

[[nodiscard]] inline int32_t ReadChoice(ZTWConfig &config, const char16_t *key, int32_t fallback) {
    int32_t on = fallback;
    ZTDiscard(config.GetBool(ZTWString(key), on, fallback), "a missing or unreadable key takes its default");
    return on ? 1 : 0;
}

inline void WriteChoice(ZTWConfig &config, const char16_t *key, int32_t on) {
    ZTDiscard(config.SetBool(ZTWString(key), on), "an unsaved choice is only asked again next time");
}

// The check-in and import dialogs keep one set of choices: the variant choice always, whether
// components follow only for a new variant of an open document, the placeholder flag only when
// replacing.
inline void WriteVariantChoices(ZTWConfig &config, int32_t documentOpen, int32_t newVariant, int32_t updateComponents,
                                int32_t deletePlaceholder) {
    WriteChoice(config, u"NewVar", newVariant);
    if (documentOpen && newVariant)
        WriteChoice(config, u"UpdComp", updateComponents);
    if (!newVariant)
        WriteChoice(config, u"DelPlace", deletePlaceholder);
}

} // namespace vesk::modPict
