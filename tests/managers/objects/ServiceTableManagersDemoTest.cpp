// The managers of the transfer service, paginations and folios, logos, media and file-server
// jobs and UI sets on the demo database through their proxies. Each test reads and writes only
// the rows of its own catalogue and keys.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/llzData.h"
#include "datamodel/lvaData.h"
#include "datamodel/mjbData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "datamodel/tscData.h"
#include "datamodel/tsjData.h"
#include "datamodel/uicData.h"
#include "datamodel/untData.h"
#include "datamodel/vfjData.h"
#include "managers/proxies/ClientLgoMgr.h"
#include "managers/proxies/ClientLlzMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/proxies/ClientMjbMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/proxies/ClientTscMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/proxies/ClientUntMgr.h"
#include "managers/proxies/ClientVfjMgr.h"
#include "managers/sql/TextSearchSpec.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace service_table_managers_demo_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// The tables also hold demo rows outside this range. The helpers below drop keys outside it, so
// other rows cannot change an expected list. The key 7399998, used below for a row that is not
// there, lies inside the range.
constexpr int32_t kFirst = 7300000;
constexpr int32_t kLast = 7399999;

// Both ends count as inside. Key 0 is outside, and FirstKeys relies on that for objects it cannot
// read.
bool Mine(int32_t key) {
    return key >= kFirst && key <= kLast;
}

// The keys in our range of a list of rows or key objects (first column), sorted.
std::vector<int32_t> FirstKeys(const ZTObjArr &rows) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // An object that is no ZTDataSet2, or whose first column is not an integer, leaves the key
        // at 0 and is dropped by Mine. A list of the wrong class therefore shows up as missing
        // keys in the comparison, not as a bad read.
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        int32_t key = 0;
        if (row && row->ColumnType(0) == SQL_BIND_INT)
            key = *static_cast<const int32_t *>(row->ColumnAddress(0));
        if (Mine(key))
            keys.push_back(key);
    }
    // The order in which the managers deliver rows is not part of what is tested, so the expected
    // lists are written in ascending order. Duplicates are kept, so a row delivered twice makes a
    // comparison fail.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Does for a name list what FirstKeys does for rows: here the key sits beside the text and needs
// no column access. The result is filtered and sorted in the same way.
std::vector<int32_t> NameKeys(const LBArray2 &names) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (Mine(names.GetKeyAt(i)))
            keys.push_back(names.GetKeyAt(i));
    std::sort(keys.begin(), keys.end());
    return keys;
}

using Keys = std::vector<int32_t>;

// Gives each test a logged-in session. The proxies are built on the factory, while Text and Count
// query the tables by SQL, so a write through a proxy can be checked without trusting that proxy's
// own read.
class ServiceTableManagersDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // The login names the configuration "demo", so it has to be added first. If the login
        // assertion fails, gtest does not run the test body, and log.All() shows what the session
        // recorded.
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
    // Turns the text of a one-value query into a number. It also serves to read a single integer
    // column, such as a status or a key. Text that does not begin with a number gives 0.
    int Count(const std::string &sql) { return std::atoi(Text(sql).c_str()); }
};

