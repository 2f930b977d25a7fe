/*
 * Checks which name, number and navigation pictures MobileExporter gives the section of a
 * document. Store prepares an already exported descriptor in the stored list, and Build runs
 * BuildSectionOfDocument against it and flattens the section into text. The cases go down the
 * order in which a thumbnail is looked for: a stored thumbnail, then an earlier stored page, then
 * the document's own file version.
 */
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "base/core/container/ZTObjArr.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "datamodel/strData.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobilesectiontest {

using testsupport::Narrow;

// The autumn shop's document 8200040 (first page 5 here) in its file version 7869301, version 4.
class MobileSectionTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        dok.dokkeyi = 8200040;
        // The catalogue key stands both in the document and in the descriptor. The stored
        // descriptor carries it too, which is what lets the builder match the three.
        dok.dokkatkeyi = 8200020;
        dok.doksnei = 5;
        dvf.dvfkeyi = 7869301;
        dvf.dvfvnrs = 4;
        descriptor.katkeyi = 8200020;
    }
    // A stored descriptor of the catalogue with the section of structure 2481 and its assets and
    // pages (first page number, file version).
    void Store(std::initializer_list<std::pair<const char *, int>> assets,
               std::initializer_list<std::pair<int32_t, int32_t>> pages) {
        VeskMobileDescriptor known;
        known.katkeyi = 8200020;
        VeskMobileSection section;
        section.strkeyi = 2481;
        // In flags, bit 1 marks a thumbnail and bit 2 a background, so 2 is a background alone and
        // 3 is both at once.
        for (const auto &[file, flags] : assets) {
            VeskMobileAsset asset;
            asset.bldfilc = testsupport::W(file);
            asset.bThumbnail = flags & 1;
            asset.bBackground = (flags & 2) ? 1 : 0;
            ASSERT_EQ(section.assets.Add(asset), 0);
        }
        // The order of the list is kept on purpose, since the search for an earlier page goes by
        // list order and not by page number.
        for (const auto &[first, version] : pages) {
            VeskMobilePage page;
            page.doksnei = first;
            page.dvfkeyi = version;
            ASSERT_EQ(section.pages.Add(page), 0);
        }
        ASSERT_EQ(known.sections.Add(section), 0);
        ASSERT_EQ(stored.Add(known), 0);
    }
    // The section starts empty, and the text gives code, key, name, number and then the assets,
    // with "/t" for a thumbnail and "/b" for a background.
    std::string Build(int32_t structure) {
        testsupport::TextApp app(factory);
        VeskMobileSection section;
        const int32_t rc = MobileExporter(&app).BuildSectionOfDocument(context, strKeyObj(structure), stored,
                                                                       descriptor, dok, dvf, ZTWPath(), section);
        std::string out = std::to_string(rc) + " " + std::to_string(section.strkeyi) + " " +
                          Narrow(section.strbezc) + " " + std::to_string(section.strnums) + ":";
        for (int32_t i = 0; i < section.assets.GetCount(); ++i) {
            const auto &asset = *static_cast<const VeskMobileAsset *>(section.assets.GetAt(i));
            out += " " + Narrow(asset.bldfilc) + (asset.bThumbnail ? "/t" : "") + (asset.bBackground ? "/b" : "");
        }
        return out;
    }

    MobileExportContext context;
    dokData dok;
    dvfData dvf;
    VeskMobileDescriptor descriptor;
    ZTObjArr stored;
};

TEST_F(MobileSectionTest, TheStructureEntryOrTheCatalogueWithItsOwnThumbnail) {
    EXPECT_EQ(Build(2481), "0 2481 Food 3: page-7869301-4-thumb.jpg/t");
    EXPECT_EQ(Build(0), "0 0 Shop autumn 1: page-7869301-4-thumb.jpg/t");
    // A catalogue that is not there: its load's code with the section stage.
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    // Changes the document's catalogue and leaves the descriptor's, so the failure comes from
    // loading the document's own catalogue.
    dok.dokkatkeyi = 7869999;
    const std::string missing = Build(0);
    // rfind with position 0 tests the beginning of the string: the code must not be 0.
    EXPECT_NE(missing.rfind("0 ", 0), 0u) << missing;
    EXPECT_NE(errors.Detail(std::stoi(missing)).find("message 100047"), std::string::npos) << missing;
}

TEST_F(MobileSectionTest, AStoredSectionGivesItsFirstBackgroundAndThumbnail) {
    // The search for a background stops at bg-1.jpg and the search for a thumbnail at both.jpg,
    // which keeps its background mark as well. bg-2.jpg and thumb-2.jpg come too late in the list.
    Store({{"bg-1.jpg", 2}, {"both.jpg", 3}, {"bg-2.jpg", 2}, {"thumb-2.jpg", 1}}, {{1, 7869300}});
    EXPECT_EQ(Build(2481), "0 2481 Food 3: bg-1.jpg/b both.jpg/t/b");
    // Another section of the catalogue is not that one.
    EXPECT_EQ(Build(2480), "0 2480 Cover 1: page-7869301-4-thumb.jpg/t");
}

TEST_F(MobileSectionTest, WithoutAStoredThumbnailTheFirstEarlierPageNamesIt) {
    // Pages before the document (3 and 1, listed in that order), the document's own page and a
    // later one: the first earlier page in list order names the thumbnail.
    Store({{"bg-1.jpg", 2}}, {{3, 7869290}, {5, 7869301}, {1, 7869280}, {9, 7869310}});
    // Page 3 is listed before page 1 and lies before page 5, so its file version 7869290 is taken.
    // The version number in the name is still the 4 of the current document.
    EXPECT_EQ(Build(2481), "0 2481 Food 3: bg-1.jpg/b page-7869290-4-thumb.jpg/t");
}

TEST_F(MobileSectionTest, AHostDocumentWithoutDatabaseContextGivesAnEmptySection) {
    testsupport::TextApp app(factory);
    VeskMobileSection section;
    // Set to 5 beforehand, so the 0 expected afterwards shows that the section was reset even
    // though nothing was built.
    section.strkeyi = 5;
    EXPECT_EQ(MobileExporter(&app).BuildSection(IxUIDRef(), context, strKeyObj(2481), stored, descriptor, dok, dvf,
                                                ZTWPath(), section),
              0);
    EXPECT_EQ(section.strkeyi, 0);
    EXPECT_EQ(section.assets.GetCount(), 0);
}

} // namespace mobilesectiontest
