// Components made global or local, and carried into the other project variants, with the real
// component manager of the login on the demo database: the rows the commands leave, an Undo that
// brings back the replaced rows with their own layouts, the counterpart write with its raised
// versions, and the error list of single variants.
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kavData.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/BoxCopyRow.h"
#include "modules/compcmds/CmdDuplicateComps.h"
#include "modules/compcmds/CmdGlobalizeComps.h"
#include "modules/compcmds/CmdMakeComp.h"
#include "modules/compcmds/CmdModifyComp.h"
#include "modules/compcmds/CmdMoveComps.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdSpreadGlobalComp.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comp_scope_change_test {

constexpr int32_t kBase = 11100011, kNorth = 11100012, kWest = 11100013;
constexpr int32_t kPears = 11100101;
constexpr int32_t kFigs = 11100102;       // base variant only; components numbered 1 and 2
constexpr int32_t kQuinces = 11100103;    // base variant only; no components
constexpr int32_t kReadFailure = 0x70002; // a back end's error
constexpr int32_t kFile = 11100321;       // the pears' document in the base variant
constexpr int32_t kGroup = 11100201;      // global, with a member assigned to it
constexpr int32_t kMember = 11100202;     // global
constexpr int32_t kText = 11100203;       // local, rows in base and north with layouts of their own

class ScopeApp : public VeskLayoutAppImpl {
public:
    explicit ScopeApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

ZTBinary Bytes(const std::string &text) {
    ZTBinary bytes;
    EXPECT_EQ(bytes.SetData(text.data(), static_cast<uint32_t>(text.size())), 0);
    return bytes;
}

std::string Hex(const ZTBinary &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
        out += digits[bytes.GetData()[i] >> 4];
        out += digits[bytes.GetData()[i] & 15];
    }
    return out;
}

// The blob manager on the blo table itself: what the component manager inserts in its
// transactions and what the components write later are read back from the same rows.
class DatabaseBlobs : public domaindoubles::BlobMgr {
public:
    using Query = std::function<std::string(const std::string &)>;
    using Run = std::function<void(const std::string &)>;
    DatabaseBlobs(ZTUnknown *context, Query text, Run sql) : BlobMgr(context), m_text(text), m_sql(sql) {}

    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override {
        if (Of(key) == failing)
            return kReadFailure;
        const std::string bytes = m_text("SELECT CAST(bloblob AS TEXT) FROM blo" + Where(key));
        if (m_text("SELECT COUNT(*) FROM blo" + Where(key)) == "0")
            return 0xE003C;
        loaded[Of(key)] = Bytes(bytes);
        if (out)
            *out = GetBlobObject(key, edit);
        return 0;
    }
    int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t) override {
        loaded[Of(key)] = bytes;
        m_sql("DELETE FROM blo" + Where(key));
        m_sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(key.bloobjkeyi) +
              ", " + std::to_string(key.blotyps) + ", " + std::to_string(key.blokavkeyi) + ", X'" + Hex(bytes) + "')");
        return 0;
    }

    Key failing{0, 0, 0}; // the blob that cannot be read

private:
    static std::string Where(const bloKeyObj &key) {
        return " WHERE bloobjkeyi = " + std::to_string(key.bloobjkeyi) +
               " AND blotyps = " + std::to_string(key.blotyps) + " AND blokavkeyi = " + std::to_string(key.blokavkeyi);
    }
    Query m_text;
    Run m_sql;
};

class CompScopeChangeTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        if (HasFatalFailure())
            return;
        blobs = new DatabaseBlobs(
            model, [this](const std::string &sql) { return Text(sql); }, [this](const std::string &sql) { Sql(sql); });
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        for (int32_t variant : {kBase, kNorth, kWest})
            CacheElement(kPears, variant);
        CacheElement(kFigs, kBase);
        CacheElement(kQuinces, kBase);
        for (int32_t component : {11100205, 11100206})
            CacheComponent(component, 0);
        for (int32_t component : {kGroup, kMember})
            CacheComponent(component, 0);
        CacheComponent(kText, kBase);
        CacheComponent(kText, kNorth);
        app = std::make_unique<ScopeApp>(factory);
    }

    // "variant:name:layout" of every cached row of the component, in variant order.
    std::string Rows(int32_t component) {
        ClientComponentMgr proxy(factory);
        ZTObjArr keys;
        EXPECT_EQ(proxy.GetComponentVariants(component, keys), 0);
        std::vector<std::pair<int32_t, std::string>> rows;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            LComponent *row = proxy.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 0);
            if (!row)
                continue;
            // The stored layout, as the next session reads it.
            const std::string bytes =
                Text("SELECT CAST(bloblob AS TEXT) FROM blo WHERE blotyps = 2 AND bloobjkeyi = " +
                     std::to_string(component) + " AND blokavkeyi = " + std::to_string(row->GetData().komkavkeyi));
            rows.emplace_back(row->GetData().komkavkeyi, std::to_string(row->GetData().komkavkeyi) + ":" +
                                                             testsupport::Narrow(row->GetData().kombezc) + ":" + bytes);
        }
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (const auto &[variant, text] : rows)
            out += (out.empty() ? "" : " ") + text;
        return out;
    }
    int16_t StoredVersion(int32_t component) {
        komData row;
        EXPECT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(component, 0), row, 1), 0) << log.All();
        return row.komvnrs;
    }

    // The new component numbers of a duplicate, its rows "variant:name:layout", and its copy key.
    int32_t Duplicate(const komKeyObj &source, int32_t allVariants, std::vector<int32_t> &numbers) {
        Document *document = Open(kFile);
        EXPECT_NE(document, nullptr) << log.All();
        CmdDuplicateComps duplicate(app.get());
        duplicate.SetDocument(document);
        duplicate.SetAllVariants(allVariants);
        EXPECT_EQ(duplicate.AddSource(source), 0);
        const int32_t rc = duplicate.Do();
        for (int32_t i = 0; i < duplicate.GetNewComponents().GetCount(); ++i) {
            const int32_t number = static_cast<const komKeyObj *>(duplicate.GetNewComponents().GetAt(i))->komkeyi;
            if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
                numbers.push_back(number);
        }
        return rc;
    }

    DatabaseBlobs *blobs = nullptr;
    std::unique_ptr<ScopeApp> app;
};

const std::string kLocalRows =
    std::to_string(kBase) + ":Pear text:TEXT-BASE " + std::to_string(kNorth) + ":Pear text north:TEXT-NORTH";

// Globalizing keeps the chosen variant's row; its Undo restores both original rows with their own
// names and layouts (not copies of the global row) and no row for the variant that had none;
// Redo makes it global again.
TEST_F(CompScopeChangeTest, UndoOfGlobalizingRestoresTheReplacedRowsWithTheirLayouts) {
    ASSERT_EQ(Rows(kText), kLocalRows);
    CmdGlobalizeComp globalize(app.get());
    globalize.SetComponent(komKeyObj(kText, kNorth));
    ASSERT_EQ(globalize.Do(), 0) << log.All();
    EXPECT_EQ(Rows(kText), "0:Pear text north:TEXT-NORTH");
    EXPECT_EQ(globalize.GetNewKey().komkavkeyi, 0);

    ASSERT_EQ(globalize.Undo(), 0) << log.All();
    EXPECT_EQ(Rows(kText), kLocalRows);

    ASSERT_EQ(globalize.Redo(), 0) << log.All();
    EXPECT_EQ(Rows(kText), "0:Pear text north:TEXT-NORTH");
    ASSERT_EQ(globalize.Undo(), 0) << log.All();
    EXPECT_EQ(Rows(kText), kLocalRows);
}

// In a document whose variant file lists the local row, the variant file stops listing it once
// the component is global.
TEST_F(CompScopeChangeTest, GlobalizingTakesTheReplacedRowOutOfTheVariantFile) {
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    const kavKeyObj base(kBase);
    ASSERT_EQ(document->SetComponentPlaced(komKeyObj(kText, kBase), base, 1, 0, 0, -1), 0) << log.All();
    ASSERT_EQ(document->FindInVariantFiles(komKeyObj(kText, kBase), &base), 1);
    CmdGlobalizeComp globalize(app.get());
    globalize.SetDocument(document);
    globalize.SetComponent(komKeyObj(kText, kBase));
    ASSERT_EQ(globalize.Do(), 0) << log.All();
    EXPECT_EQ(document->FindInVariantFiles(komKeyObj(kText, kBase), &base), 0);
    EXPECT_EQ(Rows(kText), "0:Pear text:TEXT-BASE");
}

// Localizing gives every variant of the element a row; its Undo leaves the one global row with
// its layout again.
TEST_F(CompScopeChangeTest, UndoOfLocalizingLeavesTheGlobalRowAgain) {
    const std::string global = Rows(kGroup);
    ASSERT_EQ(global.rfind("0:", 0), 0u) << global;
    CmdLocalizeComp localize(app.get());
    localize.SetComponent(komKeyObj(kGroup, 0));
    ASSERT_EQ(localize.Do(), 0) << log.All();
    const std::string local = Rows(kGroup);
    EXPECT_NE(local.find(std::to_string(kWest) + ":"), std::string::npos) << local;
    EXPECT_EQ(local.find("0:"), std::string::npos) << local;
    EXPECT_NE(localize.GetNewKey().komkavkeyi, 0);

    ASSERT_EQ(localize.Undo(), 0) << log.All();
    EXPECT_EQ(Rows(kGroup), global);
}

