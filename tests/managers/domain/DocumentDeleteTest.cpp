// Deleting documents and document variants on the demo database: a document goes in every
// catalogue variant with everything that hangs off it, one of two variants goes alone, the last
// variant takes its document along, and a failing statement leaves everything in place.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace document_delete_test {

// A document in the catalogue's two variants (100, 101): one document variant per catalogue
// variant, two files on the first and one on the second, an element of the document (type 2)
// with a component and its assignments, an element of another type, pages, settings, a
// workflow object with a status, a correction of the second variant, and a component of a
// demo element placed on the document. A second document beside it must stay whole.
constexpr int32_t kDoc = 11500200;
constexpr int32_t kVar1 = 11500210, kVar2 = 11500211;
constexpr int32_t kFile1a = 11500220, kFile1b = 11500221, kFile2 = 11500222;
constexpr int32_t kElement = 11500230, kOtherElement = 11500231;
constexpr int32_t kComponent = 11500240, kPlaced = 11500241;
constexpr int32_t kWorkflow = 11500260;
constexpr int32_t kOtherDoc = 11500300, kOtherVar = 11500310, kOtherFile = 11500320;

// What is counted, by name: a statement giving one number.
const std::map<std::string, std::string> kCounts = {
    {"dok", "SELECT COUNT(*) FROM dok WHERE dokkeyi = 11500200"},
    {"dva 1", "SELECT COUNT(*) FROM dva WHERE dvakeyi = 11500210"},
    {"dva 2", "SELECT COUNT(*) FROM dva WHERE dvakeyi = 11500211"},
    {"dvf 1", "SELECT COUNT(*) FROM dvf WHERE dvfdvakeyi = 11500210"},
    {"dvf 2", "SELECT COUNT(*) FROM dvf WHERE dvfdvakeyi = 11500211"},
    {"bvw", "SELECT COUNT(*) FROM bvw WHERE bvwobjkeyi BETWEEN 11500220 AND 11500222"},
    {"kor", "SELECT COUNT(*) FROM kor WHERE korobjkeyi = 11500211"},
    {"dvs 1", "SELECT COUNT(*) FROM dvs WHERE dvsdvakeyi = 11500210"},
    {"dvs 2", "SELECT COUNT(*) FROM dvs WHERE dvsdvakeyi = 11500211"},
    {"dpc 1", "SELECT COUNT(*) FROM dpc WHERE dpcdvakeyi = 11500210"},
    {"dpc 2", "SELECT COUNT(*) FROM dpc WHERE dpcdvakeyi = 11500211"},
    {"element", "SELECT COUNT(*) FROM pro WHERE prokeyi = 11500230"},
    {"other element", "SELECT COUNT(*) FROM pro WHERE prokeyi = 11500231"},
    {"kom", "SELECT COUNT(*) FROM kom WHERE komkeyi = 11500240"},
    {"gko", "SELECT COUNT(*) FROM gko WHERE gkokomkeyi = 11500240"},
    {"boz", "SELECT COUNT(*) FROM boz WHERE bozobjkeyi = 11500230"},
    {"aez", "SELECT COUNT(*) FROM aez WHERE aezprokeyi = 11500230"},
    {"dve", "SELECT COUNT(*) FROM dve WHERE dvedokkeyi = 11500200"},
    {"dpg", "SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = 11500200"},
    {"placed", "SELECT COUNT(*) FROM kom WHERE komkeyi = 11500241 AND komdokkeyi = 11500200 AND komplas = 1"},
    {"unplaced", "SELECT COUNT(*) FROM kom WHERE komkeyi = 11500241 AND komdokkeyi = 0 AND komplas = 2"},
    {"wfs", "SELECT COUNT(*) FROM wfs WHERE wfswobkeyi = 11500260"},
    {"wob", "SELECT COUNT(*) FROM wob WHERE wobkeyi = 11500260"},
    {"kaz", "SELECT COUNT(*) FROM kaz WHERE kazkomkeyi = 11500240"},
    {"srf", "SELECT COUNT(*) FROM srf WHERE srfkomkeyi = 11500240"},
    {"tcz", "SELECT COUNT(*) FROM tcz WHERE tcztobkeyi = 11500240"},
    {"component blob", "SELECT COUNT(*) FROM blo WHERE bloobjkeyi = 11500240 AND blotyps = 2"},
    {"lnk", "SELECT COUNT(*) FROM lnk WHERE lnkdobkeyi = 11500230"},
    {"other document",
     "SELECT (SELECT COUNT(*) FROM dok WHERE dokkeyi = 11500300) + (SELECT COUNT(*) FROM dva WHERE dvakeyi = "
     "11500310) + (SELECT COUNT(*) FROM dvf WHERE dvfkeyi = 11500320)"},
};

class DocumentDeleteTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        const auto s = [](int32_t v) { return std::to_string(v); };
        for (int kav : {100, 101})
            Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokvgbkeyi) "
                "VALUES (" +
                s(kDoc) + ", " + s(kav) + ", 10, 'Doomed', 1, 2, 1, 0)");
        for (const auto &[variant, kav] : {std::pair{kVar1, 100}, std::pair{kVar2, 101}}) {
            Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (" + s(variant) + ", " +
                s(kDoc) + ", " + s(kav) + ", 'Layout', 0)");
            Sql("INSERT INTO dvs (dvskeyi, dvsdvakeyi, dvskavkeyi, dvsspns, dvsvnrs) VALUES (" + s(variant + 40) +
                ", " + s(variant) + ", " + s(kav) + ", 1, 1)");
            Sql("INSERT INTO dpc (dpcdvakeyi, dpckavkeyi, dpcpltc, dpcplfc, dpcke1i, dpcke2i, dpccfgs) VALUES (" +
                s(variant) + ", " + s(kav) + ", 'p', 'f', 0, 0, 0)");
            Sql("INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi) VALUES (" + s(kDoc) + ", " +
                s(kav) + ", 0, 0, 0)");
            Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + s(kDoc) + ", " + s(kav) +
                ", 101, 0)");
        }
        for (const auto &[file, variant] :
             {std::pair{kFile1a, kVar1}, std::pair{kFile1b, kVar1}, std::pair{kFile2, kVar2}}) {
            Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" + s(file) +
                ", " + s(variant) + ", 100, '', '', 1)");
            Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + s(file) + ", 4, 0, 0)");
        }
        Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, "
            "korpoyi) VALUES (11500270, 0, " +
            s(kVar2) + ", 160, 0, 'Typo', 1, 0, 0)");
        for (const auto &[element, type] : {std::pair{kElement, 2}, std::pair{kOtherElement, 1}})
            Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
                "proptys, protyps, promaskeyi) VALUES (" +
                s(element) + ", 100, 10, 'Text', 1, 1, 1, 0, 0, " + s(type) + ", " + s(kDoc) + ")");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (" +
            s(kComponent) + ", 100, " + s(kElement) + ", 0, 'Box', 1, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komplas) "
            "VALUES (" +
            s(kPlaced) + ", 100, 2000, " + s(kDoc) + ", 'Placed', 1, 0, 1)");
        Sql("INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (" + s(kComponent) + ", 100, 1)");
        Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (1, " + s(kElement) +
            ", 1, 1, 0)");
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (" + s(kElement) +
            ", 100, 1, 0, 1)");
        Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (" +
            s(kWorkflow) + ", 5, 51, 0, " + s(kDoc) + ", 150, 100)");
        Sql("INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfswcns) VALUES (" + s(kWorkflow) + ", 51, 0)");
        // What hangs off the document's element and its component beyond the delete list: an
        // article assignment, an area, the blob, the component as a member of a group of another
        // element, and a link from another element.
        Sql("INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (" + s(kComponent) + ", 1, 0, 1)");
        Sql("INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi) VALUES (11500250, " + s(kComponent) + ", 100)");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi) VALUES (" + s(kComponent) + ", 2, 100)");
        Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi) VALUES (" + s(kPlaced) + ", 180, 100, " +
            s(kComponent) + ")");
        Sql("INSERT INTO lnk (lnkkeyi, lnkkavkeyi, lnktyps, lnksobkeyi, lnkdobkeyi) VALUES (11500280, 100, 0, 2000, " +
            s(kElement) + ")");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokvgbkeyi) "
            "VALUES (" +
            s(kOtherDoc) + ", 100, 10, 'Stays', 3, 3, 1, 0)");
        Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (" + s(kOtherVar) + ", " +
            s(kOtherDoc) + ", 100, 'Stays', 0)");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (" + s(kOtherFile) +
            ", " + s(kOtherVar) + ", 100, '', '', 1)");
    }

    std::map<std::string, int> Counts() {
        std::map<std::string, int> out;
        for (const auto &[name, sql] : kCounts)
            out[name] = std::stoi(Text(sql));
        return out;
    }

    // The counts before anything is deleted, with the named ones changed.
    static std::map<std::string, int> Populated(const std::map<std::string, int> &changes = {}) {
        std::map<std::string, int> out = {
            {"dok", 2},     {"dva 1", 1}, {"dva 2", 1},         {"dvf 1", 2},  {"dvf 2", 1},    {"bvw", 3},
            {"kor", 1},     {"dvs 1", 1}, {"dvs 2", 1},         {"dpc 1", 1},  {"dpc 2", 1},    {"element", 1},
            {"other element", 1}, {"kom", 1}, {"gko", 1},       {"boz", 1},    {"aez", 1},      {"dve", 2},
            {"dpg", 2},     {"placed", 1}, {"unplaced", 0},     {"wfs", 1},    {"other document", 3},
            {"wob", 1},     {"kaz", 1},   {"srf", 1},           {"tcz", 1},    {"component blob", 1},
            {"lnk", 1},
        };
        for (const auto &[name, value] : changes)
            out[name] = value;
        return out;
    }

    // Everything of the document is gone, its workflow object with its status (loaded or not)
    // and all that hung off its element; the element of another type and the other document
    // stay; the placed component is off. corrections: what is left of the variant corrections
    // (only a variant's deletion takes them).
    static std::map<std::string, int> DocumentGone(int corrections) {
        std::map<std::string, int> out = Populated();
        for (auto &[name, value] : out)
            value = 0;
        out["other element"] = 1;
        out["unplaced"] = 1;
        out["other document"] = 3;
        out["kor"] = corrections;
        return out;
    }
};

