// Which copy text a mark names, read through the real component and element managers of the
// demo database's pear catalogue, with copy texts of the pear element added for the test: one
// shown, one turned briefing component, one hidden, one not a print component, and a copy made
// for the element of a copy text since deleted.
#include "datamodel/komData.h"
#include "managers/objects/Document.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/compcmds/CopyTextRefresh.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace copy_text_source_test {

constexpr int32_t kBase = 11100011, kNorth = 11100012, kPears = 11100101, kFile = 11100321;
constexpr int32_t kShown = 11100250, kBriefing = 11100251, kHidden = 11100252, kNoPrint = 11100253;
constexpr int32_t kCopy = 11100254, kGoneSource = 11100260;

class CopyTextSourceTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        // key, kopi, pfls, bfls, spes
        const int32_t rows[][5] = {{kShown, 0, 0, 0, 0},
                                   {kBriefing, 0, 0, 1, 0},
                                   {kHidden, 0, 0, 0, 1},
                                   {kNoPrint, 0, 1, 0, 0},
                                   {kCopy, kGoneSource, 0, 0, 0}};
        for (const auto &r : rows) {
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komnums, komrakkeyi, komplas, komkopi, kompfls, kombfls, komspes) VALUES (" +
                std::to_string(r[0]) + ", " + std::to_string(kBase) + ", " + std::to_string(kPears) +
                ", 0, 'Copy text " + std::to_string(r[0]) + "', 2, 1, 0, 9, 0, 0, " + std::to_string(r[1]) + ", " +
                std::to_string(r[2]) + ", " + std::to_string(r[3]) + ", " + std::to_string(r[4]) + ")");
        }
        CacheElement(kPears, kBase);
        for (const auto &r : rows)
            CacheComponent(r[0], kBase);
        document = Open(kFile);
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override {
        if (document)
            document->Release();
        ComponentSession::TearDown();
    }
    Document *document = nullptr;
};

TEST_F(CopyTextSourceTest, ACopyTextIsValidOnlyAsAShownPrintComponentAndACopyStandsInForItsLostSource) {
    ManagerCopyTextSource source(factory, *document);
    struct Case {
        const char *name;
        int32_t mark, markVariant;
        int32_t found, asCopy, valid, key;
    };
    const Case cases[] = {
        {"shown", kShown, kBase, 1, 0, 1, kShown},
        // A mark of another variant's row finds the row of the document's variant.
        {"other variant's mark", kShown, kNorth, 1, 0, 1, kShown},
        {"briefing", kBriefing, kBase, 1, 0, 0, kBriefing},
        {"hidden", kHidden, kBase, 1, 0, 0, kHidden},
        {"no print component", kNoPrint, kBase, 1, 0, 0, kNoPrint},
        {"copy of a deleted source", kGoneSource, kBase, 1, 1, 1, kCopy},
        {"lost", 11100299, kBase, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CopyTextFound found = source.Find(komKeyObj(c.mark, c.markVariant), kBase);
        EXPECT_EQ(found.found, c.found);
        EXPECT_EQ(found.asCopy, c.asCopy);
        EXPECT_EQ(found.valid, c.valid);
        EXPECT_EQ(found.key.komkeyi, c.key);
        if (c.found) {
            EXPECT_EQ(found.key.komkavkeyi, kBase);
            EXPECT_EQ(found.version, 2);
            EXPECT_EQ(found.element, kPears);
        }
    }
}

} // namespace copy_text_source_test

namespace copy_text_source_test {

// The components module with nothing placed: no box shows any copy text.
class NothingPlaced : public IxModule, public testsupport::CompModuleDouble {
public:
    NothingPlaced() : IxModule(1004) {}
    int32_t CollectDocComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        ++scans;
        (void)table;
        return 0;
    }
    int32_t scans = 0;
};

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// A copy text the document records as placed that no box shows any more is recorded as not
// placed; a text component with a frame of its own is no copy text and stays.
TEST_F(CopyTextSourceTest, ACopyTextNoBoxShowsIsRecordedAsNotPlaced) {
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    NothingPlaced module;
    constexpr int32_t kFramedText = 11100203;
    CacheComponent(kFramedText, kBase);
    for (const int32_t key : {kShown, kFramedText})
        ASSERT_EQ(document->SetComponentPlaced(komKeyObj(key, kBase), kavKeyObj(kBase), 1, 0, 0, -1), 0);
    ASSERT_EQ(document->FindInVariantFiles(komKeyObj(kShown, kBase), nullptr), 1);
    modtest::FactoryApp app(factory);
    CmdUpdateCopytexts update(&app);
    update.SetDocument(document);
    EXPECT_EQ(update.UpdateCopytexts(IxUIDRef(1, 1)), 0);
    EXPECT_EQ(module.scans, 1);
    EXPECT_EQ(document->FindInVariantFiles(komKeyObj(kShown, kBase), nullptr), 0);
    EXPECT_EQ(document->FindInVariantFiles(komKeyObj(kFramedText, kBase), nullptr), 1);
}

// The copy texts looked for are those of the variant file's elements in the file's own variant:
// with the document working in the north variant, whose pears the session does not hold, the
// base copy text no box shows is still recorded as not placed.
TEST_F(CopyTextSourceTest, TheVariantFilesCopyTextsAreThoseOfItsOwnVariantWhateverTheWorkingVariant) {
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    NothingPlaced module;
    for (const int32_t working : {kBase, kNorth}) {
        SCOPED_TRACE(working);
        document->SetKavKey(kavKeyObj(working));
        ASSERT_EQ(document->GetVariantKavKeyValue(), kBase);
        ASSERT_EQ(document->SetComponentPlaced(komKeyObj(kShown, kBase), kavKeyObj(kBase), 1, 0, 0, -1), 0);
        ASSERT_EQ(document->FindInVariantFiles(komKeyObj(kShown, kBase), nullptr), 1);
        modtest::FactoryApp app(factory);
        CmdUpdateCopytexts update(&app);
        update.SetDocument(document);
        EXPECT_EQ(update.UpdateCopytexts(IxUIDRef(1, 1)), 0);
        EXPECT_EQ(document->FindInVariantFiles(komKeyObj(kShown, kBase), nullptr), 0);
    }
    document->SetKavKey(kavKeyObj(kBase));
}

} // namespace copy_text_source_test
