// The aic table writer of table templates: no slugs, and cell stories through the no-tab
// story writer.
#pragma once

#include "interchange/aic/table/InXMLTableWriteDriver.h"

#include <cstdint>

class InNoTabXMLStoryWriteDriver;

class InNoTabXMLTableWriteDriver : public InXMLTableWriteDriver {
public:
    explicit InNoTabXMLTableWriteDriver(ZTXMLWriter *writer);
    ~InNoTabXMLTableWriteDriver() override;

    [[nodiscard]] int32_t SetSlug(const IxStorageData &mark) override;
    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

private:
    ZTXMLWriter *m_xml;
    InNoTabXMLStoryWriteDriver *m_story = nullptr;
};
