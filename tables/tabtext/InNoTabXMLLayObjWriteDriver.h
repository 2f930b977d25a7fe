// The aic layout-object writer of table templates: its stories through the no-tab story writer.
#pragma once

#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"

#include <cstdint>

class InNoTabXMLStoryWriteDriver;

class InNoTabXMLLayObjWriteDriver : public InXMLLayObjWriteDriver {
public:
    explicit InNoTabXMLLayObjWriteDriver(ZTXMLWriter *writer);
    ~InNoTabXMLLayObjWriteDriver() override;

    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

private:
    ZTXMLWriter *m_xml;
    InNoTabXMLStoryWriteDriver *m_story = nullptr;
};
