/*
 * Collects driver calls into a layout object. A Get call opens an empty box, colour definition or
 * story together with the builder that fills it, and the Release call closes both and adds a copy
 * to the target's list. BeginDocument empties the target, so it must come before the first item;
 * the other Begin and End calls carry no data and return 0. The open item and its builder are kept
 * in members between Get and Release, so one item of each kind can be open at a time.
 */
#include "interchange/ztxp/objects/XpLayObjWriteDriver.h"

#include "base/core/misc/ZTDiscard.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/XpStoryArr.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/styles/XpColorDataArr.h"
#include "interchange/ztxp/boxes/XpBoxWriteDriver.h"
#include "interchange/ztxp/colors/XpColorDataWriteDriver.h"
#include "interchange/ztxp/drivers/XpNestedBuild.h"
#include "interchange/ztxp/objects/XpObjectStoryBuild.h"
#include "interchange/ztxp/story/XpStoryWriteDriver.h"

XpLayObjWriteDriver::~XpLayObjWriteDriver() {
    // Builders go before the items they fill: each was given the address of its box, colour
    // definition or story, and in this order it never outlives it.
    delete m_boxBuilder;
    delete m_colorBuilder;
    delete m_storyBuilder;
    delete m_box;
    delete m_color;
    delete m_story;
}

int32_t XpLayObjWriteDriver::BeginDocument(int32_t) {
    // Clearing drops what an earlier run put into the target, so a builder that is used again
    // replaces the content instead of adding to it.
    if (m_target)
        ZTDiscard(m_target->Clear(), "clearing only empties and returns 0");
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
    return XpOpenNestedBuild(m_boxBuilder, m_box, driver, [](XpBoxWriteDriver &builder, XpBox &box) {
        // Box and attribute storage are set together, so the attributes land in the same box as
        // everything else the builder reads.
        builder.SetTargetBox(&box);
        builder.SetStorage(&box.GetAttributes());
    });
}

int32_t XpLayObjWriteDriver::ReleaseBoxDriver() {
    // Without a target the callback answers 0, so the box is dropped and no error is raised. The
    // list is given a copy, as m_box remains under the control of the nested-build helper.
    return XpCloseNestedBuild(m_boxBuilder, m_box,
                              [&](XpBox &box) { return m_target ? m_target->GetBoxes().AddCopy(box) : 0; });
}

int32_t XpLayObjWriteDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    return XpOpenNestedBuild(m_colorBuilder, m_color, driver,
                             [](XpColorDataWriteDriver &builder, XpColorData &color) { builder.SetTarget(&color); });
}

int32_t XpLayObjWriteDriver::ReleaseColorDataDriver() {
    return XpCloseNestedBuild(m_colorBuilder, m_color,
                              [&](XpColorData &color) { return m_target ? m_target->GetColors().AddCopy(color) : 0; });
}

int32_t XpLayObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpGetObjectStoryBuilder(m_storyBuilder, m_story, driver);
}

int32_t XpLayObjWriteDriver::ReleaseStoryDriver() {
    // A null list makes the release drop the story, which matches what the box and colour releases
    // do without a target.
    return XpReleaseObjectStoryBuilder(m_storyBuilder, m_story, m_target ? &m_target->GetStories() : nullptr);
}
