// The standard connector's PNG preview slot: an EPS without a TIFF preview is refused before the
// Java side is asked while such files are refused; every other file goes to the connector's own
// Java preview bridge, which without Java archives answers with its set-up code.
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "services/java/JniErrors.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zent_pict_preview_test {

using namespace picturetest;

class ConnectorPreviewTest : public ConnectorSession {
protected:
    std::string Write(const char *name, const std::string &bytes) {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(ConnectorPreviewTest, APlainEpsIsRefusedOnlyWhileSuchFilesAreRefusedAndTheRestGoesToTheBridge) {
    const std::string eps = Write("plain.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n");
    const std::string tiff = Write("other.tif", "II*\0 not read here");
    const struct {
        const char *reject;
        const std::string &file;
        int32_t want;
    } cases[] = {
        {"1", eps, ZTErr::DATA_FORMUNSUPP},
        {"1", tiff, JniErr::INCOMPLETE_SETUP},
        {"0", eps, JniErr::INCOMPLETE_SETUP},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.reject) + " " + c.file);
        SetCentral("ZentPicCon", "RejectEpsWithoutTiffPreview", c.reject);
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        ASSERT_NE(connector->GetPreviewBridge(), nullptr);
        unsigned char *data = reinterpret_cast<unsigned char *>(this); // not null on purpose
        int32_t size = 7;
        EXPECT_EQ(connector->CreatePngPreview(testsupport::PathOf(c.file), data, size), c.want);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(size, 0);
    }
}

} // namespace zent_pict_preview_test