// A component that does not exist is reported and nothing changes.
TEST_F(CompScopeChangeTest, AMissingComponentIsReportedAndNothingChanges) {
    CmdGlobalizeComp globalize(app.get());
    globalize.SetComponent(komKeyObj(kText, kWest));
    EXPECT_EQ(globalize.Do(), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(Rows(kText), kLocalRows);
}

// The counterpart write raises the version of the row; a copy-text box raises those of its
// assigned copy texts too, each once.
TEST_F(CompScopeChangeTest, SavingACounterpartRaisesTheVersions) {
    const int16_t group = StoredVersion(kGroup), member = StoredVersion(kMember);
    komData row;
    ASSERT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(kGroup, 0), row, 1), 0);
    ASSERT_EQ(row.komtyps, 4);
    CmdSpreadGlobalComp spread(factory);
    ASSERT_EQ(spread.SaveCounterpart(row), 0) << log.All();
    EXPECT_EQ(StoredVersion(kGroup), group + 1);
    EXPECT_EQ(StoredVersion(kMember), member + 1);

    // Another kind leaves the copy texts alone.
    ASSERT_EQ(ClientKomMgr(factory).LoadByKey(komKeyObj(kGroup, 0), row, 1), 0);
    row.komtyps = 3;
    ASSERT_EQ(spread.SaveCounterpart(row), 0) << log.All();
    EXPECT_EQ(StoredVersion(kGroup), group + 2);
    EXPECT_EQ(StoredVersion(kMember), member + 1);
}

// Each failing variant is listed with its code; the handler's detail text moves into the list
// under the variant and is gone from the handler; a code without details adds no text.
TEST_F(CompScopeChangeTest, VariantErrorsCollectCodesAndDetails) {
    ASSERT_EQ(SubErrHand::GetInstance(), &log);
    TwoNumbersArr errors;
    LBArray2 details;
    log.SetErrorText("north.indd", 0xE0051);
    ASSERT_EQ(RecordVariantError(kNorth, 0xE0051, errors, details), 0);
    EXPECT_EQ(log.Detail(0xE0051), "");
    ASSERT_EQ(RecordVariantError(kWest, 0xE0047, errors, details), 0);

    ASSERT_EQ(errors.GetCount(), 2);
    EXPECT_EQ(errors.PairAt(0).first, kNorth);
    EXPECT_EQ(errors.PairAt(0).second, 0xE0051);
    EXPECT_EQ(errors.PairAt(1).first, kWest);
    EXPECT_EQ(errors.PairAt(1).second, 0xE0047);
    ASSERT_EQ(details.GetCount(), 1);
    EXPECT_EQ(details.GetKeyAt(0), kNorth);
    EXPECT_EQ(testsupport::Narrow(*details.GetTextAt(0)), "north.indd");
}

// A local source with all variants gives one new number with a row per variant, each with the
// layout of its own variant's source row; the name takes "_1", then "_2"; the new rows are
// copies of the source.
TEST_F(CompScopeChangeTest, DuplicatesPerVariantUnderUniqueNames) {
    // The north row shows an image of its own, which its copy shows too.
    ClientComponentMgr proxy(factory);
    ZTKeyArr northImages;
    ASSERT_EQ(northImages.Add(11100902), 0);
    ASSERT_EQ(proxy.FindComponent(komKeyObj(kText, kNorth), 0)->SetImageKeys(northImages), 0) << log.All();
    std::vector<int32_t> first, second;
    ASSERT_EQ(Duplicate(komKeyObj(kText, kBase), 1, first), 0) << log.All();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Rows(first[0]),
              std::to_string(kBase) + ":Pear text_1:TEXT-BASE " + std::to_string(kNorth) + ":Pear text_1:TEXT-NORTH");
    ZTKeyArr copied;
    ASSERT_EQ(proxy.FindComponent(komKeyObj(first[0], kNorth), 0)->GetImageKeys(copied), 0) << log.All();
    ASSERT_EQ(copied.GetCount(), 1);
    EXPECT_EQ(copied.GetAt(0), 11100902);
    EXPECT_EQ(Text("SELECT DISTINCT komkopi FROM kom WHERE komkeyi = " + std::to_string(first[0])),
              std::to_string(kText));

    ASSERT_EQ(Duplicate(komKeyObj(kText, kBase), 0, second), 0) << log.All();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(Rows(second[0]), std::to_string(kBase) + ":Pear text_2:TEXT-BASE");
    EXPECT_EQ(Rows(kText), kLocalRows);
}

