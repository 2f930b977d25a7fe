// Element work carried out by the stand-in server's element services on the demo database: the
// requests as the server receives them (the session id first, the declared parameters in order),
// what the answers put into the caller's lists, what the server wrote, and the failures that leave
// the lists as they must be.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/CopyElementProcedure.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/impl/IWebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/ElementMgrSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace element_web_services_test {

// The demo rows of the element services.
constexpr int32_t kBase = 13700011, kNorth = 13700012, kSouth = 13700013, kEast = 13700014;
constexpr int32_t kDocument = 13700100;
// These keys also appear as literals in the SQL and the expected request lines below, so a changed
// value has to be changed there as well.
constexpr int32_t kLamp = 13700201, kChair = 13700202, kTable = 13700203, kRug = 13700204, kSofa = 13700205;
// The desk and its split partner: merging takes 13700207 back into 13700206 in south, and
// reference alignment moves a component in south from 13700206 to 13700207.
constexpr int32_t kDesk = 13700206, kDeskSouth = 13700207;

using Lines = std::vector<std::string>;

// One line per row: its table, key and the columns the tests look at.
Lines Describe(const ZTObjArr &rows) {
    Lines out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // The casts are tried in turn and the first match names the row. A null entry or a row of
        // another type ends as "other", so an unexpected row shows up in the comparison instead of
        // dropping out of it.
        const ZTObject *row = rows.GetAt(i);
        if (const auto *pro = dynamic_cast<const proData *>(row))
            out.push_back("pro " + std::to_string(pro->prokeyi) + "/" + std::to_string(pro->prokavkeyi) + " " +
                          demosession::S(pro->probezc));
        else if (const auto *aez = dynamic_cast<const aezData *>(row))
            out.push_back("aez " + std::to_string(aez->aezprokeyi) + "/" + std::to_string(aez->aezkavkeyi) + " art " +
                          std::to_string(aez->aezartkeyi));
        else if (const auto *kom = dynamic_cast<const komData *>(row))
            out.push_back("kom " + std::to_string(kom->komkeyi) + "/" + std::to_string(kom->komkavkeyi) + " pro " +
                          std::to_string(kom->komprokeyi));
        else if (const auto *key = dynamic_cast<const proKeyObj *>(row))
            out.push_back("prokey " + std::to_string(key->prokeyi) + "/" + std::to_string(key->prokavkeyi));
        else if (const auto *variant = dynamic_cast<const kavKeyObj *>(row))
            out.push_back("kavkey " + std::to_string(variant->kavkeyi));
        else
            out.push_back("other");
    }
    return out;
}

ZTObjArr VariantKeys(std::initializer_list<int32_t> keys) {
    // EXPECT_EQ is used here and in Keys because gtest's ASSERT macros return without a value and
    // so do not compile in a function that returns a list.
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(kavKeyObj(key)), 0);
    return out;
}

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

// A list holding a row the operation must replace or clear.
void MakeStale(ZTObjArr &rows) {
    // Describe shows this row as "prokey 1/1", which is what tests expect where a refused call
    // must keep the caller's list. A failed assertion here leaves only this helper, not the
    // calling test.
    ASSERT_EQ(rows.Add(proKeyObj(1, 1)), 0);
}

// The element calls among the server's calls, without the session id's value.
Lines ElementCalls(const std::vector<std::string> &calls) {
    // Works on copies of the calls, since each one is shortened in place before it is compared.
    Lines out;
    for (std::string call : calls) {
        // Position 0 makes rfind a plain prefix test. Session calls are left out so that the
        // expected lists do not depend on whether a login happened on the way.
        if (call.rfind("ConnectionService.", 0) == 0)
            continue;
        // The five characters of "(sid=" stay and the value behind them goes, up to the next comma
        // or closing bracket: "(sid=abc,proKey=1)" becomes "(sid=,proKey=1)". With the marker at
        // 10 and the comma at 18, three characters are erased from 15.
        const size_t sid = call.find("(sid=");
        if (sid != std::string::npos)
            call.erase(sid + 5, call.find_first_of(",)", sid) - sid - 5);
        // Everything from the attachment note to the end of the line is dropped, so attachments
        // are not compared here.
        const size_t attachment = call.find("[attachment");
        if (attachment != std::string::npos)
            call.erase(attachment);
        out.push_back(call);
    }
    return out;
}

