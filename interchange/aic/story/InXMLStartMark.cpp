/*
 * Reads a mark's type and data from the attributes and begins the mark on the driver. The data
 * comes either as hex text or as separate attributes that a converter turns into a record.
 * ReadType has to come first, since ReadRecord needs the type to choose the converter.
 */
#include "interchange/aic/story/InXMLStartMark.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLAttrReader.h"
#include "base/io/xml/ZTXmlHex.h"
#include "interchange/aic/story/InXMLValueRead.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"

// A missing "type" is an error, which the callers return.
int32_t InXMLStartMark::ReadType(ZTXmlAttributes &attributes, int32_t &type) {
    ZTString text;
    if (!attributes.GetValue("type", text))
        return ZTErr::FLT_SYNTAX;
    type = InXMLTextToInt(text);
    return 0;
}

int32_t InXMLStartMark::ReadRecord(ZTXmlAttributes &attributes, int32_t type, IxStorageXMLAttrReader *converter,
                                   const char *what, ZTBuffer &bytes, bool &read) {
    read = false;
    // With "type" already read, two attributes including "data" mean the hex form; a third
    // attribute sends the mark to the converter instead.
    if (attributes.GetLength() == 2 && attributes.IndexOf("data") >= 0) {
        const int32_t r = ZTXmlHexDecode(InXMLReadText(attributes, "data"), bytes);
        read = r == 0;
        return r;
    }
    if (converter && converter->IsHandled(type)) {
        ZTXMLAttrReader source(&attributes);
        IxStorageWriter target(&bytes);
        const int32_t r = converter->ReadAttributes(source, type, target);
        read = r == 0;
        return r;
    }
    // Dropping it keeps the import going, but never without a word.
    if (SubErrHand *errors = SubErrHand::GetInstance()) {
        ZTString line;
        line.Format("aic: %s of type %d dropped: no converter reads its attributes", what, static_cast<int>(type));
        ZTDiscard(errors->WriteLogA(line), "the log line is a courtesy; the import goes on either way");
    }
    return 0;
}

int32_t InXMLStartMark::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    int32_t type = 0;
    int32_t r = ReadType(attributes, type);
    if (r)
        return r;
    IxStorageData mark(0);
    bool read = false;
    r = ReadRecord(attributes, type, m_converter, "mark", mark.GetBuffer(), read);
    // Gives the error, or 0 for a dropped mark; either way the driver is not called.
    if (r || !read)
        return r;
    return m_driver->BeginMark(mark);
}
