// The table-object builder: the calls of a table-object driver fill one table object of the
// model (its table through a table builder, its slugs, and one story per story builder use).
#pragma once

#include "interchange/ztxp/drivers/IXpTabObjDriver.h"

#include <cstdint>

class IxTabObjXpImpl;
class XpStory;
class XpStoryWriteDriver;
class XpTableWriteDriver;

class XpTabObjWriteDriver : public IXpTabObjDriver {
public:
    XpTabObjWriteDriver() = default;
    ~XpTabObjWriteDriver() override;
    XpTabObjWriteDriver(const XpTabObjWriteDriver &) = delete;
    XpTabObjWriteDriver &operator=(const XpTabObjWriteDriver &) = delete;

    int32_t BeginDocument(int32_t documentFlag) override;
    int32_t EndDocument(int32_t documentFlag) override;
    int32_t BeginTabObj() override;
    int32_t EndTabObj() override;
    int32_t BeginStory() override;
    int32_t EndStory() override;
    int32_t AddSlug(IxStorageData &slug) override;
    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;
    int32_t BeginStoryList() override;
    int32_t EndStoryList() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

    // Not owned; may be none.
    void SetTarget(IxTabObjXpImpl *target) { m_target = target; }

private:
    IxTabObjXpImpl *m_target = nullptr;
    XpStory *m_story = nullptr;
    XpTableWriteDriver *m_table = nullptr;
    XpStoryWriteDriver *m_storyBuilder = nullptr;
};
