#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"

#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/styles/XpColorDataArr.h"
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"
#include "interchange/ztxp/colors/XpColorDataWriteDriver.h"
#include "interchange/ztxp/objects/XpObjectStoryBuild.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"

#include <new>

XpLayObjWriteDriver::~XpLayObjWriteDriver() {
    delete m_boxBuilder;
    delete m_colorBuilder;
    delete m_storyBuilder;
    delete m_box;
    delete m_color;
    delete m_story;
}

int32_t XpLayObjWriteDriver::BeginDocument(int32_t) {
    if (m_target)
        (void)m_target->Clear();
    return 0;
}

int32_t XpLayObjWriteDriver::EndDocument(int32_t) {
    return 0;
}

int32_t XpLayObjWriteDriver::BeginLayObj() {
    return 0;
}

int32_t XpLayObjWriteDriver::EndLayObj() {
    return 0;
}

int32_t XpLayObjWriteDriver::BeginStory() {
    return 0;
}

int32_t XpLayObjWriteDriver::EndStory() {
    return 0;
}

int32_t XpLayObjWriteDriver::BeginBoxList() {
    return 0;
}

int32_t XpLayObjWriteDriver::EndBoxList() {
    return 0;
}

int32_t XpLayObjWriteDriver::BeginColorDataList() {
    return 0;
}

int32_t XpLayObjWriteDriver::EndColorDataList() {
    return 0;
}

int32_t XpLayObjWriteDriver::BeginStoryList() {
    return 0;
}

int32_t XpLayObjWriteDriver::EndStoryList() {
    return 0;
}

int32_t XpLayObjWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    driver = nullptr;
    if (!m_boxBuilder) {
        m_boxBuilder = new (std::nothrow) XpBoxWriteDriver();
        if (!m_boxBuilder)
            return 0x70019;
    }
    if (!m_box) {
        m_box = new (std::nothrow) XpBox();
        if (!m_box)
            return 0x70019;
        m_boxBuilder->SetTargetBox(m_box);
        m_boxBuilder->SetStorage(&m_box->GetAttributes());
    }
    driver = m_boxBuilder;
    return 0;
}

int32_t XpLayObjWriteDriver::ReleaseBoxDriver() {
    delete m_boxBuilder;
    m_boxBuilder = nullptr;
    XpBox *box = m_box;
    m_box = nullptr;
    if (!box)
        return 0;
    int32_t rc = 0;
    if (m_target && !box->IsEmpty())
        rc = m_target->GetBoxes().AddCopy(*box);
    delete box;
    return rc;
}

int32_t XpLayObjWriteDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    driver = nullptr;
    if (!m_colorBuilder) {
        m_colorBuilder = new (std::nothrow) XpColorDataWriteDriver();
        if (!m_colorBuilder)
            return 0x70019;
    }
    if (!m_color) {
        m_color = new (std::nothrow) XpColorData();
        if (!m_color)
            return 0x70019;
        m_colorBuilder->SetTarget(m_color);
    }
    driver = m_colorBuilder;
    return 0;
}

int32_t XpLayObjWriteDriver::ReleaseColorDataDriver() {
    delete m_colorBuilder;
    m_colorBuilder = nullptr;
    XpColorData *color = m_color;
    m_color = nullptr;
    if (!color)
        return 0;
    int32_t rc = 0;
    if (m_target && !color->IsEmpty())
        rc = m_target->GetColors().AddCopy(*color);
    delete color;
    return rc;
}

int32_t XpLayObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpGetObjectStoryBuilder(m_storyBuilder, m_story, driver);
}

int32_t XpLayObjWriteDriver::ReleaseStoryDriver() {
    return XpReleaseObjectStoryBuilder(m_storyBuilder, m_story, m_target ? &m_target->GetStories() : nullptr);
}