class ElementWebServices : public elementmgrsession::ElementMgrSession {
protected:
    void SetUp() override {
        ElementMgrSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the set-up would go on with a session that was not built.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        // The element, document and switch-out services get the same test namespace. TearDown
        // walks the same array, so a service added there is both set and cleared.
        for (const char *name : kServices)
            psys::SetSettingOverride(std::string("WS_NAMESPACE_") + name, kNs);
        // Discards the calls recorded during set-up, so that Calls() in a test starts with the
        // test's own requests.
        server.TakeSoapCalls();
    }

    void TearDown() override {
        // The overrides live outside the fixture object and would otherwise reach into tests that
        // run later.
        for (const char *name : kServices)
            psys::ClearSettingOverride(std::string("WS_NAMESPACE_") + name);
        documentservices::ClearSettings();
        ElementMgrSession::TearDown();
        // The server is stopped last and is still running while the base class takes the session
        // down.
        server.Stop();
    }

    Lines Calls() { return ElementCalls(server.TakeSoapCalls()); }
    // The query result comes back as text, so counts are compared with strings such as "14" and
    // key lists with comma-separated strings.
    std::string Count(const std::string &sql) { return Text(sql); }

    static constexpr const char *kNs = "http://elements.vesk.test/xsd";
    static constexpr const char *kServices[] = {"ElementServiceNG", "DocumentBinaryService", "SwitchOutService"};
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(ElementWebServices, SplitSuggestionsGroupEachElementWithTheVariantsWhereItDiffers) {
    // The server answers Lamp {south}, Chair {}, Table {north, south}, Desk {}: Rug lies off the
    // document's pages and Sofa is not in the base variant.
    const dokKeyObj document(kDocument, kBase);
    ZTKeyArr elements;
    // A leftover key that is in no answer: the exact comparison below fails if the call appends to
    // the list instead of replacing it.
    ASSERT_EQ(elements.Add(99), 0);
    ASSERT_EQ(impl->SuggestSplitElements(document, elements), 0);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < elements.GetCount(); ++i)
        keys.push_back(elements.GetAt(i));
    EXPECT_EQ(keys, (std::vector<int32_t>{kLamp, kTable}));

    struct Case {
        int32_t element;
        Lines variants;
    };
    // Chair is in the answer with an empty group and Rug is not in the answer at all. Both give 0
    // and an empty list, so a caller cannot tell the two apart.
    const Case cases[] = {
        {kLamp, {"kavkey 13700013"}},
        {kTable, {"kavkey 13700012", "kavkey 13700013"}},
        {kChair, {}},
        {kRug, {}},
    };
    for (const Case &c : cases) {
        // A new list with a stale row for each case, so that the empty results of Chair and Rug
        // prove that the list was cleared.
        ZTObjArr variants;
        MakeStale(variants);
        ASSERT_EQ(impl->SuggestSplitVariants(document, proKeyObj(c.element, kBase), variants), 0) << c.element;
        EXPECT_EQ(Describe(variants), c.variants) << c.element;
    }
    // Every request runs in the session like the element service's other calls.
    const Lines calls = Calls();
    // One request from SuggestSplitElements and one from each of the four cases: no answer is kept
    // between calls. The element is not part of the request, so SuggestSplitVariants picks its
    // group out of the answer for the whole document.
    ASSERT_EQ(calls.size(), 5u);
    for (const std::string &call : calls)
        EXPECT_EQ(call, "ElementServiceNG.suggestSplitVariants(sid=,documentKey=13700100,variantKey=13700011)");
}

