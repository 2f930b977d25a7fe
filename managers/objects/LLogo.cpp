/*
 * Copies logos together with their two link lists and records name changes. The variant keys are
 * not kept in the logo but asked of the logo manager on each call.
 */
#include "managers/objects/LLogo.h"

#include "managers/proxies/ClientLogoMgr.h"

LLogo::LLogo(const LLogo &other) : TrackedObject(other) {
    m_parents.CopyFrom(other.m_parents);
    m_subLogos.CopyFrom(other.m_subLogos);
}

LLogo &LLogo::Assign(const LLogo &other) {
    if (&other == this)
        return *this;
    // The context is not taken over; the logo keeps the one it has.
    m_key = other.m_key;
    m_row = other.m_row;
    m_parents.CopyFrom(other.m_parents);
    m_subLogos.CopyFrom(other.m_subLogos);
    m_tracking = other.m_tracking;
    m_state.SetState(other.m_state.GetState());
    return *this;
}

void LLogo::SetName(const ZTWString &name) {
    if (ZTWStringEqual(name, m_row.lgobezc))
        return;
    m_row.lgobezc = name;
    Touch();
}

int32_t LLogo::GetLogoVariantKeys(ZTObjArr &keys) {
    ClientLogoMgr logos(m_context);
    return logos.GetLogoVariants(m_key, keys);
}
