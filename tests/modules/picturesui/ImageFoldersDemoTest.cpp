// The image folders on a copy of the demo database, logged in as the editor: an image is filed
// once, and deleting a folder files its images and sub-folder under its parent, in the tables.
#include "modules/picturesui/ModPictUI.h"

#include "datamodel/hirData.h"
#include "managers/proxies/HierarchyMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace image_folders_demo_test {

// Files, moves up and removes images through ModPictUI, then reads the hir and ohz tables with SQL
// to see what was stored. SetUp inserts Shoes, Summer below it and Beach below that, with image 1
// filed in Summer.
constexpr int32_t kShoes = 14600001, kSummer = 14600002, kBeach = 14600003;

class ImageFoldersDemoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the session is used.
        if (HasFatalFailure())
            return;
        const char *rows[] = {
            "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) "
            "VALUES (14600001, 0, 0, 'Shoes', 0, 4, 15, 0)",
            "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) "
            "VALUES (14600002, 0, 14600001, 'Summer', 0, 4, 15, 0)",
            "INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) "
            "VALUES (14600003, 0, 14600002, 'Beach', 0, 4, 15, 0)",
            "INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) "
            "VALUES (14600002, 0, 1, 15, 0, 0)",
        };
        for (const char *row : rows)
            Sql(row);
        // Loaded after the inserts so that the object model knows the new folders. The 4 and 15
        // match the hirmtys and hirdtys of the rows.
        ASSERT_EQ(HierarchyMgr(ObjectModel()).LoadHierarchiesOfType(4, 15, 1), 0) << log.All();
        app = std::make_unique<testsupport::TextApp>(factory);
        module.SetApp(app.get());
    }
    // Sorted in the inner query so that the joined text is predictable. A folder with no images
    // reads as an empty text.
    std::string Filed(int32_t folder) {
        return Text("SELECT group_concat(ohzobjkeyi) FROM (SELECT ohzobjkeyi FROM ohz WHERE ohztyps = 15 AND "
                    "ohzhirkeyi = " + std::to_string(folder) + " ORDER BY ohzobjkeyi)");
    }

    std::unique_ptr<testsupport::TextApp> app;
    // Declared after app and so destroyed before it, which keeps the app pointer valid for the
    // module's whole life.
    ModPictUI module;
};

TEST_F(ImageFoldersDemoTest, AssigningAndDeletingFolderContentReachesTheTables) {
    ASSERT_EQ(module.AssignImageToFolder(2, hirKeyObj(kSummer, 0), 1), 0) << log.All();
    // The repeated call must succeed without a second row, or the text would read "1,2,2".
    ASSERT_EQ(module.AssignImageToFolder(2, hirKeyObj(kSummer, 0), 1), 0) << log.All();
    EXPECT_EQ(Filed(kSummer), "1,2");

    ASSERT_EQ(module.DeleteImageFolder(hirKeyObj(kSummer, 0), 1), 0) << log.All();
    EXPECT_EQ(Filed(kShoes), "1,2");
    EXPECT_EQ(Filed(kSummer), "");
    EXPECT_EQ(Text("SELECT count(*) FROM hir WHERE hirkeyi = " + std::to_string(kSummer)), "0");
    EXPECT_EQ(Text("SELECT hirhirkeyi FROM hir WHERE hirkeyi = " + std::to_string(kBeach)), std::to_string(kShoes));

    ASSERT_EQ(module.RemoveImageFromFolder(1, hirKeyObj(kShoes, 0), 1), 0) << log.All();
    // Image 99 is not in the folder, and removing it still counts as success.
    ASSERT_EQ(module.RemoveImageFromFolder(99, hirKeyObj(kShoes, 0), 1), 0) << log.All();
    EXPECT_EQ(Filed(kShoes), "2");
}

} // namespace image_folders_demo_test