// A global source is duplicated once, as a global row.
TEST_F(CompScopeChangeTest, AGlobalSourceIsDuplicatedAsOneGlobalRow) {
    std::vector<int32_t> numbers;
    ASSERT_EQ(Duplicate(komKeyObj(kMember, 0), 1, numbers), 0) << log.All();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Text("SELECT group_concat(komkavkeyi || ':' || kombezc) FROM kom WHERE komkeyi = " +
                   std::to_string(numbers[0])),
              "0:Pear member_1");
}

// When another variant's layout cannot be copied, the rows already created are erased: no
// duplicate is left with the wrong layout, and none is reported.
TEST_F(CompScopeChangeTest, AFailedLayoutCopyLeavesNoDuplicateRows) {
    blobs->failing = {kText, 2, kNorth};
    std::vector<int32_t> numbers;
    EXPECT_EQ(Duplicate(komKeyObj(kText, kBase), 1, numbers), kReadFailure);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(Count("kom WHERE komkopi = " + std::to_string(kText)), 0);
    EXPECT_EQ(Count("blo WHERE bloobjkeyi IN (SELECT komkeyi FROM kom WHERE komkopi = " + std::to_string(kText) + ")"),
              0);
}

// "variant:element:number:state" of every row of the component, deleted ones included.
std::string Moved(ClientComponentMgr &proxy, int32_t component) {
    std::string out;
    for (int32_t variant : {kBase, kNorth}) {
        const LComponent *row = proxy.FindComponent(komKeyObj(component, variant), 1);
        if (!row)
            continue;
        out += (out.empty() ? "" : " ") + std::to_string(variant) + ":" + std::to_string(row->GetData().komprokeyi) +
               ":" + std::to_string(row->GetData().komnums) + ":" + std::to_string(row->GetState() == 4 ? 4 : 0);
    }
    return out;
}

// Moved to an element that has only the base variant, the north row is marked deleted, not
// erased, and the base row takes the next number there (0 on an element without components);
// Undo restores every row with its element and number, Redo moves again with the same numbers.
TEST_F(CompScopeChangeTest, MovingAndItsUndoKeepEveryRow) {
    ClientComponentMgr proxy(factory);
    const std::string base = std::to_string(kBase) + ":", north = " " + std::to_string(kNorth) + ":";
    const std::string before = base + std::to_string(kPears) + ":3:0" + north + std::to_string(kPears) + ":3:0";
    ASSERT_EQ(Moved(proxy, kText), before);
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    CmdMoveComp move(app.get());
    move.SetDocument(document);
    move.SetElement(proKeyObj(kQuinces, kBase));
    move.SetComponent(komKeyObj(kText, kBase));
    ASSERT_EQ(move.Do(), 0) << log.All();
    const std::string moved = base + std::to_string(kQuinces) + ":0:0" + north + std::to_string(kPears) + ":3:4";
    EXPECT_EQ(Moved(proxy, kText), moved);
    EXPECT_EQ(Text("SELECT komprokeyi || ':' || komnums FROM kom WHERE komkeyi = " + std::to_string(kText) +
                   " AND komkavkeyi = " + std::to_string(kBase)),
              std::to_string(kQuinces) + ":0");
    EXPECT_EQ(move.GetElement().prokeyi, kPears);

    ASSERT_EQ(move.Undo(), 0) << log.All();
    EXPECT_EQ(Moved(proxy, kText), before);
    ASSERT_EQ(move.Redo(), 0) << log.All();
    EXPECT_EQ(Moved(proxy, kText), moved);
    ASSERT_EQ(move.Undo(), 0) << log.All();
    EXPECT_EQ(Moved(proxy, kText), before);

    // On an element numbered up to 2 the next number is 3.
    CmdMoveComp toFigs(app.get());
    toFigs.SetDocument(document);
    toFigs.SetElement(proKeyObj(kFigs, kBase));
    toFigs.SetComponent(komKeyObj(kMember, 0));
    ASSERT_EQ(toFigs.Do(), 0) << log.All();
    EXPECT_EQ(Text("SELECT komprokeyi || ':' || komnums FROM kom WHERE komkeyi = " + std::to_string(kMember)),
              std::to_string(kFigs) + ":3");
}

