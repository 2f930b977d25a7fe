/*
 * Stores colour calls in the XpColorData set as target. Without a target the calls succeed and
 * store nothing; with one, errors from adding a source colour or setting a trapping value go back
 * to the caller.
 */
#include "interchange/ztxp/colors/XpColorDataWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/xp/styles/XpColorData.h"

int32_t XpColorDataWriteDriver::BeginDocument(int32_t) {
    // The target is emptied here and not in BeginColor, which sets its seven values without
    // calling Clear.
    if (m_target)
        ZTDiscard(m_target->Clear(), "clearing only empties and returns 0");
    return 0;
}

int32_t XpColorDataWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpColorDataWriteDriver::BeginColor(int16_t model, const ZTWString &name, const ZTWString &secondName,
                                           const ZTWString &thirdName, int32_t value, uint8_t flag,
                                           const ZTWString &fourthText) {
    if (!m_target)
        return 0;
    m_target->SetModel(model);
    m_target->SetName(name);
    m_target->SetSecondName(secondName);
    m_target->SetThirdName(thirdName);
    m_target->SetValue(value);
    // A non-zero flag is stored as 1: 4 becomes 1, 0 stays 0.
    m_target->SetFlag(flag ? 1 : 0);
    m_target->SetFourthText(fourthText);
    return 0;
}

int32_t XpColorDataWriteDriver::EndColor() {
    return 0;
}

int32_t XpColorDataWriteDriver::AddSourceColor(int16_t id, double value) {
    return m_target ? m_target->AddSourceColor(id, value) : 0;
}

int32_t XpColorDataWriteDriver::SetTrapping(int16_t id, double value) {
    return m_target ? m_target->SetTrapping(id, value) : 0;
}
