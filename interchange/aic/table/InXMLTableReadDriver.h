// The table reader: parses aic table text and drives its target with the same operations, in
// the same order, that the table writer was given. Every operation called on it is handed on; a
// cell's story driver is wrapped in a story reader.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/drivers/IInTableDriverOverrides.h"

class IxStorageXMLAttrReader;
class InXMLStoryReadDriver;

class InXMLTableReadDriver : public IInTableDriver {
public:
    InXMLTableReadDriver(IInTableDriver *target, IxStorageXMLAttrReader *slugConverter = nullptr,
                         IxStorageXMLAttrReader *markConverter = nullptr);
    ~InXMLTableReadDriver() override;
    InXMLTableReadDriver(const InXMLTableReadDriver &) = delete;
    InXMLTableReadDriver &operator=(const InXMLTableReadDriver &) = delete;

    IN_TABLE_DRIVER_OVERRIDES

    // An aic table file, or a whole table document as UTF-16 text. 0, the first failing result of
    // the target, the parser's result, or 0x700B1 when the parser reported an error.
    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadText(const ZTWString &text);
    // Lets the cells' stories read their anchored layout objects (InXMLLayObj::MakeInline).
    void SetInlineLayObjMaker(InXMLInlineLayObjMaker maker) { m_inlineLayObjMaker = maker; }

private:
    int32_t Read(const ZTWString &source, bool file);

    IInTableDriver *m_target;
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
    InXMLStoryReadDriver *m_cellStory = nullptr;
    int32_t m_reading = 0;
    InXMLInlineLayObjMaker m_inlineLayObjMaker = nullptr;
};