TEST_F(ServiceTableManagersDemoTest, TransferServiceConfigurationsAndJobs) {
    ClientUntMgr unt(factory);
    LBArray2 names;
    // The second argument selects the kind: -1 takes all three configurations, while 0 is a real
    // kind that holds 7300001, not a wildcard. The list is reused between the calls, so the
    // shorter results also show that a load replaces the earlier content.
    ASSERT_EQ(unt.LoadKeyNamesByArt(names, -1), 0);
    EXPECT_EQ(NameKeys(names), (Keys{7300001, 7300002, 7300003}));
    ASSERT_EQ(unt.LoadKeyNamesByArt(names, 2), 0);
    EXPECT_EQ(NameKeys(names), (Keys{7300002, 7300003}));
    ASSERT_EQ(unt.LoadKeyNamesByArt(names, 0), 0);
    EXPECT_EQ(NameKeys(names), (Keys{7300001}));
    // LoadAll delivers rows and LoadAllKeys key objects, but both carry the key in their first
    // column, so FirstKeys can compare the two lists directly.
    ZTObjArr all, keys;
    ASSERT_EQ(unt.LoadAll(all), 0);
    ASSERT_EQ(unt.LoadAllKeys(keys), 0);
    EXPECT_EQ(FirstKeys(all), FirstKeys(keys));
    untData config;
    ASSERT_EQ(unt.LoadByKey(untKeyObj(7300002), config), 0);
    EXPECT_EQ(S(config.untbezc), "Import texts");
    EXPECT_EQ(unt.LoadByKey(untKeyObj(7399998), config), VESKNGERR_UNT_NOT_IN_DB);

    ClientTscMgr tsc(factory);
    ASSERT_EQ(tsc.LoadKeyNames(names), 0);
    // This has to stop the test on a mismatch, because the next line dereferences the text at the
    // position found for 7300012.
    ASSERT_EQ(NameKeys(names), (Keys{7300011, 7300012}));
    EXPECT_EQ(S(*names.GetTextAt(names.FindKey(7300012))), "Hourly");
    tscData schedule;
    EXPECT_EQ(tsc.LoadByKey(tscKeyObj(7399998), schedule), VESKNGERR_TSC_NOT_IN_DB);

    // A job that is not there is no error: the row comes back cleared.
    ClientTsjMgr tsj(factory);
    tsjData job;
    // The key is preset to 5 so that the 0 after the load proves the row was cleared and not
    // merely left at its initial value.
    job.tsjkeyi = 5;
    ASSERT_EQ(tsj.LoadByKey(tsjKeyObj(7399998), job), 0);
    EXPECT_EQ(job.tsjkeyi, 0);

    // The new key reaches the caller through the key object only.
    tsjData fresh;
    fresh.tsjtsckeyi = 7300012;
    fresh.tsjuntkeyi = 7300003;
    fresh.tsjpris = 1;
    fresh.tsjmsgc = W("Queued");
    tsjKeyObj drawn;
    ASSERT_EQ(tsj.InsertReturningKey(fresh, drawn, 1), 0) << log.All();
    EXPECT_EQ(fresh.tsjkeyi, 0);
    // The drawn key is used below in the key list, the SQL text and the delete. Going on with 0
    // would address a row other than the inserted one.
    ASSERT_NE(drawn.tsjkeyi, 0);
    ZTObjArr list, rows;
    list.Add(tsjKeyObj(7300021));
    list.Add(drawn);
    list.Add(untKeyObj(7300022)); // another class: skipped
    ASSERT_EQ(tsj.LoadByKeyList(list, rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsj WHERE tsjkeyi = " + std::to_string(drawn.tsjkeyi) +
                    " AND tsjmsgc = 'Queued'"),
              1);
    // Deleting by the drawn key removes the inserted job, so the table is left without the row
    // this test added.
    ASSERT_EQ(tsj.Delete(drawn), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsj WHERE tsjkeyi = " + std::to_string(drawn.tsjkeyi)), 0);
}

TEST_F(ServiceTableManagersDemoTest, PaginationsAndFolios) {
    ClientPavMgr pav(factory);
    ZTObjArr out;
    ASSERT_EQ(pav.LoadKeysByKat(katKeyObj(7300010), out), 0);
    EXPECT_EQ(FirstKeys(out), (Keys{7300201, 7300202}));
    // The list from the catalogue query is reused here and for the next document. The last result
    // is checked with GetCount and not FirstKeys, so a leftover row or one outside the key range
    // would be noticed too.
    ASSERT_EQ(pav.LoadByDok(dokKeyObj(7301000, 7300100), out), 0);
    EXPECT_EQ(FirstKeys(out), (Keys{7300201}));
    ASSERT_EQ(pav.LoadKeysByDok(dokKeyObj(7301002, 7300100), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    pavData pagination;
    // A pagination that is not there is handled like a missing job: the call returns 0 and clears
    // the row. The preset 3 makes the clearing visible.
    pagination.pavkeyi = 3;
    ASSERT_EQ(pav.LoadByKey(pavKeyObj(7399998), pagination), 0);
    EXPECT_EQ(pagination.pavkeyi, 0);

    ClientPagMgr pag(factory);
    ZTObjArr every;
    ASSERT_EQ(pag.LoadByPav(pavKeyObj(7300201), every), 0);
    ASSERT_EQ(every.GetCount(), 3);
    // Folios of the pagination (first page numbers) for a prefix and position match.
    struct Case {
        const char16_t *prefix;
        const char16_t *position;
        // With 0 the prefix and position are ignored; with 1 both have to match.
        int32_t filter;
        std::vector<int16_t> pages;
    };
    // The pagination has three folios, with first page numbers 4, 12 and 14. In the last row the
    // prefix would match more folios if its quote ended the SQL literal and the OR took effect.
    // Compared as one piece of text it matches none, so the expected list is empty.
    const std::vector<Case> cases = {
        {u"zz", u"zz", 0, {4, 12, 14}}, // no filter: every folio
        {u"a", u"TOP", 1, {12}},       // both sides compared in upper case
        {u"", u"", 1, {14}},           // empty matches empty or missing
        {u"O'B", u"top", 1, {4}},      // the quote is matched literally
        {u"O'B' OR '1'='1", u"top", 1, {}},
    };
    for (const Case &c : cases) {
        ZTObjArr folios;
        ASSERT_EQ(pag.LoadByPavFolio(pavKeyObj(7300201), ZTWString(c.prefix), ZTWString(c.position), c.filter, folios),
                  0);
        std::vector<int16_t> pages;
        for (int32_t i = 0; i < folios.GetCount(); ++i)
            pages.push_back(static_cast<const pagData *>(folios.GetAt(i))->pagpags);
        std::sort(pages.begin(), pages.end());
        EXPECT_EQ(pages, c.pages) << S(ZTWString(c.prefix));
    }
    pagData folio;
    // A folio is identified by document, variant and pagination together. Document 7301000 in
    // variant 7300100 and pagination 7300202 both occur in the demo rows, but not in this
    // combination, so the load reports an error.
    EXPECT_EQ(pag.LoadByKey(pagKeyObj(7301000, 7300100, 7300202), folio), VESKNGERR_PAG_NOT_IN_DB);

    // The caller supplies all three key parts, so no key is drawn on insert. This row also gives
    // document 7301001 a folio in variant 7300101 besides the one it has in 7300100, which the
    // delete with variant 0 needs further down.
    pagData added;
    added.pagdokkeyi = 7301001;
    added.pagkavkeyi = 7300101;
    added.pagpavkeyi = 7300202;
    added.pagpags = 40;
    ASSERT_EQ(pag.Insert(added), 0) << log.All();
    ZTObjArr keys, listed;
    // One key names the row just inserted, the other a folio from the demo data. Both have to come
    // back from the same call.
    keys.Add(pagKeyObj(7301001, 7300101, 7300202));
    keys.Add(pagKeyObj(7301001, 7300100, 7300201));
    ASSERT_EQ(pag.LoadByKeyList(keys, listed), 0);
    EXPECT_EQ(listed.GetCount(), 2);

    // With a variant only that variant's folios go; with variant 0 every variant's.
    ASSERT_EQ(pag.DeleteByDok(dokKeyObj(7301000, 7300101)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pag WHERE pagdokkeyi = 7301000"), 1);
    ASSERT_EQ(pag.DeleteByDok(dokKeyObj(7301001, 0)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pag WHERE pagdokkeyi = 7301001"), 0);
    // Variant 0 widens the delete over the variants, not over the documents: the remaining folio
    // of 7301000 is still there after 7301001 has been emptied.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pag WHERE pagdokkeyi = 7301000"), 1);
}

TEST_F(ServiceTableManagersDemoTest, LogoSearch) {
    ClientLvaMgr lva(factory);
    struct Case {
        int32_t kty;
        int32_t mode;
        const char16_t *text;
        int32_t ignoreCase;
        int32_t active;
        Keys folders;
    };
    // Folder 7300301 is found by "Sunny" at the start, by "Fruit" at the end, and by the whole
    // name once case is ignored. Equals with "Sunny" finds nothing because it compares the entire
    // text. The last three rows repeat the successful search for "seal" with one setting changed
    // each: active 0, mode 5 and catalogue type 0.
    const std::vector<Case> cases = {
        {7300001, TextSearchSpec::Contains, u"seal", 0, 1, {7300302}},
        {7300001, TextSearchSpec::Contains, u"SEAL", 0, 1, {}},
        {7300001, TextSearchSpec::Contains, u"SEAL", 1, 1, {7300302}},
        {7300001, TextSearchSpec::StartsWith, u"Sunny", 0, 1, {7300301}},
        {7300001, TextSearchSpec::EndsWith, u"Fruit", 0, 1, {7300301}},
        {7300001, TextSearchSpec::Equals, u"Sunny", 0, 1, {}},
        {7300001, TextSearchSpec::Equals, u"sunny fruit", 1, 1, {7300301}},
        {7300001, TextSearchSpec::Contains, u"%", 0, 1, {}}, // a wildcard is matched literally
        {7300001, TextSearchSpec::Contains, u"seal", 0, 0, {}},
        {7300001, 5, u"seal", 0, 1, {}},
        {0, TextSearchSpec::Contains, u"seal", 0, 1, {}},
    };
    for (const Case &c : cases) {
        // A new specification for each case keeps settings from carrying over into the next one.
        TextSearchSpec search;
        search.mode = c.mode;
        search.text = ZTWString(c.text);
        search.ignoreCase = c.ignoreCase;
        search.active = c.active;
        ZTObjArr found, clusters;
        // The call returns 0 even where nothing is found, as with mode 5 or catalogue type 0. An
        // empty list, not an error code, tells the caller that there was no match.
        EXPECT_EQ(lva.SearchLgoKeys(ktyKeyObj(c.kty), clusters, search, found), 0);
        EXPECT_EQ(FirstKeys(found), c.folders) << S(ZTWString(c.text)) << " mode " << c.mode;
    }
}

TEST_F(ServiceTableManagersDemoTest, LogoFoldersVariantsAndLinks) {
    ClientLvaMgr lva(factory);
    ZTObjArr out;
    ASSERT_EQ(lva.LoadKeysByKty(ktyKeyObj(7300001), out), 0);
    EXPECT_EQ(FirstKeys(out), (Keys{7300311, 7300312}));
    lvaData variant;
    EXPECT_EQ(lva.LoadByKey(lvaKeyObj(7399998, 0), variant), VESKNGERR_LVA_NOT_IN_DB);

    // Without a folder nothing is written.
    lvaData orphan;
    // No folder key is set here, so both insert calls have to refuse the row. They report the
    // missing folder, not a missing variant, and leave the output list empty.
    orphan.lvabezc = W("Orphan");
    orphan.lvavnrs = 1;
    ZTObjArr types, added;
    types.Add(kvtKeyObj(1));
    types.Add(kvtKeyObj(2));
    EXPECT_EQ(lva.InsertReturningKey(orphan, added), VESKNGERR_LGO_NOT_IN_DB);
    EXPECT_EQ(lva.InsertForVariantTypes(orphan, types, added), VESKNGERR_LGO_NOT_IN_DB);
    EXPECT_EQ(added.GetCount(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM lva WHERE lvabezc = 'Orphan'"), 0);

    // One variant per variant type under one key.
    lvaData perType = orphan;
    // The copy keeps the variant number 1 and adds the folder, which is what the refused row
    // lacked. The two types then give two rows with one distinct lvakeyi between them, so the
    // variant type is needed to tell the rows apart.
    perType.lvalgokeyi = 7300303;
    perType.lvabezc = W("Per type");
    ASSERT_EQ(lva.InsertForVariantTypes(perType, types, added), 0) << log.All();
    ASSERT_EQ(added.GetCount(), 2);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT lvakeyi) FROM lva WHERE lvalgokeyi = 7300303"), 1);
    ASSERT_EQ(lva.DeleteByLgo(lgoKeyObj(7300303)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM lva WHERE lvalgokeyi = 7300303"), 0);
    EXPECT_EQ(lva.DeleteByLgo(lgoKeyObj(7300303)), 0); // a folder without variants

    ClientLgoMgr lgo(factory);
    // Folder 7300303 is still listed although its variants were deleted above: DeleteByLgo empties
    // a folder but does not remove it.
    ASSERT_EQ(lgo.LoadKeysByKty(ktyKeyObj(7300001), out), 0);
    EXPECT_EQ(FirstKeys(out), (Keys{7300301, 7300302, 7300303}));
    lgoData folder;
    folder.lgoktykeyi = 7300001;
    folder.lgobezc = W("New folder");
    // Unlike InsertReturningKey of the jobs, this insert writes the new key back into the row. The
    // update, the load and the delete below all depend on it.
    ASSERT_EQ(lgo.Insert(folder), 0) << log.All();
    ASSERT_NE(folder.lgokeyi, 0);
    folder.lgobezc = W("Renamed folder");
    ASSERT_EQ(lgo.Update(0, folder), 0);
    lgoData read;
    ASSERT_EQ(lgo.LoadByKey(lgoKeyObj(folder.lgokeyi), read), 0);
    EXPECT_EQ(S(read.lgobezc), "Renamed folder");
    ASSERT_EQ(lgo.Delete(folder), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM lgo WHERE lgobezc = 'Renamed folder'"), 0);

    ClientLlzMgr llz(factory);
    ASSERT_EQ(llz.LoadByKty(ktyKeyObj(7300001), out), 0);
    EXPECT_EQ(out.GetCount(), 2);
    llzData link;
    // The link puts folder 7300303 under 7300301. LoadByLgo finds two links while it exists and
    // one after DeleteLink, so the delete removes this pair and leaves the folder's other link
    // alone.
    link.llzlgokeyi = 7300301;
    link.llzsubkeyi = 7300303;
    ASSERT_EQ(llz.InsertLink(link), 0);
    ASSERT_EQ(llz.LoadByLgo(lgoKeyObj(7300301), out), 0);
    EXPECT_EQ(out.GetCount(), 2);
    ASSERT_EQ(llz.DeleteLink(link), 0);
    ASSERT_EQ(llz.LoadByLgo(lgoKeyObj(7300301), out), 0);
    EXPECT_EQ(out.GetCount(), 1);
    // Only the top-level link of the catalogue type's folders goes; the statement runs on the
    // database as it stands (a two-table DELETE would be refused).
    ASSERT_EQ(llz.DeleteRootLinksByKty(ktyKeyObj(7300001)), 0) << log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM llz WHERE llzsubkeyi = 7300301"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM llz WHERE llzsubkeyi = 7300302"), 1);
    // The link to 7300302 survived the delete of the top-level links, and now goes when it is
    // addressed by its lower end.
    ASSERT_EQ(llz.DeleteBySub(lgoKeyObj(7300302)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM llz WHERE llzsubkeyi = 7300302"), 0);
}

TEST_F(ServiceTableManagersDemoTest, MediaJobsOfTheCurrentImageVersionOnly) {
    ClientMjbMgr mjb(factory);
    ZTObjArr jobs;
    ASSERT_EQ(mjb.LoadByBld(7304000, jobs), 0);
    EXPECT_EQ(FirstKeys(jobs), (Keys{7300402, 7300403}));
    ZTObjArr same;
    // The instruction text narrows the image's two jobs to one. The percent sign is part of the
    // text passed in.
    ASSERT_EQ(mjb.LoadByBldAndInstructions(7304000, W("scale 50%"), same), 0);
    EXPECT_EQ(FirstKeys(same), (Keys{7300402}));

    mjbData job;
    // The insert fills in mjbkeyi, and the same row object is then used for the update and the
    // delete. Reading mjbstas by SQL confirms that status 3 reached the table.
    job.mjbbldkeyi = 7304000;
    job.mjbbvns = 2;
    job.mjbinsc = W("sepia");
    ASSERT_EQ(mjb.Insert(job), 0) << log.All();
    ASSERT_NE(job.mjbkeyi, 0);
    job.mjbstas = 3;
    ASSERT_EQ(mjb.Update(0, job), 0);
    EXPECT_EQ(Count("SELECT mjbstas FROM mjb WHERE mjbkeyi = " + std::to_string(job.mjbkeyi)), 3);
    ASSERT_EQ(mjb.Delete(job), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mjb WHERE mjbkeyi = " + std::to_string(job.mjbkeyi)), 0);
}

TEST_F(ServiceTableManagersDemoTest, FileServerJobsInsertCopies) {
    ClientVfjMgr vfj(factory);
    vfjData job;
    ASSERT_EQ(vfj.LoadByKey(vfjKeyObj(7300501), job), 0);
    EXPECT_EQ(S(job.vfjusrc), "EDITOR");
    EXPECT_EQ(vfj.LoadByKey(vfjKeyObj(7399998), job), VESKNGERR_VFJ_NOT_IN_DB);

    vfjData copy = job;
    // The copy starts with key 0 and still has 0 after InsertCopy, so the caller does not learn
    // the new key from the row. The user name RPCOPY marks the stored row, and the SQL statements
    // below find it by that.
    copy.vfjkeyi = 0;
    copy.vfjusrc = W("RPCOPY");
    ASSERT_EQ(vfj.InsertCopy(copy), 0) << log.All();
    EXPECT_EQ(copy.vfjkeyi, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM vfj WHERE vfjusrc = 'RPCOPY' AND vfjkeyi <> 0"), 1);
    ZTObjArr keys;
    ASSERT_EQ(vfj.LoadAllKeys(keys), 0);
    // Every job, however many the demo data holds, the copy among them.
    const std::vector<int32_t> all = FirstKeys(keys);
    // FirstKeys drops keys outside kFirst to kLast, so the two counts agree only while the whole
    // vfj table, including the key drawn for the copy, stays in that range.
    EXPECT_EQ(int(all.size()), Count("SELECT COUNT(*) FROM vfj"));
    EXPECT_NE(std::find(all.begin(), all.end(), 7300501), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), Count("SELECT vfjkeyi FROM vfj WHERE vfjusrc = 'RPCOPY'")), all.end());
}

TEST_F(ServiceTableManagersDemoTest, UiSetsInTheDatabase) {
    ClientUicMgr uic(factory);
    ZTObjArr keys, rows;
    // Keys and rows are loaded by separate calls and have to agree on the same four sets. Both run
    // before the update and the delete below, which change the set 7300602 that they list.
    ASSERT_EQ(uic.LoadKeysByType(2001, keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{7300601, 7300602, 7300604, 7300605}));
    ASSERT_EQ(uic.LoadByType(2001, rows), 0);
    EXPECT_EQ(FirstKeys(rows), (Keys{7300601, 7300602, 7300604, 7300605}));
    uicData set;
    EXPECT_EQ(uic.LoadByKey(uicKeyObj(7399998), set), VESKNGERR_UIC_NOT_IN_DB);

    ASSERT_EQ(uic.LoadByKey(uicKeyObj(7300602), set), 0);
    set.uicbezc = W("Proof palettes 2");
    // The first argument of the update is not read: any value updates the same row.
    ASSERT_EQ(uic.Update(-99, set), 0);
    EXPECT_EQ(Text("SELECT uicbezc FROM uic WHERE uickeyi = 7300602"), "Proof palettes 2");
    ASSERT_EQ(uic.DeleteQuiet(uicKeyObj(7300602)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM uic WHERE uickeyi = 7300602"), 0);
}

} // namespace service_table_managers_demo_test