TEST_F(ElementWebServices, MissingKeysOrVariantsSendNothingAndLeaveEmptyLists) {
    struct Case {
        const char *name;
        // Takes the three lists of split and merge. The operations with a single result list fill
        // the first and leave the other two alone.
        std::function<int32_t(ZTObjArr &, ZTObjArr &, ZTObjArr &)> run;
    };
    // A lambda cannot capture a member by name, so the manager pointer is copied into a local
    // variable first.
    ElementMgrImpl *mgr = impl;
    // Each case leaves out one input, by a zero key or an empty list, and keeps the others valid,
    // so every check is reached on its own.
    const Case cases[] = {
        {"split without variants",
         [mgr](ZTObjArr &a, ZTObjArr &b, ZTObjArr &c) {
             return mgr->SplitElement(proKeyObj(kLamp, kBase), ZTObjArr(), a, b, c);
         }},
        {"merge without element",
         [mgr](ZTObjArr &a, ZTObjArr &b, ZTObjArr &c) {
             return mgr->MergeElements(proKeyObj(0, kBase), VariantKeys({kSouth}), a, b, c);
         }},
        {"switch-outs without base variant",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->GetSwitchout(dokKeyObj(kDocument, kNorth), kavKeyObj(0), a);
         }},
        {"switch-outs without document variant",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->GetSwitchout(dokKeyObj(kDocument, 0), kavKeyObj(kBase), a);
         }},
        {"suggestions without document",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->SuggestSplitVariants(dokKeyObj(0, kBase), proKeyObj(kLamp, kBase), a);
         }},
        {"suggestions without element",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->SuggestSplitVariants(dokKeyObj(kDocument, kBase), proKeyObj(0, kBase), a);
         }},
        {"copy without targets",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->CopyElementRemote(kLamp, kBase, ZTKeyArr(), nullptr, 0, 0, 0, 0, a, ZTKeyArr());
         }},
        {"copy without element",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->CopyElementRemote(0, kBase, Keys({kEast}), nullptr, 0, 0, 0, 0, a, ZTKeyArr());
         }},
        {"copy without element variant",
         [mgr](ZTObjArr &a, ZTObjArr &, ZTObjArr &) {
             return mgr->CopyElementRemote(kLamp, 0, Keys({kEast}), nullptr, 0, 0, 0, 0, a, ZTKeyArr());
         }},
    };
    for (const Case &c : cases) {
        ZTObjArr first, second, third;
        MakeStale(first);
        MakeStale(second);
        MakeStale(third);
        // Missing input counts as nothing to do, not as a failure: the result is 0 and the
        // caller's stale row is gone.
        EXPECT_EQ(c.run(first, second, third), 0) << c.name;
        EXPECT_EQ(first.GetCount(), 0) << c.name;
        // The second and third list are checked by the wording of the case name. A new split or
        // merge case has to start with that word, or its other two lists go unchecked.
        if (std::string(c.name).rfind("split", 0) == 0 || std::string(c.name).rfind("merge", 0) == 0) {
            EXPECT_EQ(second.GetCount(), 0) << c.name;
            EXPECT_EQ(third.GetCount(), 0) << c.name;
        }
    }
    ZTKeyArr elements;
    ASSERT_EQ(elements.Add(kLamp), 0);
    EXPECT_EQ(impl->SuggestSplitElements(dokKeyObj(0, kBase), elements), 0);
    EXPECT_EQ(elements.GetCount(), 0);
    // The empty call list shows that the calls returned before a request was sent, and the row
    // count that the stored elements are as before.
    EXPECT_EQ(Calls(), Lines{});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi BETWEEN 13700000 AND 13799999"), "14");
}

