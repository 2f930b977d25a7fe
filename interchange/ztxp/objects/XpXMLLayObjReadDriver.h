// The layout-object XML reader: parses a ztxp document (a file or UTF-16 text) holding a layout
// object and passes the calls on to a target layout-object driver, wrapping the target's box and
// story drivers in readers of their own. It makes no BeginDocument and EndDocument call, so that
// reading adds to what the target holds.
#pragma once

#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/XpLayObjDriverForwarder.h"

#include <cstdint>

class IxStorageXMLAttrReader;
class XpXMLStoryReadDriver;
class XpXMLBoxReadDriver;

class XpXMLLayObjReadDriver : public XpLayObjDriverForwarder {
public:
    // None of the three is owned.
    XpXMLLayObjReadDriver(IXpLayObjDriver *target, IxStorageXMLAttrReader *slugReader,
                          IxStorageXMLAttrReader *markReader);
    ~XpXMLLayObjReadDriver() override;

    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadString(const ZTWString &text);

    int32_t GetBoxDriver(IXpBoxDriver *&driver) override;
    int32_t ReleaseBoxDriver() override;
    int32_t BeginColorDataList() override;
    int32_t EndColorDataList() override;
    int32_t GetColorDataDriver(IXpColorDataDriver *&driver) override;
    int32_t ReleaseColorDataDriver() override;
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override;
    int32_t ReleaseStoryDriver() override;

private:
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    XpXMLBoxReadDriver *m_box = nullptr;
    XpXMLStoryReadDriver *m_story = nullptr;
};
