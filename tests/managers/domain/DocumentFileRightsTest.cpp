// Storing and deleting a document's layout on the file server with the rights the login made:
// only a user the rights manager names content-only is refused storing, and deleting asks no
// right.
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
// catalogue in work (layout status), the leaflet there without a status, the archive document of
// the finished catalogue.
constexpr int32_t kBrochureFile = 12404000, kLeafletFile = 12404010, kArchiveFile = 12404020;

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

// Only the content-only answer decides whether a layout is stored: a user with the text right
// and without the layout right is content-only, in the document's status or without one; a
// layout user is none, also on a document closed to layout work. A document that cannot be told
// counts as content-only.
TEST_F(DocumentFileRights, OnlyTheContentOnlyAnswerRefusesStoring) {
    struct Case {
        const char *user;
        int32_t file;
        int32_t put;
        const char *why;
    };
    const std::vector<Case> cases = {
        {"DOCRIGHTS_FULL", kBrochureFile, 0, "layout in the layout status"},
        {"DOCRIGHTS_TEXT", kBrochureFile, kNoWritePermission, "text only: content-only"},
        {"DOCRIGHTS_TEXT", kLeafletFile, kNoWritePermission, "text only, no status: content-only"},
        {"DOCRIGHTS_FULL", kLeafletFile, 0, "layout, no status"},
        {"DOCRIGHTS_FULL", kArchiveFile, 0, "the catalogue is no longer in work"},
        {"DOCRIGHTS_FULL", 12409999, kNoWritePermission, "no such variant file"},
    };
    const ZTWPath source = servicestest::PathOf(m_dir + "/layout.dku");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(Login(c.user), 0);
        fs::remove_all(m_dir + "/store/doc");
        EXPECT_EQ(docs->Put(c.file, 0, source, 4, 0, 1, 0, 0, 0), c.put) << log.All();
        EXPECT_EQ(fs::exists(Stored(c.file)), c.put == 0);

        fs::create_directories(fs::path(Stored(c.file)).parent_path());
        std::ofstream(Stored(c.file), std::ios::binary) << "stored";
        EXPECT_EQ(docs->Del(c.file, 0, 4, 1), 0) << log.All();
        EXPECT_FALSE(fs::exists(Stored(c.file)));
    }
}

} // namespace document_file_rights_test
