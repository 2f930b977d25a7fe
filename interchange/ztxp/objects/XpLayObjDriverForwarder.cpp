/*
 * Hands each call to the target driver and returns the target's result as it is, or 0 when there
 * is no target, so a chain without an end still runs through. Nothing is recorded between calls:
 * pairing Begin with End and Get with Release is left to the caller. XpLayObjReadDriver inherits
 * the Begin and End calls from here and overrides the Get and Release ones.
 */
#include "interchange/ztxp/objects/XpLayObjDriverForwarder.h"

int32_t XpLayObjDriverForwarder::BeginDocument(int32_t documentFlag) {
    return m_target ? m_target->BeginDocument(documentFlag) : 0;
}

int32_t XpLayObjDriverForwarder::EndDocument(int32_t documentFlag) {
    return m_target ? m_target->EndDocument(documentFlag) : 0;
}

int32_t XpLayObjDriverForwarder::BeginLayObj() {
    return m_target ? m_target->BeginLayObj() : 0;
}

int32_t XpLayObjDriverForwarder::EndLayObj() {
    return m_target ? m_target->EndLayObj() : 0;
}

int32_t XpLayObjDriverForwarder::BeginStory() {
    return m_target ? m_target->BeginStory() : 0;
}

int32_t XpLayObjDriverForwarder::EndStory() {
    return m_target ? m_target->EndStory() : 0;
}

int32_t XpLayObjDriverForwarder::BeginBoxList() {
    return m_target ? m_target->BeginBoxList() : 0;
}

int32_t XpLayObjDriverForwarder::EndBoxList() {
    return m_target ? m_target->EndBoxList() : 0;
}

int32_t XpLayObjDriverForwarder::GetBoxDriver(IXpBoxDriver *&driver) {
    // Cleared before the target is looked at, so without one the caller gets a null driver with
    // result 0 and not a stale pointer.
    driver = nullptr;
    return m_target ? m_target->GetBoxDriver(driver) : 0;
}

int32_t XpLayObjDriverForwarder::ReleaseBoxDriver() {
    return m_target ? m_target->ReleaseBoxDriver() : 0;
}

int32_t XpLayObjDriverForwarder::BeginColorDataList() {
    return m_target ? m_target->BeginColorDataList() : 0;
}

int32_t XpLayObjDriverForwarder::EndColorDataList() {
    return m_target ? m_target->EndColorDataList() : 0;
}

int32_t XpLayObjDriverForwarder::GetColorDataDriver(IXpColorDataDriver *&driver) {
    driver = nullptr;
    return m_target ? m_target->GetColorDataDriver(driver) : 0;
}

int32_t XpLayObjDriverForwarder::ReleaseColorDataDriver() {
    return m_target ? m_target->ReleaseColorDataDriver() : 0;
}

int32_t XpLayObjDriverForwarder::BeginStoryList() {
    return m_target ? m_target->BeginStoryList() : 0;
}

int32_t XpLayObjDriverForwarder::EndStoryList() {
    return m_target ? m_target->EndStoryList() : 0;
}

int32_t XpLayObjDriverForwarder::GetStoryDriver(IXpStoryDriver *&driver) {
    // A null driver with result 0 is no error: XpWalkObjectStories, for one, takes it as a story
    // to skip.
    driver = nullptr;
    return m_target ? m_target->GetStoryDriver(driver) : 0;
}

int32_t XpLayObjDriverForwarder::ReleaseStoryDriver() {
    return m_target ? m_target->ReleaseStoryDriver() : 0;
}
