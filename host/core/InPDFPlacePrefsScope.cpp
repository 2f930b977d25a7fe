#include "host/core/InPDFPlacePrefsScope.h"

#include "host/core/InLayoutUtils.h"

InPDFPlacePrefsScope::InPDFPlacePrefsScope(int16_t save) {
    if (save != 0)
        Save();
}

InPDFPlacePrefsScope::~InPDFPlacePrefsScope() {
    if (m_restore != 0)
        InLayoutUtils::SetPDFPlacePrefs(m_saved);
    m_restore = 0;
}

void InPDFPlacePrefsScope::Save() {
    InLayoutUtils::GetPDFPlacePrefs(m_saved);
    m_isSaved = 1;
}
