/*
 * Fills a table object from driver calls. BeginDocument empties the target, AddSlug writes
 * straight into its slug list, and the table builder is pointed at the target's own table. A story
 * is built apart in m_story and meets the target's story list when its driver is released. The
 * other begin and end calls have nothing to do, as content comes through the slugs and the nested
 * drivers.
 */
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/ztxp/boxes/XpTableWriteDriver.h"
#include "interchange/ztxp/objects/XpObjectStoryBuild.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"
#include "ix/storage/IxStorageData.h"

#include <new>

XpTabObjWriteDriver::~XpTabObjWriteDriver() {
    // The builder goes before m_story, the story it was set up with.
    delete m_storyBuilder;
    delete m_story;
    delete m_table;
}

int32_t XpTabObjWriteDriver::BeginDocument(int32_t) {
    // This is the one place that clears, so a caller that leaves out BeginDocument keeps what the
    // target already holds.
    if (m_target)
        ZTDiscard(m_target->Clear(), "clearing only empties and returns 0");
    return 0;
}

int32_t XpTabObjWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpTabObjWriteDriver::BeginTabObj() {
    return 0;
}

int32_t XpTabObjWriteDriver::EndTabObj() {
    return 0;
}

int32_t XpTabObjWriteDriver::BeginStory() {
    return 0;
}

int32_t XpTabObjWriteDriver::EndStory() {
    return 0;
}

int32_t XpTabObjWriteDriver::BeginStoryList() {
    return 0;
}

int32_t XpTabObjWriteDriver::EndStoryList() {
    return 0;
}

int32_t XpTabObjWriteDriver::AddSlug(IxStorageData &slug) {
    if (!m_target)
        return 0;
    // Reading works on a copy with the same type, which leaves the caller's slug alone. If the
    // read fails, the target's slug list has not been touched.
    IxStorageData copy(slug.GetType());
    copy.GetBuffer().Assign(slug.GetBuffer());
    if (int32_t rc = copy.Read())
        return rc;
    return copy.WriteToSlugs(m_target->GetSlugs());
}

int32_t XpTabObjWriteDriver::GetTableDriver(IXpTableDriver *&driver) {
    driver = nullptr;
    if (!m_table) {
        m_table = new (std::nothrow) XpTableWriteDriver();
        if (!m_table)
            return ZTErr::ALLOCERR;
    }
    // Set on every call, also when the builder is reused, so that it follows a target changed by
    // SetTarget. With no target the builder is still handed out, aimed at nothing.
    m_table->SetTarget(m_target ? &m_target->GetTable() : nullptr);
    driver = m_table;
    return 0;
}

int32_t XpTabObjWriteDriver::ReleaseTableDriver() {
    delete m_table;
    m_table = nullptr;
    return 0;
}

int32_t XpTabObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpGetObjectStoryBuilder(m_storyBuilder, m_story, driver);
}

int32_t XpTabObjWriteDriver::ReleaseStoryDriver() {
    // GetStoryDriver is not told of the target, so a story whose driver is never released does not
    // reach the list.
    return XpReleaseObjectStoryBuilder(m_storyBuilder, m_story, m_target ? &m_target->GetStories() : nullptr);
}
