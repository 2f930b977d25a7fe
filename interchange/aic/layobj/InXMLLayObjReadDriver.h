// The layout-object reader: parses aic layout-object text and drives its target with the same
// operations, in the same order, that the layout-object writer was given. Page items and stories
// go to the target's nested drivers, each wrapped in a reader of its kind.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "interchange/drivers/InLayObjDriverForwarder.h"

class IxStorageXMLAttrReader;
class InXMLPageItemReadDriver;
class InXMLStoryReadDriver;

class InXMLLayObjReadDriver : public InLayObjDriverForwarder {
public:
    InXMLLayObjReadDriver(IInLayObjDriver *target, IxStorageXMLAttrReader *slugConverter = nullptr,
                          IxStorageXMLAttrReader *markConverter = nullptr);
    ~InXMLLayObjReadDriver() override;
    InXMLLayObjReadDriver(const InXMLLayObjReadDriver &) = delete;
    InXMLLayObjReadDriver &operator=(const InXMLLayObjReadDriver &) = delete;

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;
    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

    // An aic file, or a whole aic document as UTF-16 text. 0, the first failing result of the
    // target, the parser's result, or 0x700B1 when the parser reported an error.
    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadText(const ZTWString &text);

    IxStorageXMLAttrReader *GetSlugConverter() const { return m_slugConverter; }
    IxStorageXMLAttrReader *GetMarkConverter() const { return m_markConverter; }

private:
    int32_t Read(const ZTWString &source, bool file);

    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
    InXMLPageItemReadDriver *m_pageItem = nullptr;
    InXMLStoryReadDriver *m_story = nullptr;
};
