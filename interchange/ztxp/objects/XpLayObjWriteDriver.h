// The layout-object builder: the calls of a layout-object driver fill one layout object of the
// model, one box, colour definition or story per use of the nested builder.
#pragma once

#include "interchange/ztxp/drivers/IXpLayObjDriver.h"

#include <cstdint>

class IxLayObjXpImpl;
class XpBox;
class XpBoxWriteDriver;
class XpColorData;
class XpColorDataWriteDriver;
class XpStory;
class XpStoryWriteDriver;

// The expected use is SetTarget, then BeginDocument, then one Get and Release pair per item.
// Boxes, colour definitions and stories have separate builders, so an open item of one kind does
// not disturb another kind.
class XpLayObjWriteDriver : public IXpLayObjDriver {
public:
    XpLayObjWriteDriver() = default;
    // Defined in the .cpp because the deletes need the complete types, which are only declared in
    // this header.
    ~XpLayObjWriteDriver() override;
    // A copy would share the six owned pointers below and delete them twice.
    XpLayObjWriteDriver(const XpLayObjWriteDriver &) = delete;
    XpLayObjWriteDriver &operator=(const XpLayObjWriteDriver &) = delete;

    int32_t BeginDocument(int32_t documentFlag) override;
    int32_t EndDocument(int32_t documentFlag) override;
    int32_t BeginLayObj() override;
    int32_t EndLayObj() override;
    int32_t BeginStory() override;
    int32_t EndStory() override;
    int32_t BeginBoxList() override;
    int32_t EndBoxList() override;
    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t BeginColorDataList() override;
    int32_t EndColorDataList() override;
    int32_t GetColorDataDriver(IXpColorDataDriver *&driver) override;
    int32_t ReleaseColorDataDriver() override;
    int32_t BeginStoryList() override;
    int32_t EndStoryList() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

    // Not owned; may be none.
    void SetTarget(IxLayObjXpImpl *target) { m_target = target; }

private:
    IxLayObjXpImpl *m_target = nullptr;
    // The three items being built, owned here. The destructor deletes one that is still open
    // without adding it to the target.
    XpBox *m_box = nullptr;
    XpColorData *m_color = nullptr;
    XpStory *m_story = nullptr;
    // The three nested builders, also owned. Each writes into the item of its kind above, so it
    // must be deleted before that item.
    XpBoxWriteDriver *m_boxBuilder = nullptr;
    XpColorDataWriteDriver *m_colorBuilder = nullptr;
    XpStoryWriteDriver *m_storyBuilder = nullptr;
};
