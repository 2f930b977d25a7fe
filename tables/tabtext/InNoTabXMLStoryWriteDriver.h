// The aic story writer with the reduced vocabulary of table templates: text marks other than
// placeholder and strike marks are left out, and inline tables and layout objects go through
// the no-tab writers of their kind.
#pragma once

#include "interchange/aic/story/InXMLStoryWriteDriver.h"

#include <cstdint>

class InNoTabXMLLayObjWriteDriver;
class InNoTabXMLTableWriteDriver;

class InNoTabXMLStoryWriteDriver : public InXMLStoryWriteDriver {
public:
    explicit InNoTabXMLStoryWriteDriver(ZTXMLWriter *writer);
    ~InNoTabXMLStoryWriteDriver() override;

    [[nodiscard]] int32_t BeginMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(int32_t type) override;
    [[nodiscard]] int32_t GetTableDriver(IInTableDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseTableDriver() override;
    [[nodiscard]] int32_t GetLayObjDriver(IInLayObjDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseLayObjDriver() override;

    // Placeholder (2) and strike (5) marks are the only ones a template carries.
    static bool IsTemplateMark(int32_t type) { return type == 2 || type == 5; }
    // A mark read back from aic text has type 0 until loaded; its bytes begin with the real type.
    static int32_t MarkType(const IxStorageData &mark);

private:
    ZTXMLWriter *m_xml;
    InNoTabXMLTableWriteDriver *m_table = nullptr;
    InNoTabXMLLayObjWriteDriver *m_layObj = nullptr;
};