// The key of one catalogue variant reaches the document's rows in both; everything that hangs
// off the document goes with it.
TEST_F(DocumentDeleteTest, DeletingADocumentDeletesItInEveryCatalogueVariant) {
    ASSERT_EQ(Counts(), Populated());
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(dokKeyObj(kDoc, 101)), 0);
    ASSERT_EQ(DocumentMgr(factory).DeleteDocuments(keys), 0) << log.All();
    EXPECT_EQ(Counts(), DocumentGone(1));
}

// One of two variants goes alone with its files, their image usages, its correction and its
// settings; the last variant then takes the whole document along.
TEST_F(DocumentDeleteTest, VariantGoesAloneUntilItIsTheLastOne) {
    DocumentMgr documents(factory);
    // Read once, so the session caches the row.
    dvfData row;
    ASSERT_EQ(ClientDvfMgr(factory).LoadByKey(dvfKeyObj(kFile2), row, 0), 0);
    ASSERT_EQ(documents.DeleteDocumentVariant(dvaKeyObj(kVar2)), 0) << log.All();
    EXPECT_EQ(ClientDvfMgr(factory).LoadByKey(dvfKeyObj(kFile2), row, 0), VESKNGERR_DVF_NOT_IN_DB);
    EXPECT_EQ(Counts(), Populated({{"dva 2", 0}, {"dvf 2", 0}, {"bvw", 2}, {"kor", 0}, {"dvs 2", 0}, {"dpc 2", 0}}));

    ASSERT_EQ(documents.DeleteDocumentVariant(dvaKeyObj(kVar1)), 0) << log.All();
    EXPECT_EQ(Counts(), DocumentGone(0));
}

// A statement that fails inside the transaction (its table is gone) rolls back everything the
// deletion did before it, for both operations.
TEST_F(DocumentDeleteTest, FailingStatementLeavesEverythingInPlace) {
    DocumentMgr documents(factory);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(dokKeyObj(kDoc, 100)), 0);
    const struct {
        const char *what;
        const char *table; // renamed away for the call
        std::function<int32_t()> act;
    } cases[] = {
        {"whole document, pages last", "dpg", [&] { return documents.DeleteDocuments(keys); }},
        {"one variant, settings last", "dpc", [&] { return documents.DeleteDocumentVariant(dvaKeyObj(kVar2)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Sql(std::string("ALTER TABLE ") + c.table + " RENAME TO away");
        EXPECT_NE(c.act(), 0);
        Sql(std::string("ALTER TABLE away RENAME TO ") + c.table);
        EXPECT_EQ(Counts(), Populated());
    }
}

} // namespace document_delete_test
