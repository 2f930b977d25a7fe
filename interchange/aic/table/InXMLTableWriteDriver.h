// The table driver that writes aic table text: every operation writes one element, or opens or
// closes one, in call order, through an XML writer that belongs to the caller. A cell's story
// goes through a story writer on the same XML writer.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/IInTableDriverOverrides.h"

class IxStorageXMLAttrWriter;

class InXMLTableWriteDriver : public IInTableDriver {
public:
    InXMLTableWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter = nullptr,
                          IxStorageXMLAttrWriter *markConverter = nullptr);
    ~InXMLTableWriteDriver() override;
    InXMLTableWriteDriver(const InXMLTableWriteDriver &) = delete;
    InXMLTableWriteDriver &operator=(const InXMLTableWriteDriver &) = delete;

    IN_TABLE_DRIVER_OVERRIDES

    [[nodiscard]] virtual int32_t WriteTintElement(const char *element, const ZTWString &name, double tint);
    [[nodiscard]] virtual int32_t WriteColorElement(const char *element, const ZTWString &name,
                                                    const InColorData &color);
    [[nodiscard]] virtual int32_t WriteGradientElement(const char *element, const ZTWString &name,
                                                       const InGradientData &gradient);
    // Each starts the element with its one attribute and ends it only when close is set.
    [[nodiscard]] virtual int32_t WriteStringElement(const char *element, const char *attribute, const ZTString &value,
                                                     int32_t close);
    [[nodiscard]] virtual int32_t WriteRealElement(const char *element, const char *attribute, double value,
                                                   int32_t close);
    [[nodiscard]] virtual int32_t WriteIntElement(const char *element, const char *attribute, int32_t value,
                                                  int32_t close);
    [[nodiscard]] virtual int32_t WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                    int32_t close);

    // The maker that lets a story write its inline tables (InXMLStoryWriteDriver::SetTableWriterMaker).
    static IInTableDriver *MakeInline(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                      IxStorageXMLAttrWriter *markConverter, InXMLLayObjWriterMaker layObjWriterMaker);
    // The maker of the writers of layout objects anchored in the cells' stories; without one they
    // are skipped.
    void SetLayObjWriterMaker(InXMLLayObjWriterMaker maker) { m_layObjWriterMaker = maker; }

    // "%e" with a three-digit exponent, never shortened ("1.200000e+001").
    static ZTString RealText(double value);

    // Written into "xmlns:aic" (InXMLNamespace when empty); the caller may set it before
    // BeginDocument.
    ZTWString m_namespace{InXMLNamespace};

private:
    int32_t OpenElement(const char *element);
    int32_t CloseElement();
    int32_t WriteNameElement(const char *element, const ZTWString &name);
    int32_t WriteGradientGeometry(const char *element, const ZTRealPoint &start, double value1, double value2,
                                  double value3, double value4);

    ZTWString m_documentName;
    ZTXMLWriter *m_writer;
    IxStorageXMLAttrWriter *m_slugConverter;
    IxStorageXMLAttrWriter *m_markConverter;
    InXMLStoryWriteDriver *m_cellStory = nullptr;
    InXMLLayObjWriterMaker m_layObjWriterMaker = nullptr;
    // Writes the colour values and slugs, the way the story writes its own.
    InXMLStoryWriteDriver m_values;
};
