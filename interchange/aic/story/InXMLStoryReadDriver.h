// The story reader: parses aic story text and drives its target with the same operations, in
// the same order, that the story writer was given. Every operation called on it is handed on.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/drivers/IInStoryDriverOverrides.h"

class IxStorageXMLAttrReader;

class InXMLStoryReadDriver : public IInStoryDriver {
public:
    InXMLStoryReadDriver(IInStoryDriver *target, IxStorageXMLAttrReader *slugConverter = nullptr,
                         IxStorageXMLAttrReader *markConverter = nullptr);
    ~InXMLStoryReadDriver() override;
    InXMLStoryReadDriver(const InXMLStoryReadDriver &) = delete;
    InXMLStoryReadDriver &operator=(const InXMLStoryReadDriver &) = delete;

    IN_STORY_DRIVER_OVERRIDES

    // An aic file, or a whole aic document as UTF-16 text. 0, the first failing result of the
    // target, the parser's result, or 0x700B1 when the parser reported an error.
    [[nodiscard]] int32_t ReadFile(const ZTWString &path);
    [[nodiscard]] int32_t ReadText(const ZTWString &text);
    // Lets the story read its inline tables (the table reader's InXMLTable::MakeInline).
    void SetInlineTableMaker(InXMLInlineTableMaker maker) { m_inlineTableMaker = maker; }
    // Lets the story read its anchored layout objects (InXMLLayObj::MakeInline).
    void SetInlineLayObjMaker(InXMLInlineLayObjMaker maker) { m_inlineLayObjMaker = maker; }

private:
    int32_t Read(const ZTWString &source, bool file);

    IInStoryDriver *m_target;
    IxStorageXMLAttrReader *m_slugConverter;
    IxStorageXMLAttrReader *m_markConverter;
    InXMLInlineTableMaker m_inlineTableMaker = nullptr;
    InXMLInlineLayObjMaker m_inlineLayObjMaker = nullptr;
};