// The edited row replaces the component's; Undo and Redo swap the two rows. A component placed
// as unlinked text that the document does not hold cannot become placed by an edit.
TEST_F(CompScopeChangeTest, ModifyingSwapsTheRowsAndKeepsAnUnplacedTextUnplaced) {
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    ClientComponentMgr proxy(factory);
    const auto name = [&] {
        return testsupport::Narrow(proxy.FindComponent(komKeyObj(kText, kBase), 0)->GetData().kombezc);
    };
    komData edited = proxy.FindComponent(komKeyObj(kText, kBase), 0)->GetData();
    edited.kombezc = u"Pear text renamed";
    CmdModifyComp modify(app.get());
    modify.SetDocument(document);
    modify.SetComponent(komKeyObj(kText, kBase));
    modify.SetRow(edited);
    ASSERT_EQ(modify.Do(), 0) << log.All();
    EXPECT_EQ(name(), "Pear text renamed");
    EXPECT_EQ(testsupport::Narrow(modify.GetRow().kombezc), "Pear text");
    ASSERT_EQ(modify.Undo(), 0) << log.All();
    EXPECT_EQ(name(), "Pear text");
    ASSERT_EQ(modify.Redo(), 0) << log.All();
    EXPECT_EQ(name(), "Pear text renamed");

    komData placed = proxy.FindComponent(komKeyObj(kMember, 0), 0)->GetData();
    ASSERT_EQ(placed.komplas, 0);
    placed.komplas = 1;
    placed.komdokkeyi = 1000;
    CmdModifyComp unplaced(app.get());
    unplaced.SetDocument(document);
    unplaced.SetComponent(komKeyObj(kMember, 0));
    unplaced.SetRow(placed);
    ASSERT_EQ(unplaced.Do(), 0) << log.All();
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kMember, 0), 0)->GetData().komplas, 0);
    EXPECT_EQ(proxy.FindComponent(komKeyObj(kMember, 0), 0)->GetData().komdokkeyi, 0);
}

// A new copy gets a new number, a free name and the source as its original; made from a global
// row it is one global component whatever all variants says, from a local one with all variants
// one row per variant of the element.
TEST_F(CompScopeChangeTest, MakingANewCopyNamesItAndChoosesItsVariants) {
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    ClientComponentMgr proxy(factory);
    const auto make = [&](const komKeyObj &source) {
        CmdMakeComp command(app.get());
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetSource(source);
        command.SetAllVariants(1);
        command.SetRow(proxy.FindComponent(source, 0)->GetData());
        EXPECT_EQ(command.Do(), 0) << log.All();
        std::string out;
        for (int32_t i = 0; i < command.GetCreated().GetCount(); ++i) {
            const auto &key = *static_cast<const komKeyObj *>(command.GetCreated().GetAt(i));
            EXPECT_NE(key.komkeyi, source.komkeyi);
            out += Text("SELECT komkavkeyi || ':' || kombezc || ':' || komkopi || ':' || komplas FROM kom WHERE "
                        "komkeyi = " +
                        std::to_string(key.komkeyi) + " AND komkavkeyi = " + std::to_string(key.komkavkeyi)) +
                   " ";
        }
        return out;
    };
    EXPECT_EQ(make(komKeyObj(kMember, 0)), "0:Pear member_1:" + std::to_string(kMember) + ":0 ");
    const std::string copy = ":Pear text_1:" + std::to_string(kText) + ":0 ";
    EXPECT_EQ(make(komKeyObj(kText, kBase)),
              std::to_string(kBase) + copy + std::to_string(kNorth) + copy + std::to_string(kWest) + copy);
}

// A copy of the pear text's frames: inside the pears' document it stays with the pears under the
// next free name; a slug whose element the variant file lacks goes to the current element, whose
// names do not clash; a vanished source or no current element is reported.
TEST_F(CompScopeChangeTest, ABoxCopyBecomesARowOfTheListedOrTheCurrentElement) {
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    BoxCopySlug slug;
    slug.komKey = kText;
    slug.proKey = kPears;
    slug.kavKey = kBase;
    slug.type = 1;
    komData row;
    BoxCopyElement chosen;
    ASSERT_EQ(PrepareBoxCopyRow(factory, *document, slug, kFigs, false, row, chosen), 0) << log.All();
    EXPECT_EQ(chosen.element, kPears);
    EXPECT_FALSE(chosen.changed);
    EXPECT_EQ(testsupport::Narrow(row.kombezc), "Pear text_1");
    EXPECT_EQ(row.komkavkeyi, kBase);
    EXPECT_EQ(row.komdokkeyi, document->GetDokKeyValue());

    slug.proKey = kQuinces;
    ASSERT_EQ(PrepareBoxCopyRow(factory, *document, slug, kFigs, true, row, chosen), 0) << log.All();
    EXPECT_EQ(chosen.element, kFigs);
    EXPECT_TRUE(chosen.changed);
    EXPECT_EQ(row.komprokeyi, kFigs);
    EXPECT_EQ(testsupport::Narrow(row.kombezc), "Pear text");
    EXPECT_EQ(row.komlf1i, 1);

    EXPECT_EQ(PrepareBoxCopyRow(factory, *document, slug, 0, false, row, chosen), VESKNGERR_PRO_NOTFOUND);
    slug.komKey = 11100299;
    EXPECT_EQ(PrepareBoxCopyRow(factory, *document, slug, kFigs, false, row, chosen), VESKNGERR_KOM_NOTFOUND);
}

