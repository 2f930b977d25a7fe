/*
 * Relays table-object calls to the target driver and returns its answer unchanged; with no target
 * the answer is 0, which callers take as success. No state is kept besides the target pointer, so
 * the order of the calls matters to the target alone.
 */
#include "interchange/ztxp/objects/XpTabObjDriverForwarder.h"

int32_t XpTabObjDriverForwarder::BeginDocument(int32_t documentFlag) {
    return m_target ? m_target->BeginDocument(documentFlag) : 0;
}

int32_t XpTabObjDriverForwarder::EndDocument(int32_t documentFlag) {
    return m_target ? m_target->EndDocument(documentFlag) : 0;
}

int32_t XpTabObjDriverForwarder::BeginTabObj() {
    return m_target ? m_target->BeginTabObj() : 0;
}

int32_t XpTabObjDriverForwarder::EndTabObj() {
    return m_target ? m_target->EndTabObj() : 0;
}

int32_t XpTabObjDriverForwarder::BeginStory() {
    return m_target ? m_target->BeginStory() : 0;
}

int32_t XpTabObjDriverForwarder::EndStory() {
    return m_target ? m_target->EndStory() : 0;
}

// The record is passed on by non-const reference, so a target that changes it changes the caller's
// record.
int32_t XpTabObjDriverForwarder::AddSlug(IxStorageData &slug) {
    return m_target ? m_target->AddSlug(slug) : 0;
}

int32_t XpTabObjDriverForwarder::GetTableDriver(IXpTableDriver *&driver) {
    // Set before the target is tested, so the caller finds null and not an old pointer when there
    // is no target.
    driver = nullptr;
    return m_target ? m_target->GetTableDriver(driver) : 0;
}

int32_t XpTabObjDriverForwarder::ReleaseTableDriver() {
    return m_target ? m_target->ReleaseTableDriver() : 0;
}

int32_t XpTabObjDriverForwarder::BeginStoryList() {
    return m_target ? m_target->BeginStoryList() : 0;
}

int32_t XpTabObjDriverForwarder::EndStoryList() {
    return m_target ? m_target->EndStoryList() : 0;
}

int32_t XpTabObjDriverForwarder::GetStoryDriver(IXpStoryDriver *&driver) {
    // The same rule for stories: result 0 alone does not promise a driver, so the pointer must be
    // tested too.
    driver = nullptr;
    return m_target ? m_target->GetStoryDriver(driver) : 0;
}

int32_t XpTabObjDriverForwarder::ReleaseStoryDriver() {
    return m_target ? m_target->ReleaseStoryDriver() : 0;
}
