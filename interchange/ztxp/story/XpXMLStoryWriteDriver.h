// Writes the calls of the story driver as ztxp story XML. In document mode everything goes to one
// XML writer; in fragment-pair mode the character formatting opened before the first text goes to
// a begin writer, the ends of that formatting to an end writer, and the rest is dropped.
#pragma once

#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTWString.h"
#include "interchange/ztxp/drivers/IXpStoryDriver.h"

#include <cstdint>

class IxStorageXMLAttrWriter;
class ZTXMLWriter;

class XpXMLStoryWriteDriver : public IXpStoryDriver {
public:
    // Document mode. None of the three is owned.
    XpXMLStoryWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter, IxStorageXMLAttrWriter *markWriter);
    // Fragment-pair mode.
    XpXMLStoryWriteDriver(ZTXMLWriter *beginWriter, ZTXMLWriter *endWriter);
    ~XpXMLStoryWriteDriver() override;
    XpXMLStoryWriteDriver(const XpXMLStoryWriteDriver &) = delete;
    XpXMLStoryWriteDriver &operator=(const XpXMLStoryWriteDriver &) = delete;

#include "interchange/ztxp/drivers/XpStoryAttrOverrides.inc"

    // Value forms of the story vocabulary, one attribute on the open start tag each.
    static int32_t PutText(ZTXMLWriter &writer, const char *name, const ZTWString &value);
    static int32_t PutReal(ZTXMLWriter &writer, const char *name, double value);
    static int32_t PutFlag(ZTXMLWriter &writer, const char *name, uint8_t value);
    static int32_t PutSmall(ZTXMLWriter &writer, const char *name, int8_t value);
    static int32_t PutShort(ZTXMLWriter &writer, const char *name, int16_t value);
    static int32_t PutLong(ZTXMLWriter &writer, const char *name, int32_t value);
    // The type style letters of the face bits; "P" for none.
    static ZTString FaceLetters(int16_t face);

private:
    // The writer an attribute element goes to (none: it is dropped) and its started element.
    int32_t StartAttrElement(const char *name, bool routed, ZTXMLWriter *&writer);
    // "ztxp:endattr" with the local name, where its element went.
    int32_t WriteEndAttr(const char *local, bool routed);
    int32_t WriteMark(const char *element, IxStorageData &mark);
    int32_t WriteHidden(const char *element, int32_t opcode, const uint8_t *data, int32_t length);

    ZTXMLWriter *m_writer = nullptr;
    ZTXMLWriter *m_beginWriter = nullptr;
    ZTXMLWriter *m_endWriter = nullptr;
    IxStorageXMLAttrWriter *m_slugWriter = nullptr;
    IxStorageXMLAttrWriter *m_markWriter = nullptr;
    IXpTabObjDriver *m_tabObj = nullptr;
    IXpLayObjDriver *m_layObj = nullptr;
    int32_t m_textSeen = 0;
    ZTStrArr m_openBegins;
};
