// The table-object XML reader: parses a ztxp document (a file or UTF-16 text) holding a table
// object and passes the calls on to a target table-object driver, wrapping the target's table and
// story drivers in readers of their own. It makes no BeginDocument and EndDocument call, so that
// reading adds to what the target holds.
#pragma once

#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/XpTabObjDriverForwarder.h"

#include <cstdint>

class IxStorageXMLAttrReader;
class XpXMLStoryReadDriver;
class XpXMLTableReadDriver;

class XpXMLTabObjReadDriver : public XpTabObjDriverForwarder {
public:
    // None of the three is owned.
    XpXMLTabObjReadDriver(IXpTabObjDriver *target, IxStorageXMLAttrReader *slugReader,
                          IxStorageXMLAttrReader *markReader);
    ~XpXMLTabObjReadDriver() override;

    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadString(const ZTWString &text);

    int32_t GetTableDriver(IXpTableDriver *&driver) override;
    int32_t ReleaseTableDriver() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

private:
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    XpXMLTableReadDriver *m_table = nullptr;
    XpXMLStoryReadDriver *m_story = nullptr;
};
