#include "app/core/VeskLayoutAppImpl.h"

#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/objects/plhData.h"
#include "services/soap/RestWebService.h"

#include <cstdlib>

namespace {

int32_t ReadDecimal(const ZTWString &text) {
    return static_cast<int32_t>(std::strtol(ZTWideToString(text, 0).GetText(), nullptr, 10));
}

} // namespace

VeskLayoutAppImpl::VeskLayoutAppImpl() : m_databaseConfig(0), m_webServiceLogin(*this) {}

VeskLayoutAppImpl::~VeskLayoutAppImpl() {
    if (m_factory)
        ZTDiscard(Logout(), "a destructor has nobody to tell");
    delete m_restService;
}

int32_t VeskLayoutAppImpl::SetBusy(int32_t busy) {
    const int32_t previous = m_busy;
    m_busy = busy;
    return previous;
}

int32_t VeskLayoutAppImpl::InitVersion() {
    m_productCode = kProductCode;
    // Fields 1, 2 and 4 of the version text; an empty field still counts.
    const ZTWString version(kVersionText);
    int32_t *parts[] = {&m_major, &m_minor, nullptr, &m_build};
    for (int32_t i = 0; i < 4 && i < version.GetFieldCount(u'.'); ++i) {
        const ZTWString field = version.GetField(i, u'.');
        if (parts[i] && !field.IsEmpty())
            *parts[i] = ReadDecimal(field);
    }
    return 0;
}

int32_t VeskLayoutAppImpl::SetLanguage(int32_t language) {
    if (AppTxtHand *texts = GetApplicationTextHandler())
        ZTDiscard(texts->SetLanguage(language), "a language without texts falls back to the default texts");
    InitPlhNameSuffixes();
    return 0;
}
