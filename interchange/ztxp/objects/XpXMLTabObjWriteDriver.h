// Writes a table object's driver calls as "ztxp:tabobj": its table, its slugs and the story list
// of its cells, inside the document frame when it is the outermost object.
#pragma once

#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"

#include <cstdint>

class IxStorageXMLAttrWriter;
class XpXMLStoryWriteDriver;
class XpXMLTableWriteDriver;
class ZTXMLWriter;

class XpXMLTabObjWriteDriver : public IXpTabObjDriver {
public:
    // None of the three is owned.
    XpXMLTabObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter, IxStorageXMLAttrWriter *markWriter);
    ~XpXMLTabObjWriteDriver() override;
    XpXMLTabObjWriteDriver(const XpXMLTabObjWriteDriver &) = delete;
    XpXMLTabObjWriteDriver &operator=(const XpXMLTabObjWriteDriver &) = delete;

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

private:
    XpXMLObjectWriter m_frame;
    IxStorageXMLAttrWriter *m_markWriter;
    XpXMLTableWriteDriver *m_table = nullptr;
    XpXMLStoryWriteDriver *m_story = nullptr;
};
