// Storing and deleting a document's layout on the file server with the rights the login made:
// a user who may change component content only (or has no layout right on the document) is
// refused, a layout user is not.
#include "managers/domain/documents/DocumentFileMgrImpl.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "tests/support/FileServerSession.h"
#include "tests/managers/domain/RightsSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace document_file_rights_test {

namespace fs = std::filesystem;

constexpr int32_t kNoWritePermission = 0x70014;
// Variant files of data/demo/98_document_rights.sql: the brochure in the base variant of the
// catalogue in work (layout status), the archive document of the finished catalogue.
constexpr int32_t kBrochureFile = 12404000, kArchiveFile = 12404020;

class DocumentFileRights : public fileserversession::FileServerSession<rightstest::RightsSession> {
protected:
    void SetUp() override {
        FileServerSession::SetUp();
        if (HasFatalFailure())
            return;
        docs = std::make_unique<DocumentFileMgr>(ObjectModel());
        docs->SetFileManager(&files);
        docs->SetTempCache(&temporary);
        std::ofstream(m_dir + "/layout.dku", std::ios::binary) << "saved layout";
    }

    void TearDown() override {
        docs.reset();
        FileServerSession::TearDown();
    }

    std::string Stored(int32_t key) { return m_dir + "/store/doc/" + std::to_string(key) + "/v1"; }

    std::unique_ptr<DocumentFileMgr> docs;
};

TEST_F(DocumentFileRights, OnlyALayoutUserStoresAndDeletesTheLayout) {
    struct Case {
        const char *user;
        int32_t file;
        int32_t expected;
        const char *why;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_FULL", kBrochureFile, 0, "layout in the layout status"},
        {"DOCRIGHTS_TEXT", kBrochureFile, kNoWritePermission, "text only"},
        {"DOCRIGHTS_FULL", kArchiveFile, kNoWritePermission, "the catalogue is no longer in work"},
        {"DOCRIGHTS_FULL", 12409999, kNoWritePermission, "no such variant file"},
    };
    const ZTWPath source = servicestest::PathOf(m_dir + "/layout.dku");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(Login(c.user), 0);
        fs::remove_all(m_dir + "/store/doc");
        EXPECT_EQ(docs->Put(c.file, 0, source, 4, 0, 1, 0, 0, 0), c.expected) << log.All();
        EXPECT_EQ(fs::exists(Stored(c.file)), c.expected == 0);

        fs::create_directories(fs::path(Stored(c.file)).parent_path());
        std::ofstream(Stored(c.file), std::ios::binary) << "stored";
        EXPECT_EQ(docs->Del(c.file, 0, 4, 1), c.expected) << log.All();
        EXPECT_EQ(fs::exists(Stored(c.file)), c.expected != 0);
    }
}

} // namespace document_file_rights_test