TEST_F(ElementWebServices, CopyWritesTheServersRowsAndSendsEveryParameterInOrder) {
    // South's lamp copied under a new key into east with its article assignments, user field 1
    // emptied in the copy.
    const int32_t flags[CopyElementProcedure::kFlagCount] = {1, 0, 1, 0, 1, 0, 0, 0, 0, 1};
    ZTObjArr rows;
    MakeStale(rows);
    // The arguments after the flags appear in the request in this order: 3 as copyMode, 1 as
    // resetWP=true, 0 as move=false, then the target document. The last argument, key list {1},
    // travels as elementClearFields=1.
    ASSERT_EQ(impl->CopyElementRemote(kLamp, kSouth, Keys({kEast}), flags, 3, 1, 0, kDocument, rows, Keys({1})), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const auto *copy = dynamic_cast<const proData *>(rows.GetAt(0));
    ASSERT_NE(copy, nullptr);
    // The server chooses the new element key, so the test reads it from the returned row and
    // builds the following query with it.
    const std::string key = std::to_string(copy->prokeyi);
    EXPECT_NE(copy->prokeyi, kLamp);
    EXPECT_EQ(copy->prokavkeyi, kEast);
    EXPECT_EQ(demosession::S(copy->probezc), "Lamp red");
    EXPECT_EQ(demosession::S(copy->provf1c), "");
    // User field 2 keeps its text, which shows that the clearing is limited to the listed field 1.
    EXPECT_EQ(demosession::S(copy->provf2c), "tall");
    EXPECT_DOUBLE_EQ(copy->prosatf, 2.5);
    // The inner query sorts the rows first, so that the joined list has a fixed order to compare
    // with.
    EXPECT_EQ(Count("SELECT group_concat(aezartkeyi) FROM (SELECT aezartkeyi FROM aez WHERE aezprokeyi = " + key +
                    " AND aezkavkeyi = 13700014 ORDER BY aezartkeyi)"),
              "13700401,13700402");
    // The copy was sent with move=false, so the source row in south has to be there still.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 13700201 AND prokavkeyi = 13700013"), "1");
    EXPECT_EQ(Calls(), (Lines{"ElementServiceNG.copy(sid=,prokeyi=13700201,proKavkey=13700013,targetKavkeys=13700014,"
                              "allocateNewElementKeys=true,copyComponents=false,copyArticleAssignments=true,"
                              "copyMissingArticles=false,copyPrices=true,completeGroups=false,addGroups=false,"
                              "magicGroupStructure=false,deleteSolvanePriceGraphics=false,unplaceComponents=true,"
                              "copyMode=3,resetWP=true,move=false,targetdokkeyi=13700100,elementClearFields=1)"}));
}

// The copy options reach what the server writes: components and prices go along only when asked,
// new element keys give the components new keys too, and unplaced copies stand on no page.
TEST_F(ElementWebServices, CopyTakesComponentsAndPricesAlongAsAsked) {
    // The component is placed and the table gets a price row in south, so that the unplace and
    // price options have something to act on.
    Sql("UPDATE kom SET komplas = 1 WHERE komkeyi = 13700303");
    Sql("INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (13700203, 13700013, 13700401, 2)");
    // Positions in the flag array, which follow the order of the options in the copy request: 1 is
    // copyComponents, 4 is copyPrices and 9 is unplaceComponents.
    enum { kNewKeys = 0, kComponents = 1, kPrices = 4, kUnplace = 9 };
    struct Case {
        const char *name;
        std::vector<int> set;
        int32_t target;
        const char *components; // key offset from the source, komplas and komdokkeyi of the copies
        const char *prices;
    };
    // "0/1/13700100" reads as the same component key, placed, on document 13700100. With kUnplace
    // the last two parts become 0. The first case expects an empty text because no component row
    // is written.
    const Case cases[] = {
        {"nothing along", {}, kEast, "", "0"},
        {"components placed", {kComponents}, kEast, "0/1/13700100", "0"},
        {"components unplaced with prices", {kComponents, kUnplace, kPrices}, kEast, "0/0/0", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with all options off in every round, then switches on those the case lists.
        int32_t flags[CopyElementProcedure::kFlagCount] = {};
        for (int f : c.set)
            flags[f] = 1;
        ZTObjArr rows;
        ASSERT_EQ(impl->CopyElementRemote(kTable, kSouth, Keys({c.target}), flags, 0, 0, 0, 0, rows, ZTKeyArr()), 0)
            << log.All();
        const std::string target = std::to_string(c.target);
        // group_concat gives NULL when no row matches. IFNULL turns that into the empty text the
        // first case expects.
        EXPECT_EQ(Count("SELECT IFNULL(group_concat((komkeyi - 13700303) || '/' || komplas || '/' || komdokkeyi), '') "
                        "FROM kom WHERE komprokeyi = 13700203 AND komkavkeyi = " +
                        target),
                  c.components);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM pez WHERE pezprokeyi = 13700203 AND pezkavkeyi = " + target), c.prices);
        // The answer holds the copied component after the element.
        Lines expected = {"pro 13700203/" + target + " Table pine"};
        if (*c.components)
            expected.push_back("kom 13700303/" + target + " pro 13700203");
        EXPECT_EQ(Describe(rows), expected);
        // The cases share one target variant, and the server refuses a copy into a variant that
        // already holds the element. The copied rows therefore have to go before the next round.
        Sql("DELETE FROM pro WHERE prokeyi = 13700203 AND prokavkeyi = " + target);
        Sql("DELETE FROM kom WHERE komprokeyi = 13700203 AND komkavkeyi = " + target);
        Sql("DELETE FROM pez WHERE pezprokeyi = 13700203 AND pezkavkeyi = " + target);
    }

    // New element keys: the component follows under a key of its own; a move takes the source's
    // element, component and prices away.
    const int32_t flags[CopyElementProcedure::kFlagCount] = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0};
    ZTObjArr rows;
    // The 1 in third place after the flags asks for a move: 0 is the copy mode, the next 0
    // resetWP, and the 0 after the move the target document.
    ASSERT_EQ(impl->CopyElementRemote(kTable, kSouth, Keys({kEast}), flags, 0, 0, 1, 0, rows, ZTKeyArr()), 0)
        << log.All();
    const Lines described = Describe(rows);
    ASSERT_EQ(described.size(), 2u);
    const auto *copy = dynamic_cast<const proData *>(rows.GetAt(0));
    const auto *component = dynamic_cast<const komData *>(rows.GetAt(1));
    ASSERT_TRUE(copy && component);
    EXPECT_NE(copy->prokeyi, kTable);
    // The component has to point to the new element key, not to the table it was copied from. Its
    // own new key is checked to lie above the source's 13700303.
    EXPECT_EQ(component->komprokeyi, copy->prokeyi);
    EXPECT_GT(component->komkeyi, 13700303);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kom WHERE komkeyi = " + std::to_string(component->komkeyi)), "1");
    // The source rows of the element, its component and its price are gone from south, and the one
    // price row now stands under the new element key.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 13700203 AND prokavkeyi = 13700013"), "0");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kom WHERE komprokeyi = 13700203 AND komkavkeyi = 13700013"), "0");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pez WHERE pezprokeyi = 13700203 AND pezkavkeyi = 13700013"), "0");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pez WHERE pezprokeyi = " + std::to_string(copy->prokeyi)), "1");
}

TEST_F(ElementWebServices, MoveTakesTheSourceRowAwayAndRefusedCopiesKeepTheCallersRows) {
    ZTObjArr rows;
    // Null flags leave the options off, so the chair keeps its key 13700202 in both targets. The
    // answer holds one row for each target, in the order the targets were given.
    ASSERT_EQ(impl->CopyElementRemote(kChair, kNorth, Keys({kSouth, kEast}), nullptr, 0, 0, 1, 0, rows, ZTKeyArr()), 0);
    EXPECT_EQ(Describe(rows), (Lines{"pro 13700202/13700013 Chair", "pro 13700202/13700014 Chair"}));
    // The chair stood in base and north. North was the source of the move, so base stays and south
    // and east are added.
    EXPECT_EQ(Count("SELECT group_concat(prokavkeyi) FROM (SELECT prokavkeyi FROM pro WHERE prokeyi = 13700202 "
                    "ORDER BY prokavkeyi)"),
              "13700011,13700013,13700014");

    // The lamp stands in north already, and user field 11 does not exist: the server refuses,
    // writes nothing, and the caller's rows stay.
    struct Case {
        const char *name;
        ZTKeyArr targets;
        ZTKeyArr clear;
    };
    // In the first case east is free and only north is taken. The request must fail as a whole and
    // not copy into east.
    Case cases[] = {{"target holds the element", Keys({kEast, kNorth}), ZTKeyArr()},
                    {"no such user field", Keys({kEast}), Keys({11})}};
    for (const Case &c : cases) {
        ZTObjArr kept;
        MakeStale(kept);
        // A refused copy leaves the list untouched, unlike a copy with missing input, which
        // returns 0 and clears it.
        EXPECT_EQ(impl->CopyElementRemote(kLamp, kBase, c.targets, nullptr, 0, 0, 0, 0, kept, c.clear), SoapErr::FAULT)
            << c.name;
        EXPECT_EQ(Describe(kept), Lines{"prokey 1/1"}) << c.name;
    }
    // The lamp still stands in base, north and south, so neither refused request left a row in
    // east.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 13700201"), "3");
}

TEST_F(ElementWebServices, SplitGivesTheVariantsRowsAnElementOfTheirOwn) {
    // Variant rows of either kind: their first key column names the variant.
    kavData south;
    south.kavkeyi = kSouth;
    ZTObjArr variants;
    ASSERT_EQ(variants.Add(south), 0);
    ZTObjArr created, changed, deleted;
    MakeStale(created);
    ASSERT_EQ(impl->SplitElement(proKeyObj(kLamp, kBase), variants, created, changed, deleted), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const auto *split = dynamic_cast<const proData *>(created.GetAt(0));
    ASSERT_NE(split, nullptr);
    const std::string key = std::to_string(split->prokeyi);
    EXPECT_EQ(Describe(created), Lines{"pro " + key + "/13700013 Lamp red"});
    // The new row remembers the element it was split from.
    EXPECT_EQ(split->prospli, kLamp);
    // The article assignments go along to the new element key and are reported as changed. The
    // lamp's old row in south is reported as a deleted key.
    EXPECT_EQ(Describe(changed),
              (Lines{"aez " + key + "/13700013 art 13700401", "aez " + key + "/13700013 art 13700402"}));
    EXPECT_EQ(Describe(deleted), Lines{"prokey 13700201/13700013"});
    EXPECT_EQ(Count("SELECT group_concat(prokavkeyi) FROM (SELECT prokavkeyi FROM pro WHERE prokeyi = 13700201 "
                    "ORDER BY prokavkeyi)"),
              "13700011,13700012");
    EXPECT_EQ(Calls(), Lines{"ElementServiceNG.splitElement(sid=,proKey=13700201,kavKeys=13700013)"});

    // The table's component in south goes with its row; the desk picture stays where it was.
    ASSERT_EQ(impl->SplitElement(proKeyObj(kTable, kBase), VariantKeys({kSouth}), created, changed, deleted), 0);
    ASSERT_EQ(created.GetCount(), 1);
    // A cast to a reference throws std::bad_cast for a row of another type, which gtest reports as
    // a failure of this test.
    const std::string table = std::to_string(dynamic_cast<const proData &>(*created.GetAt(0)).prokeyi);
    EXPECT_EQ(Describe(changed), Lines{"kom 13700303/13700013 pro " + table});
    EXPECT_EQ(Count("SELECT komprokeyi FROM kom WHERE komkeyi = 13700301"), "13700206");
}

TEST_F(ElementWebServices, MergeTakesTheSplitPartnerBackAndSendsTheElementsVariant) {
    ZTObjArr created, changed, deleted;
    ASSERT_EQ(impl->MergeElements(proKeyObj(kDesk, kBase), VariantKeys({kSouth}), created, changed, deleted), 0);
    // Merging mirrors the split: the row in south appears under the desk's key, its article
    // assignment changes to that key, and the partner's key is reported as deleted.
    EXPECT_EQ(Describe(created), Lines{"pro 13700206/13700013 Desk south"});
    EXPECT_EQ(Describe(changed), Lines{"aez 13700206/13700013 art 13700403"});
    EXPECT_EQ(Describe(deleted), Lines{"prokey 13700207/13700013"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 13700207"), "0");
    // Unlike the split request, this one also carries the variant of the element key itself, here
    // base, ahead of the list of variants to merge.
    EXPECT_EQ(Calls(), Lines{"ElementServiceNG.mergeElement(sid=,proKey=13700206,kavKey=13700011,kavKeys=13700013)"});
}

TEST_F(ElementWebServices, FailedSplitsAndMergesLeaveThreeEmptyLists) {
    struct Case {
        const char *name;
        bool split;
        int32_t element;
        int32_t variant;
        const char *control; // scripted before the call, or null
    };
    const Case cases[] = {
        {"merge without a split partner", false, kChair, kSouth, nullptr},
        {"split of every variant", true, kSofa, kNorth, nullptr},
        {"split of a variant without the element", true, kRug, kSouth, nullptr},
        {"answer cut short", true, kLamp, kSouth, "soap cut-attachment"},
    };
    for (const Case &c : cases) {
        // Scripted just before the call it is meant for, so that no other request takes it up.
        if (c.control) {
            ASSERT_EQ(server.Control(c.control), "ok\n");
        }
        ZTObjArr created, changed, deleted;
        MakeStale(created);
        MakeStale(changed);
        MakeStale(deleted);
        const proKeyObj element(c.element, kBase);
        const ZTObjArr variants = VariantKeys({c.variant});
        const int32_t rc = c.split ? impl->SplitElement(element, variants, created, changed, deleted)
                                   : impl->MergeElements(element, variants, created, changed, deleted);
        // The cases fail in different ways, so only a result other than 0 is required. All three
        // lists must then be empty, where a failed copy keeps the caller's rows.
        EXPECT_NE(rc, 0) << c.name;
        EXPECT_EQ(created.GetCount() + changed.GetCount() + deleted.GetCount(), 0) << c.name;
    }
    // The refused requests wrote nothing; the cut answer came after the server's commit, so that
    // split itself happened.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi IN (13700202, 13700205, 13700204)"), "5");
    // The lamp started with three rows. The split behind the cut answer took the one in south
    // away, which leaves base and north.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 13700201"), "2");
}

TEST_F(ElementWebServices, ReferenceAlignmentPointsComponentsToTheSplitPartner) {
    ZTObjArr rows;
    MakeStale(rows);
    ASSERT_EQ(impl->SyncElementReferences(dokKeyObj(kDocument, kSouth), rows), 0);
    // In south the component pointed to the desk 13700206, whose split partner 13700207 stands
    // there. Only this row comes back, and the query below shows the other two components with
    // their elements unchanged.
    EXPECT_EQ(Describe(rows), Lines{"kom 13700301/13700013 pro 13700207"});
    EXPECT_EQ(Count("SELECT group_concat(komprokeyi) FROM (SELECT komprokeyi FROM kom WHERE komkeyi BETWEEN "
                    "13700301 AND 13700303 ORDER BY komkeyi)"),
              "13700207,13700202,13700203");
    // The document key travels as the second list of an attachment whose content id is the
    // parameter's value in angle brackets (the server checks both).
    EXPECT_EQ(Calls(),
              Lines{"DocumentBinaryService.alignLayoutForDok(sid=,documentKeys=8650158750002030483895161215936)"});

    // A document the variant does not hold: the caller's rows stay.
    EXPECT_EQ(impl->SyncElementReferences(dokKeyObj(kDocument, kEast), rows), SoapErr::FAULT);
    // The rows of the successful call serve as the stale content here, and the failure must not
    // clear them.
    EXPECT_EQ(Describe(rows), Lines{"kom 13700301/13700013 pro 13700207"});
}

TEST_F(ElementWebServices, SwitchOutsAreTheElementsTheBaseVariantLacks) {
    ZTObjArr rows;
    MakeStale(rows);
    // The document key carries the variant to look at, north, and the second key the variant to
    // compare with. Sofa stands in north but not in base.
    ASSERT_EQ(impl->GetSwitchout(dokKeyObj(kDocument, kNorth), kavKeyObj(kBase), rows), 0);
    EXPECT_EQ(Describe(rows), Lines{"pro 13700205/13700012 Sofa"});
    EXPECT_EQ(Calls(), Lines{"SwitchOutService.getSwitchOuts(sid=,documentKey=13700100,baseVariantKey=13700011,"
                             "switchOutVariantKey=13700012)"});

    // The list holds the Sofa row and a stale one at this point. A failed switch-out request
    // empties it, while failed copies and alignments leave their lists alone.
    MakeStale(rows);
    EXPECT_EQ(impl->GetSwitchout(dokKeyObj(kDocument, kEast), kavKeyObj(kBase), rows), SoapErr::FAULT);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ElementWebServices, TheElementServicesSessionFaultLogsInAgain) {
    // Only a fault code that holds the element services' session fault renews the session; the
    // other services' session fault, and the element services' codes that begin like it (a
    // locked document, a refused variant), are ordinary failures here.
    struct Case {
        const char *faultCode;
        int32_t result;
        size_t logins;
    };
    // The code is accepted with or without the "ns1:" prefix. A plain search for "VEZError_1"
    // would also match "VEZError_1005" and "VEZError_10", which must not lead to a login.
    const Case cases[] = {{"ns1:VEZError_1", 0, 1},
                          {"VEZError_1", 0, 1},
                          {"ns1:VWSError_1", SoapErr::FAULT, 0},
                          {"ns1:VEZError_1005", SoapErr::FAULT, 0},
                          {"ns1:VEZError_10", SoapErr::FAULT, 0}};
    for (const Case &c : cases) {
        ZTObjArr rows;
        // A successful call first, so that a session exists before the fault and the list holds a
        // row. The zero count after a fault then shows that the list was cleared.
        ASSERT_EQ(impl->GetSwitchout(dokKeyObj(kDocument, kNorth), kavKeyObj(kBase), rows), 0);
        // Drops the calls made so far, including a possible login, so that the count below covers
        // the faulted call alone.
        server.TakeSoapCalls();
        ASSERT_EQ(server.Control(std::string("soap fault-code=") + c.faultCode), "ok\n");
        // After a renewal the request is repeated within the same call: the caller sees 0 and the
        // one Sofa row, not the fault.
        EXPECT_EQ(impl->GetSwitchout(dokKeyObj(kDocument, kNorth), kavKeyObj(kBase), rows), c.result) << c.faultCode;
        EXPECT_EQ(rows.GetCount(), c.result == 0 ? 1 : 0) << c.faultCode;
        size_t logins = 0;
        for (const std::string &call : server.TakeSoapCalls())
            logins += call.rfind("ConnectionService.loginToServer", 0) == 0 ? 1 : 0;
        EXPECT_EQ(logins, c.logins) << c.faultCode;
    }

    // A session the server forgot: the same renewal, and the suggestions go out with the new one.
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    ZTKeyArr elements;
    EXPECT_EQ(impl->SuggestSplitElements(dokKeyObj(kDocument, kBase), elements), 0);
    // Lamp and Table, the same two suggestions as with an unbroken session.
    EXPECT_EQ(elements.GetCount(), 2);
}

// The service directory without the addresses of some services.
class PartialDirectory : public WebServiceMgrImpl {
public:
    PartialDirectory(IWebServiceLoginData *login, std::set<int32_t> missing)
        : WebServiceMgrImpl(login), m_missing(std::move(missing)) {}
    // Services outside the set get their address from the base class, so the session's own service
    // can still be looked up.
    ZTString GetServiceURL(int32_t service) override {
        return m_missing.count(service) ? ZTString() : WebServiceMgrImpl::GetServiceURL(service);
    }

private:
    std::set<int32_t> m_missing;
};

TEST_F(ElementWebServices, AMissingServiceAddressFailsWithItsConfigurationCode) {
    auto *directory = new PartialDirectory(
        &services, {elementweb::kDocumentBinaryService, elementweb::kElementService, elementweb::kSwitchOutService});
    directory->SetFactory(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceMgr::kInterfaceId, directory), 0);
    // The session manager is built anew on the partial directory, so that it and the factory's
    // directory entry refer to the same object.
    auto *session = new WebServiceConnectMgrImpl(&services, directory);
    session->SetFactory(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, session), 0);

    ElementMgrImpl *mgr = impl;
    struct Case {
        const char *name;
        int32_t code;
        std::function<int32_t(ZTObjArr &)> run;
    };
    // Copy, split, merge and suggestions share the element service and so its code. Alignment and
    // switch-outs each have a service and a code of their own.
    const Case cases[] = {
        {"copy", VESKNGERR_WS_ELEMENTSNG_CONFIG,
         [mgr](ZTObjArr &rows) {
             return mgr->CopyElementRemote(kLamp, kBase, Keys({kEast}), nullptr, 0, 0, 0, 0, rows, ZTKeyArr());
         }},
        {"split", VESKNGERR_WS_ELEMENTSNG_CONFIG,
         [mgr](ZTObjArr &rows) {
             // The case hands over one list, so the other two results go into local lists that are
             // not checked.
             ZTObjArr changed, deleted;
             return mgr->SplitElement(proKeyObj(kLamp, kBase), VariantKeys({kSouth}), rows, changed, deleted);
         }},
        {"merge", VESKNGERR_WS_ELEMENTSNG_CONFIG,
         [mgr](ZTObjArr &rows) {
             ZTObjArr changed, deleted;
             return mgr->MergeElements(proKeyObj(kDesk, kBase), VariantKeys({kSouth}), rows, changed, deleted);
         }},
        {"suggestions", VESKNGERR_WS_ELEMENTSNG_CONFIG,
         [mgr](ZTObjArr &rows) {
             return mgr->SuggestSplitVariants(dokKeyObj(kDocument, kBase), proKeyObj(kLamp, kBase), rows);
         }},
        {"alignment", VESKNGERR_WS_DOCUMENTBINARY_CONFIG,
         [mgr](ZTObjArr &rows) { return mgr->SyncElementReferences(dokKeyObj(kDocument, kSouth), rows); }},
        {"switch-outs", VESKNGERR_WS_SWITCHOUT_CONFIG,
         [mgr](ZTObjArr &rows) { return mgr->GetSwitchout(dokKeyObj(kDocument, kNorth), kavKeyObj(kBase), rows); }},
    };
    for (const Case &c : cases) {
        ZTObjArr rows;
        EXPECT_EQ(c.run(rows), c.code) << c.name;
        EXPECT_EQ(rows.GetCount(), 0) << c.name;
    }
    // The calls fail before an element request goes out. Calls() leaves session calls out, so this
    // says nothing about a login.
    EXPECT_EQ(Calls(), Lines{});
}

} // namespace element_web_services_test
