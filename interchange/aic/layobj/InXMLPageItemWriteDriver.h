// The page-item driver that writes aic page-item text: every operation writes one element, or
// opens or closes one, in call order, through an XML writer that belongs to the caller. A child
// item goes through a child writer on the same XML writer.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InMatrix.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/IInPageItemDriverOverrides.h"

class IxStorageXMLAttrWriter;

class InXMLPageItemWriteDriver : public IInPageItemDriver {
public:
    InXMLPageItemWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter = nullptr,
                             IxStorageXMLAttrWriter *markConverter = nullptr);
    ~InXMLPageItemWriteDriver() override;
    InXMLPageItemWriteDriver(const InXMLPageItemWriteDriver &) = delete;
    InXMLPageItemWriteDriver &operator=(const InXMLPageItemWriteDriver &) = delete;

    IN_PAGE_ITEM_DRIVER_OVERRIDES

    // Each starts the element with its one attribute and ends it only when close is set.
    [[nodiscard]] virtual int32_t WriteShortElement(const char *element, const char *attribute, int16_t value,
                                                    int32_t close);
    [[nodiscard]] virtual int32_t WriteIntElement(const char *element, const char *attribute, int32_t value,
                                                  int32_t close);
    [[nodiscard]] virtual int32_t WriteRealElement(const char *element, const char *attribute, double value,
                                                   int32_t close);
    [[nodiscard]] virtual int32_t WriteTextElement(const char *element, const char *attribute, const ZTWString &value,
                                                   int32_t close);
    // A complete "aic:matrix".
    [[nodiscard]] virtual int32_t WriteMatrixElement(const InMatrix &matrix);
    // A complete geometry element: its matrix, then every path with its points.
    [[nodiscard]] virtual int32_t WriteGeometryElement(const char *element, const InPathGeometry &geometry);

    // Written into "xmlns:aic" (InXMLNamespace when empty); the caller may set it before
    // BeginDocument.
    ZTString m_namespace{InXMLNamespaceA};

private:
    int32_t WritePointElement(const char *element, const ZTRealPoint &point);
    int32_t WriteNameIntElement(const char *element, const ZTWString &name, int32_t value);
    int32_t WriteTintElement(const char *element, const ZTWString &name, double tint);
    int32_t WriteColorElement(const char *element, const ZTWString &name, const InColorData &color);
    int32_t WriteGradientElement(const char *element, const ZTWString &name, const InGradientData &gradient);
    int32_t WriteByNameElement(const char *element, const ZTWString &name);
    int32_t WriteReal(const char *attribute, double value);
    int32_t WriteInt(const char *attribute, int32_t value);

    ZTString m_documentName;
    ZTXMLWriter *m_writer;
    IxStorageXMLAttrWriter *m_slugConverter;
    IxStorageXMLAttrWriter *m_markConverter;
    InXMLPageItemWriteDriver *m_child = nullptr;
    // Writes the colour values and slugs, the way the story writes its own.
    InXMLStoryWriteDriver m_values;
};