// The copy's row in the north variant takes the source's north layout, image usages and
// articles; its base row (the source's own variant) is left alone, and the west variant, where
// neither has a row, is passed over.
TEST_F(CompScopeChangeTest, ABoxCopysOtherVariantRowsTakeTheSourcesOwn) {
    std::vector<int32_t> copies;
    ASSERT_EQ(Duplicate(komKeyObj(kText, kBase), 1, copies), 0) << log.All();
    ASSERT_EQ(copies.size(), 1u);
    const int32_t copy = copies[0];
    ClientComponentMgr components(factory);
    LComponent *sourceNorth = components.FindComponent(komKeyObj(kText, kNorth), 0);
    LComponent *copyNorth = components.FindComponent(komKeyObj(copy, kNorth), 0);
    LComponent *copyBase = components.FindComponent(komKeyObj(copy, kBase), 0);
    ASSERT_TRUE(sourceNorth && copyNorth && copyBase);
    const std::string stale = "STALE";
    ZTBinary staleLayout;
    ASSERT_EQ(staleLayout.SetData(stale.data(), static_cast<uint32_t>(stale.size())), 0);
    // As read back from the copied frames: a layout and checksum of its own in every variant.
    ASSERT_EQ(copyNorth->WriteLayoutBlob(staleLayout, 4711, 0), 0) << log.All();
    ASSERT_EQ(copyBase->WriteLayoutBlob(staleLayout, 4711, 0), 0) << log.All();
    ZTKeyArr images, articles;
    ASSERT_EQ(images.Add(11100901), 0);
    ASSERT_EQ(articles.Add(7700100), 0);
    ASSERT_EQ(sourceNorth->SetImageKeys(images), 0) << log.All();
    ASSERT_EQ(sourceNorth->SetArticleKeys(articles), 0) << log.All();
    {
        const std::vector<uint8_t> png = testsupport::OneColourPng(40, 12);
        ZTBitMapRef thumbnail;
        thumbnail.Attach(new ZTBitMap);
        ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &thumbnail), 0);
        ASSERT_EQ(sourceNorth->WriteThumbnail(thumbnail), 0) << log.All();
        thumbnail.Release();
        thumbnail.Detach();
    }

    ZTObjArr variants;
    for (int32_t variant : {kBase, kNorth, kWest})
        ASSERT_EQ(variants.Add(kavKeyObj(variant)), 0);
    ASSERT_EQ(CopyBoxCopyVariantRows(factory, kText, copy, kBase, variants), 0) << log.All();
    EXPECT_EQ(Rows(copy), std::to_string(kBase) + ":Pear text_1:STALE " + std::to_string(kNorth) +
                              ":Pear text_1:TEXT-NORTH");
    ZTKeyArr copiedImages, copiedArticles;
    ASSERT_EQ(copyNorth->GetImageKeys(copiedImages), 0);
    ASSERT_EQ(copyNorth->GetArticleKeys(copiedArticles), 0);
    ASSERT_EQ(copiedImages.GetCount(), 1);
    EXPECT_EQ(copiedImages.GetAt(0), 11100901);
    ASSERT_EQ(copiedArticles.GetCount(), 1);
    EXPECT_EQ(copiedArticles.GetAt(0), 7700100);
    // The source's thumbnail went to the copy (and the loaded picture was given back: the leak
    // checker sees it otherwise).
    ZTBitMapRef copied;
    ASSERT_EQ(copyNorth->LoadThumbnail(copied), 0) << log.All();
    int32_t width = 0, height = 0;
    copied.GetSize(width, height);
    copied.Release();
    copied.Detach();
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 12);
}

// The components module as far as a move asks it: the article pairs it is given to rewrite a
// stored layout's placeholders with, one map per call; it rewrites nothing.
class MappingComp : public IxModule, public testsupport::CompModuleDouble {
public:
    MappingComp() : IxModule(1004) {}
    int32_t ReplaceArticleKeysInStories(IxLayObj &, const ZTKeyValueMap *map, int32_t &changed) override {
        changed = 0;
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (int32_t article : {kPearArticle, kQuinceArticle}) {
            int32_t to = 0;
            if (map && map->Lookup(article, to))
                pairs.emplace_back(article, to);
        }
        maps.push_back(pairs);
        return 0;
    }
    static constexpr int32_t kPearArticle = 11100901, kQuinceArticle = 11100902;
    std::vector<std::vector<std::pair<int32_t, int32_t>>> maps;
};

IxModuleManager *g_moveModules = nullptr;

