// The story driver that writes aic story text: every operation becomes one element, text run or
// processing instruction, in call order, through an XML writer that belongs to the caller. In
// the two-writer mode it captures only the carried formatting: the set elements before the
// story's first text into the opening writer, their ends after it into the closing writer.
#pragma once

#include <cstdint>

#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "interchange/drivers/IInStoryDriverOverrides.h"

class IxStorageXMLAttrWriter;

// Makes the writer of an anchored layout object on the story's XML writer (null when it cannot).
using InXMLLayObjWriterMaker = IInLayObjDriver *(*)(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                    IxStorageXMLAttrWriter *markConverter);
// Makes the writer of an inline table on the story's XML writer (null when it cannot). The table
// writer provides it, so that the story itself needs no table code; without one a story hands out
// no table writer and its inline tables are skipped. The story's layout-object maker goes with it
// for the cells' stories.
using InXMLTableWriterMaker = IInTableDriver *(*)(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                  IxStorageXMLAttrWriter *markConverter,
                                                  InXMLLayObjWriterMaker layObjWriterMaker);

// The namespace every aic document declares for its "aic" prefix, unless its caller names another.
// Readers match the prefixed names as written and never look at it; a fixed absolute URI keeps the
// documents namespace-well-formed and says nothing about where they were written.
constexpr const char16_t *InXMLNamespace = u"urn:vesk:aic";
constexpr const char *InXMLNamespaceA = "urn:vesk:aic";

// Carry value of an element that never takes part in the two-writer rule.
constexpr int32_t InXMLStoryMainOnly = -1;

class InXMLStoryWriteDriver : public IInStoryDriver {
public:
    InXMLStoryWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter = nullptr,
                          IxStorageXMLAttrWriter *markConverter = nullptr);
    // Two-writer mode: no main writer and no converters.
    InXMLStoryWriteDriver(ZTXMLWriter *openingWriter, ZTXMLWriter *closingWriter);
    ~InXMLStoryWriteDriver() override;
    InXMLStoryWriteDriver(const InXMLStoryWriteDriver &) = delete;
    InXMLStoryWriteDriver &operator=(const InXMLStoryWriteDriver &) = delete;

    IN_STORY_DRIVER_OVERRIDES

    // Subclasses write single elements through these.
    [[nodiscard]] virtual int32_t WriteTintElement(const char *element, const ZTWString &name, double tint,
                                                   int32_t carry);
    [[nodiscard]] virtual int32_t WriteColorElement(const char *element, const ZTWString &name,
                                                    const InColorData &color, int32_t carry);
    [[nodiscard]] virtual int32_t WriteGradientElement(const char *element, const ZTWString &name,
                                                       const InGradientData &gradient, int32_t carry);
    [[nodiscard]] virtual int32_t WriteRealElement(const char *element, const char *attribute, double value,
                                                   int32_t carry);
    [[nodiscard]] virtual int32_t WriteIntElement(const char *element, const char *attribute, int32_t value,
                                                  int32_t carry);
    [[nodiscard]] virtual int32_t WriteShortElement(const char *element, const char *attribute, uint32_t value,
                                                    int32_t carry);
    [[nodiscard]] virtual int32_t WriteEndAttr(const char *endName, int32_t carry);

    // An attribute value as the aic writers write it: escaped, tab, line feed and carriage return
    // as references, characters XML cannot carry as "?".
    static ZTWString AttributeValue(const ZTWString &value);

    // The story writer's text of a real: "%e" shortened before a positive exponent ("1.20e+1").
    static ZTString RealText(double value);

    // A tint element on the main writer that always carries "tint", -1.0 included: the form of the
    // table and page-item writers, which write their colours through a story writer.
    [[nodiscard]] int32_t WriteStatedTintElement(const char *element, const ZTWString &name, double tint);

    // One mark element ("aic:beginmark", or a table's "aic:slug") through the mark converter.
    [[nodiscard]] int32_t WriteMarkElement(const char *element, const IxStorageData &mark);

    void SetTableWriterMaker(InXMLTableWriterMaker maker) { m_tableWriterMaker = maker; }
    void SetLayObjWriterMaker(InXMLLayObjWriterMaker maker) { m_layObjWriterMaker = maker; }

    // Written into "xmlns:aic" (InXMLNamespace when empty); the caller may set it before
    // BeginDocument.
    ZTWString m_namespace{InXMLNamespace};

    // The namespace text as written: an empty one is not a namespace.
    static ZTWString NamespaceText(const ZTWString &text);

private:
    // The writer the element goes to, by the two-writer rule; null writes nothing. 0 or 0x70019.
    int32_t ChooseWriter(const char *element, int32_t carry, ZTXMLWriter *&target);
    int32_t WriteValueElement(const char *element, const char *attribute, const ZTString &text, int32_t carry);
    int32_t WriteTextElement(const char *element, const char *attribute, const ZTWString &text, int32_t carry);
    int32_t WriteFontElement(const ZTWString &font, const ZTWString *face);
    int32_t WriteFaceElement(const ZTWString &face, int32_t flag, int32_t axes);
    int32_t WriteSpecGlyphElement(int32_t id, const ZTWString &name);
    int32_t WriteTabStops(const char *element, const InTabStopArr &tabs);
    int32_t WriteTintReference(ZTXMLWriter &writer, const char *element, const ZTWString &name);
    int32_t WriteTintValue(ZTXMLWriter &writer, const char *element, const ZTWString &name, double tint, bool withTint);
    int32_t WriteColorValue(ZTXMLWriter &writer, const ZTWString *name, const InColorData &color);
    int32_t WriteRun(ZTWString &run, int32_t &result);

    ZTWString m_documentName;
    ZTXMLWriter *m_writer = nullptr;
    ZTXMLWriter *m_openingWriter = nullptr;
    ZTXMLWriter *m_closingWriter = nullptr;
    IxStorageXMLAttrWriter *m_slugConverter = nullptr;
    IxStorageXMLAttrWriter *m_markConverter = nullptr;
    int32_t m_textSeen = 0;
    ZTStrArr m_openElements;
    InXMLTableWriterMaker m_tableWriterMaker = nullptr;
    IInTableDriver *m_tableWriter = nullptr;
    InXMLLayObjWriterMaker m_layObjWriterMaker = nullptr;
    IInLayObjDriver *m_layObjWriter = nullptr;
};
