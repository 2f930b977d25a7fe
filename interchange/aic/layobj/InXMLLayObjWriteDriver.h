// The layout-object driver that writes aic layout-object text: "aic:layobj" with its page-item
// list and story list, in call order, through an XML writer that belongs to the caller. Page
// items and stories go through nested writers on the same XML writer.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/IInLayObjDriverOverrides.h"

class IxStorageXMLAttrWriter;

class InXMLLayObjWriteDriver : public IInLayObjDriver {
public:
    InXMLLayObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter = nullptr,
                           IxStorageXMLAttrWriter *markConverter = nullptr);
    ~InXMLLayObjWriteDriver() override;
    InXMLLayObjWriteDriver(const InXMLLayObjWriteDriver &) = delete;
    InXMLLayObjWriteDriver &operator=(const InXMLLayObjWriteDriver &) = delete;

    IN_LAY_OBJ_DRIVER_OVERRIDES

    // The maker that lets a story write its anchored layout objects
    // (InXMLStoryWriteDriver::SetLayObjWriterMaker).
    static IInLayObjDriver *MakeInline(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                       IxStorageXMLAttrWriter *markConverter);

    // Written into "xmlns:aic" (InXMLNamespace when empty); the caller may set it before
    // BeginDocument.
    ZTWString m_namespace{InXMLNamespace};

private:
    int32_t Open(const char *element);
    int32_t Close();

    ZTWString m_documentName;
    ZTXMLWriter *m_writer;
    IxStorageXMLAttrWriter *m_slugConverter;
    IxStorageXMLAttrWriter *m_markConverter;
    InXMLPageItemWriteDriver *m_pageItem = nullptr;
    InXMLStoryWriteDriver *m_story = nullptr;
};
