/*
 * Parses a small frame list through a handler context and checks the one call that reaches the
 * recording story driver. ZTXmlParser feeds FrameListContext, whose StartRoot hands the root
 * element to an InXMLFrameIDList child that reports to the same driver.
 */
#include "interchange/aic/story/InXMLFrameIDList.h"

#include <gtest/gtest.h>

#include <new>

#include "base/io/xml/ZTXmlParser.h"
#include "interchange/aic/story/InXMLHandler.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "tests/support/TestText.h"

namespace inxml_frame_id_list_test {

// A context whose root is the frame list, as a layout object's story element creates it.
class FrameListContext : public InXMLHandler {
public:
    explicit FrameListContext(IInStoryDriver *driver) : m_driver(driver) {}
    IxStorageXMLAttrReader *GetSlugConverter() override { return nullptr; }
    IxStorageXMLAttrReader *GetMarkConverter() override { return nullptr; }

protected:
    int32_t StartRoot(const ZTString &name, ZTXmlAttributes &attributes) override {
        if (name != ZTString("aic:frameidlist"))
            return 0;
        return InXMLStartChild(new (std::nothrow) InXMLFrameIDList(this, m_driver), attributes);
    }

private:
    IInStoryDriver *m_driver;
};

TEST(InXMLFrameIDList, CollectsEachIdOnceAndHandsThemOverAtTheEnd) {
    InRecordingStoryDriver target;
    FrameListContext context(&target);
    ZTXmlParser parser(&context);
    // The fragment uses the aic prefix without declaring it, which a parser that processes
    // namespaces would reject.
    parser.SetNamespaceProcessing(false);
    // The second 12 is dropped, aic:other is passed over, and the aic:frameid without an id counts
    // as 0, which gives 12, 15, 0 in order of first appearance.
    ASSERT_EQ(parser.ParseString(testsupport::W(u"<aic:frameidlist><aic:frameid id=\"12\"/><aic:frameid id=\"15\"/>"
                                                u"<aic:other id=\"3\"/><aic:frameid id=\"12\"/><aic:frameid/>"
                                                u"</aic:frameidlist>")),
              0);
    EXPECT_EQ(target.GetLines(), (std::vector<std::string>{"SetFrameidlist keys(12 15 0)"}));
}

} // namespace inxml_frame_id_list_test
