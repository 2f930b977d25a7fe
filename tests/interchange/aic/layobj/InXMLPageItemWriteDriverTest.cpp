#include "interchange/aic/layobj/InXMLPageItemWriteDriver.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXMLWriterOutputStream.h"
#include "tests/support/TestText.h"

namespace inxml_page_item_write_driver_test {

// A target that takes every write and answers the flush with a given result, as a file does
// when its disk is full.
class FlushingOutput : public ZTXMLWriterOutputStream {
public:
    explicit FlushingOutput(int32_t flushResult) : m_flushResult(flushResult) {}
    ZTString GetEncoding() override { return ZTString("UTF-8"); }
    int32_t WriteWString(const ZTWString &piece) override { return Take(testsupport::Narrow(piece)); }
    int32_t WriteString(const ZTString &piece) override { return Take(testsupport::S(piece)); }
    int32_t WriteChar(char ch) override { return Take(std::string(1, ch)); }
    int32_t WriteStringCP(const ZTString &piece, int32_t) override { return Take(testsupport::S(piece)); }
    int32_t Close() override {
        ++flushes;
        return m_flushResult;
    }

    std::string text;
    int flushes = 0;

private:
    int32_t Take(const std::string &piece) {
        text += piece;
        return 0;
    }
    int32_t m_flushResult;
};

TEST(InXMLPageItemWriteDriver, AFlushThatFailsIsTheDocumentsResult) {
    const int32_t results[] = {0, ZTErr::FILE_IOERR};
    for (const int32_t flushResult : results) {
        FlushingOutput output(flushResult);
        ZTXMLWriter writer(&output);
        InXMLPageItemWriteDriver driver(&writer);
        ASSERT_EQ(driver.BeginDocument(1), 0);
        EXPECT_EQ(driver.EndDocument(1), flushResult);
        EXPECT_EQ(output.flushes, 1);
        // The empty document is closed as an empty element before the flush.
        EXPECT_EQ(output.text.substr(output.text.size() - 2), "/>") << output.text;
    }
}

TEST(InXMLPageItemWriteDriver, ACloseThatFailsIsReturnedWithoutAFlush) {
    FlushingOutput output(0);
    ZTXMLWriter writer(&output);
    InXMLPageItemWriteDriver driver(&writer);
    // Nothing is open, so the document cannot be closed by name.
    EXPECT_NE(driver.EndDocument(1), 0);
    EXPECT_EQ(output.flushes, 0);
}

} // namespace inxml_page_item_write_driver_test