// A text moved to another element gets its stored layout's article placeholders pointed at the
// element's article of the same article number; the move back points them home again. A row
// whose element has no such article is given no pairs.
TEST_F(CompScopeChangeTest, MovingATextMapsItsArticlesOntoTheNewElementsAndBack) {
    for (const auto &[article, element] : {std::pair{MappingComp::kPearArticle, kPears},
                                          std::pair{MappingComp::kQuinceArticle, kQuinces}}) {
        Sql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artanrc) VALUES (" +
            std::to_string(article) + ", " + std::to_string(kBase) + ", 0, 0, 1, 'MV-1')");
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (" + std::to_string(element) + ", " +
            std::to_string(kBase) + ", " + std::to_string(article) + ")");
    }
    IxModuleManager modules;
    g_moveModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.moduleManager = [] { return g_moveModules; };
                                                       return data;
                                                   }};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // Owned by the manager, which deletes what it holds.
    MappingComp &module = *new MappingComp;
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    CmdMoveComp move(app.get());
    move.SetDocument(document);
    move.SetElement(proKeyObj(kQuinces, kBase));
    move.SetComponent(komKeyObj(kText, kBase));
    ASSERT_EQ(move.Do(), 0) << log.All();
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    const Pairs there{{MappingComp::kPearArticle, MappingComp::kQuinceArticle}},
        home{{MappingComp::kQuinceArticle, MappingComp::kPearArticle}};
    // One row moved (the north row's element stays), its layout given the pear-to-quince pair.
    EXPECT_EQ(module.maps, std::vector<Pairs>{there});
    ASSERT_EQ(move.Undo(), 0) << log.All();
    EXPECT_EQ(module.maps, (std::vector<Pairs>{there, home}));
}

// The components module of a move whose stored layout it rewrites: it notes each component it is
// asked to lay out again in the document.
class RewritingComp : public IxModule, public testsupport::CompModuleDouble {
public:
    RewritingComp() : IxModule(1004) {}
    int32_t ReplaceArticleKeysInStories(IxLayObj &, const ZTKeyValueMap *, int32_t &changed) override {
        changed = 1;
        return 0;
    }
    int32_t UpdateComponentInDoc(const IxUIDRef &, Document *, const komKeyObj &component) override {
        updated.push_back(component);
        return 0;
    }
    std::vector<komKeyObj> updated;
};

// A move that points the stored layout at the new element's articles lays the placed component
// out again, when the document's variant file holds it.
TEST_F(CompScopeChangeTest, AMoveThatRewritesTheStoredLayoutLaysThePlacedComponentOutAgain) {
    for (const auto &[article, element] : {std::pair{MappingComp::kPearArticle, kPears},
                                          std::pair{MappingComp::kQuinceArticle, kQuinces}}) {
        Sql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artanrc) VALUES (" +
            std::to_string(article) + ", " + std::to_string(kBase) + ", 0, 0, 1, 'MV-1')");
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (" + std::to_string(element) + ", " +
            std::to_string(kBase) + ", " + std::to_string(article) + ")");
    }
    IxModuleManager modules;
    g_moveModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.moduleManager = [] { return g_moveModules; };
                                                       return data;
                                                   }};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // Owned by the manager, which deletes what it holds.
    RewritingComp &module = *new RewritingComp;
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    const kavKeyObj variant = document->GetVariantKavKey();
    ASSERT_NE(document->FindInVariantFiles(komKeyObj(kText, kBase), &variant), 1);
    {
        // Not in the document: nothing to lay out.
        CmdMoveComp move(app.get());
        move.SetDocument(document);
        move.SetElement(proKeyObj(kQuinces, kBase));
        move.SetComponent(komKeyObj(kText, kBase));
        ASSERT_EQ(move.Do(), 0) << log.All();
        EXPECT_TRUE(module.updated.empty());
        ASSERT_EQ(move.Undo(), 0) << log.All();
    }
    ASSERT_EQ(document->SetComponentPlaced(komKeyObj(kText, kBase), variant, 1, 0, 0, -1), 0) << log.All();
    CmdMoveComp move(app.get());
    move.SetDocument(document);
    move.SetElement(proKeyObj(kQuinces, kBase));
    move.SetComponent(komKeyObj(kText, kBase));
    ASSERT_EQ(move.Do(), 0) << log.All();
    ASSERT_EQ(module.updated.size(), 1u);
    EXPECT_EQ(module.updated[0].komkeyi, kText);
    EXPECT_EQ(module.updated[0].komkavkeyi, kBase);
    // The move back: the host takes the laid-out items back itself.
    ASSERT_EQ(move.Undo(), 0) << log.All();
    EXPECT_EQ(module.updated.size(), 1u);
}

