// Prefetch jobs for file-server servlets on the demo database (data/demo/B7_images.sql): the
// servlet found by the configuration's host URL whatever its scheme, the job row written, the
// refusals that name their inputs, and the tables read once per manager.
#include "base/core/string/ZTWString.h"
#include "managers/domain/image/VFSServletMgrImpl.h"
#include "managers/proxies/ClientVFSServletMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vfs_servlet_mgr_test {

using demosession::W;

class VFSServletMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and the lines
        // below need a working session.
        if (HasFatalFailure())
            return;
        mgr = MadeManager<VFSServletMgrImpl>(VFSServletMgrImpl::kInterfaceId);
        ASSERT_NE(mgr, nullptr);
        // The configuration names the http servlet with https, the other one without scheme.
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "ImageFiles", "HostURL",
                                     "https://files.image.test/servlet/vfs"),
                  0);
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "SecureFiles", "HostURL", "secure.image.test/vfs"), 0);
    }
    // The restriction to keys 42 to 44 keeps other jobs out of the result, and the sort makes it
    // comparable as a whole. The date column is tested for being set, since its value changes from
    // run to run.
    std::vector<std::vector<std::string>> Jobs() {
        return demosession::QueryRows(m_file, "SELECT vfjvfskeyi, vfjfidi, vfjvftkeyi, vfjcodi, vfjprii, vfjusrc, "
                                              "vfjdt1d IS NOT NULL, vfjfins FROM vfj WHERE vfjfidi IN (42, 43, 44) "
                                              "ORDER BY vfjfidi");
    }
    // Fetches the text logged with an error code, so that a test can check which inputs a refusal
    // names.
    std::string Detail(int32_t code) {
        ZTString text;
        log.GetErrorText(code, text);
        return std::string(text.GetText());
    }

    VFSServletMgrImpl *mgr = nullptr;
};

TEST_F(VFSServletMgrTest, WritesAPrefetchJobForTheServletOfTheConfiguration) {
    ClientVFSServletMgr proxy(factory);
    // Goes through the client proxy, while the other tests call the manager directly. The two
    // calls differ in servlet and file type, so a mix-up of either would show in the job rows.
    ASSERT_EQ(proxy.SubmitPrefetchJob(W("ImageFiles"), W("IMG"), 42), 0);
    ASSERT_EQ(proxy.SubmitPrefetchJob(W("SecureFiles"), W("DOC"), 43), 0);
    EXPECT_EQ(Jobs(), (std::vector<std::vector<std::string>>{
                          {"14900960", "42", "14900970", "2", "1", "EDITOR", "1", "0"},
                          {"14900961", "43", "14900971", "2", "1", "EDITOR", "1", "0"},
                      }));
}

TEST_F(VFSServletMgrTest, RefusalsNameTheirInputsAndWriteNothing) {
    // The servlet is known here but the file type is not. The logged URL is already without its
    // scheme, which is the form the servlets are compared in.
    EXPECT_EQ(mgr->SubmitPrefetchJob(W("ImageFiles"), W("XYZ"), 42), VESKNGERR_VFS_PREFETCH_PARAMS);
    EXPECT_EQ(Detail(VESKNGERR_VFS_PREFETCH_PARAMS),
              "Configuration name = ImageFiles, URL = files.image.test/servlet/vfs, file type = XYZ, key = 42");
    EXPECT_EQ(mgr->SubmitPrefetchJob(W("ImageFiles"), W("IMG"), 0), VESKNGERR_VFS_PREFETCH_PARAMS);
    // Without a host URL for the configuration there is nothing to search for, so this gives a
    // code of its own and the text holds just the name. A URL that is set but belongs to no listed
    // servlet, as below, counts as wrong parameters.
    EXPECT_EQ(mgr->SubmitPrefetchJob(W("NoSuchFiles"), W("IMG"), 42), VESKNGERR_VFS_SERVLET_URL);
    EXPECT_EQ(Detail(VESKNGERR_VFS_SERVLET_URL), "Configuration name = NoSuchFiles");
    // A configuration whose servlet is not listed.
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "ElseFiles", "HostURL", "http://else.image.test/vfs"), 0);
    EXPECT_EQ(mgr->SubmitPrefetchJob(W("ElseFiles"), W("IMG"), 42), VESKNGERR_VFS_PREFETCH_PARAMS);
    // Some of the refused calls had a valid servlet or file type, and still no row may be left
    // behind.
    EXPECT_TRUE(Jobs().empty());
}

TEST_F(VFSServletMgrTest, TablesAreReadOnceAndAgainAfterAFailure) {
    // With one table out of reach the reading fails. The count of 0 shows that no partly read list
    // is kept, which lets the call after the renaming read the tables again.
    Sql("ALTER TABLE vft RENAME TO vft_gone");
    EXPECT_NE(mgr->SubmitPrefetchJob(W("ImageFiles"), W("IMG"), 42), 0);
    EXPECT_EQ(mgr->GetServletCount(), 0);
    Sql("ALTER TABLE vft_gone RENAME TO vft");
    ASSERT_EQ(mgr->SubmitPrefetchJob(W("ImageFiles"), W("IMG"), 42), 0);
    // A servlet added later is not seen by this manager.
    Sql("INSERT INTO vfs (vfskeyi, vfsnamc, vfsurlc) VALUES (14900962, 'Late', 'http://late.image.test/vfs')");
    // The host URL is found at once, so the refusal below comes from the servlet list that the
    // manager already holds.
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "LateFiles", "HostURL", "http://late.image.test/vfs"), 0);
    EXPECT_EQ(mgr->SubmitPrefetchJob(W("LateFiles"), W("IMG"), 43), VESKNGERR_VFS_PREFETCH_PARAMS);
    // A new manager reads the tables again.
    std::unique_ptr<ZTObject> clone(mgr->Clone());
    auto *fresh = dynamic_cast<VFSServletMgrImpl *>(clone.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->SubmitPrefetchJob(W("LateFiles"), W("IMG"), 44), 0);
    // Keys 42 and 44 were written, while 43 was refused.
    EXPECT_EQ(Jobs().size(), 2u);
}

// One scheme prefix at most comes off, compared exactly.
TEST(VFSServletUrlTest, OneExactSchemePrefixIsCutOff) {
    // The pairs cover the edges: a doubled prefix loses its first part alone, other spellings and
    // schemes stay, and text shorter than a prefix comes back as it is.
    const struct {
        const char16_t *url, *bare;
    } cases[] = {
        {u"http://files.example:8080/vfs", u"files.example:8080/vfs"},
        {u"https://files.example/vfs", u"files.example/vfs"},
        {u"HTTP://files.example/vfs", u"HTTP://files.example/vfs"},
        {u"Https://files.example", u"Https://files.example"},
        {u"ftp://files.example", u"ftp://files.example"},
        {u"files.example/vfs", u"files.example/vfs"},
        {u"http://https://files.example", u"https://files.example"},
        {u"http:/", u"http:/"},
        {u"", u""},
    };
    for (const auto &c : cases) {
        // The failure message narrows the text unit by unit, which is enough because these URLs
        // are plain ASCII.
        EXPECT_EQ(VFSServletMgrImpl::WithoutScheme(ZTWString(c.url)), std::u16string(c.bare))
            << std::string(c.url, c.url + std::char_traits<char16_t>::length(c.url));
    }
    EXPECT_EQ(VFSServletMgrImpl::kUrlPrefixHttp.GetLength(), 7);
    EXPECT_EQ(VFSServletMgrImpl::kUrlPrefixHttps.GetLength(), 8);
}

} // namespace vfs_servlet_mgr_test
