/*
 * Finds a document's entry by its key and turns the text into a number. The limit is set to -1
 * before anything can fail, so a caller must check the return code to tell "no limit" from an
 * error.
 */
#include "app/core/CentralConfigPageLimit.h"

#include "app/core/VeskLayoutApp.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientCentralConfigMgr.h"

#include <string>

int32_t CentralConfigPageLimit::GetPageLimit(const dokKeyObj &document, int32_t &limit) {
    limit = -1;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return ZTErr::ALLOCERR;
    central->SetSectionA(kGroup, 0);
    const std::string key = std::to_string(document.dokkeyi);
    ZTWString text;
    // A missing entry and an empty one both count as no limit: 0 is returned and the limit stays
    // -1.
    if (!central->GetString(key.c_str(), text, nullptr) || text.GetLength() == 0)
        return 0;
    return ParseLimit(text, limit);
}

int32_t CentralConfigPageLimit::ParseLimit(const ZTWString &text, int32_t &limit) {
    limit = -1;
    // A garbled entry is not "no limit": the document must not grow past what was meant.
    int64_t value = 0;
    // Counting digits keeps the result in range, as nine reach at most 999999999. Leading zeros
    // count too, so "0000000012" is refused.
    int32_t digits = 0;
    int32_t sign = 1;
    // "-1" sets the sign, then value 1, and gives -1; "-", "-0", "+5" and " 5" are all refused.
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (i == 0 && c == u'-') {
            sign = -1;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digits > 9)
            return ZTErr::DAT_FMTINVAL;
        value = value * 10 + (c - u'0');
    }
    // -1 is the one negative value: no limit.
    if (digits == 0 || (sign < 0 && value != 1))
        return ZTErr::DAT_FMTINVAL;
    limit = static_cast<int32_t>(sign * value);
    return 0;
}