// A component made from a layout with an image takes the image among its usages; with article
// data the layout's placeholders are given the pairs of the row's element's articles and the new
// element's of the same article number, without it they are left alone.
TEST_F(CompScopeChangeTest, AMadeComponentTakesItsImagesAndWithArticleDataTheElementsArticles) {
    for (const auto &[article, element] : {std::pair{MappingComp::kPearArticle, kPears},
                                          std::pair{MappingComp::kQuinceArticle, kQuinces}}) {
        Sql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artanrc) VALUES (" +
            std::to_string(article) + ", " + std::to_string(kBase) + ", 0, 0, 1, 'MV-1')");
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (" + std::to_string(element) + ", " +
            std::to_string(kBase) + ", " + std::to_string(article) + ")");
    }
    IxModuleManager modules;
    g_moveModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.moduleManager = [] { return g_moveModules; };
                                                       return data;
                                                   }};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // Owned by the manager, which deletes what it holds.
    MappingComp &module = *new MappingComp;
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    IxLayObj layout{1};
    ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 40, 30)),
              0);
    IxBldSlug picture(11100901);
    ASSERT_EQ(layout.SetSlugOnAll(picture), 0);
    ClientComponentMgr proxy(factory);
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    for (const int32_t withArticleData : {1, 0}) {
        SCOPED_TRACE(withArticleData);
        CmdMakeComp command(app.get());
        command.SetDocument(document);
        command.SetElement(proKeyObj(kQuinces, kBase));
        command.SetSource(komKeyObj(kText, kBase));
        command.SetRow(proxy.FindComponent(komKeyObj(kText, kBase), 0)->GetData());
        ASSERT_EQ(command.SetLayout(layout), 0);
        command.SetWithArticleData(withArticleData);
        ASSERT_EQ(command.Do(), 0) << log.All();
        ASSERT_EQ(command.GetCreated().GetCount(), 1);
        LComponent *made = proxy.FindComponent(*static_cast<const komKeyObj *>(command.GetCreated().GetAt(0)), 0);
        ASSERT_NE(made, nullptr);
        ZTKeyArr images;
        ASSERT_EQ(made->GetImageKeys(images), 0);
        ASSERT_EQ(images.GetCount(), 1);
        EXPECT_EQ(images.GetAt(0), 11100901);
    }
    const Pairs there{{MappingComp::kPearArticle, MappingComp::kQuinceArticle}};
    EXPECT_EQ(module.maps, std::vector<Pairs>{there}) << "asked once, for the run with article data";
}

// The components module of a duplicate whose source stands in the document: one frame found, and
// the switches the layout is read from it with.
class PlacedSourceComp : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedSourceComp() : IxModule(1004) {}
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &key, DocComponent &out, int32_t) override {
        out.Reset();
        out.ComponentKey = key;
        return out.PageItems.Add(IxUIDRef(1, 0, 7, 0)) == 0 ? 1 : 0;
    }
    int32_t ReadComponentLayout(DataModelFactory *, const komKeyObj &, int16_t, IxUIDRefList &, IxLayObj &,
                                int32_t &firstPage, int32_t writeBriefings, const IxUIDRef &,
                                int32_t sectionColours) override {
        firstPage = 0;
        switches.emplace_back(writeBriefings, sectionColours);
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> switches;
};

// A duplicate of a component placed in the document reads its layout from the frames without the
// written briefings, whatever the source's own switch, and with their section colours.
TEST_F(CompScopeChangeTest, ADuplicateReadFromTheFramesLeavesTheBriefingsOutAndKeepsTheSectionColours) {
    IxModuleManager modules;
    g_moveModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] {
                                                       IxSessionData data;
                                                       data.moduleManager = [] { return g_moveModules; };
                                                       return data;
                                                   }};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // Owned by the manager, which deletes what it holds.
    PlacedSourceComp &module = *new PlacedSourceComp;
    LComponent *source = ClientComponentMgr(factory).FindComponent(komKeyObj(kText, kBase), 0);
    ASSERT_NE(source, nullptr);
    komData briefed = source->GetData();
    briefed.kombfls = 1;
    ASSERT_EQ(source->SetData(briefed, 0), 0) << log.All();
    Document *document = Open(kFile);
    ASSERT_NE(document, nullptr) << log.All();
    ASSERT_EQ(document->SetComponentPlaced(komKeyObj(kText, kBase), document->GetVariantKavKey(), 1, 0, 0, -1), 0)
        << log.All();
    std::vector<int32_t> numbers;
    CmdDuplicateComps duplicate(app.get());
    duplicate.SetDocument(document);
    ASSERT_EQ(duplicate.AddSource(komKeyObj(kText, kBase)), 0);
    ASSERT_EQ(duplicate.Do(), 0) << log.All();
    EXPECT_EQ(module.switches, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
}

} // namespace comp_scope_change_test
