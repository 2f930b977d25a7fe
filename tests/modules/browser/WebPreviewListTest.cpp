// The web-template list and the preview request against the stand-in server's preview service:
// the templates listed by name, a row past the last one empty, the request passed on with the
// service's fault.
#include "modules/browser/WebPreviewListBoxData.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "modules/browser/ModElement.h"
#include "tests/managers/domain/WorkflowSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace web_preview_list_test {

class PreviewApp : public VeskLayoutAppImpl {
public:
    explicit PreviewApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

class WebPreviewListTest : public workflowsession::WorkflowSession {};

TEST_F(WebPreviewListTest, TheTemplatesAreListedAndThePreviewIsAskedFor) {
    PreviewApp app(factory);
    WebPreviewListBoxData list(&app);
    ASSERT_EQ(list.BuildColumns(), 0);
    EXPECT_EQ(list.GetColumnCount(), 1);
    // Before the service's manager is there nothing is listed, and that is said.
    EXPECT_NE(list.Load(), 0);
    EXPECT_EQ(list.GetRowCount(), 0);

    StartServer();
    ASSERT_EQ(list.Load(), 0) << log.All();
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        names.push_back(Narrow(list.GetCellText(WebPreviewListBoxData::kColumn, list.GetRowKey(i))));
    EXPECT_EQ(names, (std::vector<std::string>{"Shop", "Print"}));
    EXPECT_EQ(Narrow(list.GetCellText(WebPreviewListBoxData::kColumn, 2)), "");
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(5), 0);
    EXPECT_EQ(list.GetSelectedTemplateKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    ModElement module;
    module.SetApp(&app);
    ZTObjArr elements;
    ASSERT_EQ(elements.Add(proKeyObj(11, 100)), 0);
    Calls();
    EXPECT_EQ(module.RequestWebPreview(ZTWString(u"Print"), elements), 0) << log.All();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WebPreviewService.getPreviewURL(templateName=Print,proKeys=11,"
                                                 "proKavKeys=100)"}));
    EXPECT_EQ(module.RequestWebPreview(ZTWString(u"Unknown"), elements), 0x700C9);
}

} // namespace web_preview_list_test
