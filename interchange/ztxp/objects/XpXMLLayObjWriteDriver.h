// Writes a layout object's driver calls as "ztxp:layobj": its box list and story list, inside the
// document frame when it is the outermost object. The format carries no colour definitions.
#pragma once

#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"

#include <cstdint>

class IxStorageXMLAttrWriter;
class XpXMLBoxWriteDriver;
class XpXMLStoryWriteDriver;
class ZTXMLWriter;

class XpXMLLayObjWriteDriver : public IXpLayObjDriver {
public:
    // None of the three is owned.
    XpXMLLayObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter, IxStorageXMLAttrWriter *markWriter);
    ~XpXMLLayObjWriteDriver() override;
    XpXMLLayObjWriteDriver(const XpXMLLayObjWriteDriver &) = delete;
    XpXMLLayObjWriteDriver &operator=(const XpXMLLayObjWriteDriver &) = delete;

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

private:
    XpXMLObjectWriter m_frame;
    IxStorageXMLAttrWriter *m_markWriter;
    XpXMLBoxWriteDriver *m_box = nullptr;
    XpXMLStoryWriteDriver *m_story = nullptr;
};
