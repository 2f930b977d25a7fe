// Creating documents and document variants in the demo database (keys 11800000 on) through the
// document manager the login made: the rows a new document gets in every project variant, the
// first status of its plan, the requests that create nothing, the variant file handed back,
// and that a creation which fails or cannot hand back the asked variant's file leaves nothing.
#include "base/core/object/ZTNotify.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_create_test {

using demosession::W;

constexpr int32_t kProject = 11800001, kEmptyProject = 11800002;
constexpr int32_t kAlpha = 11800011, kBeta = 11800012, kOtherVariant = 11800031;
constexpr int32_t kTemplate = 11800050, kSmallTemplate = 11800051;
constexpr int32_t kPlan = 11800060, kPagination = 11800070;
constexpr int32_t kBase = 11800101; // an existing document of both variants
constexpr int32_t kBaseVariant = 11800201;

// A request as the documents dialog fills it; the columns it must not take are set too.
dokData Request(int32_t project = kProject, int32_t first = 3, int32_t last = 5, int32_t templ = kTemplate) {
    dokData row;
    row.dokkatkeyi = project;
    row.dokvgbkeyi = templ;
    row.doksnei = first;
    row.doksnli = last;
    row.dokpods = 2;
    row.dokvf1c = W("Field one");
    row.dokvf10c = W("Field ten");
    row.dokinfc = W("New flyer");
    row.dokbenc = W("SOMEBODY");
    row.dokpwii = 1;
    row.dokkeyi = 42;
    return row;
}

class DocumentCreateTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        manager = MadeManager<DocumentMgrImpl>(IDocumentMgr::kInterfaceId);
        ASSERT_NE(manager, nullptr);
    }

    std::vector<std::vector<std::string>> Rows(const std::string &sql) { return demosession::QueryRows(m_file, sql); }
    int32_t Count(const std::string &sql) { return std::stoi(Text(sql)); }
    // Every row of the tables a creation writes that belongs to neither the demo's base document
    // nor another project: a failed or refused creation must leave this at zero.
    int32_t NewRows() {
        const std::string created = "SELECT dokkeyi FROM dok WHERE dokkatkeyi IN (11800001, 11800002, 11800003) "
                                    "AND dokkeyi <> 11800101";
        return Count(
            "SELECT (SELECT COUNT(*) FROM dok WHERE dokkeyi IN (" + created +
            ")) + (SELECT COUNT(*) FROM wob WHERE wobtyps = 150 AND wobobjkeyi IN (" + created +
            ")) + (SELECT COUNT(*) FROM dva WHERE dvadokkeyi IN (" + created +
            ") OR (dvadokkeyi = 11800101 "
            "AND dvakeyi <> 11800201)) + (SELECT COUNT(*) FROM dvf WHERE dvfkavkeyi IN (11800011, 11800012, "
            "11800031) AND dvfkeyi NOT IN (11800301, 11800302)) + (SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi IN (" +
            created + ")) + (SELECT COUNT(*) FROM pag WHERE pagpavkeyi = 11800070)");
    }
    // The key the key manager draws next for the table.
    int32_t NextKey(const char *table) {
        return std::stoi(Text(std::string("SELECT svwmkyi FROM svw WHERE svwtabc = '") + table + "'")) + 1;
    }

    shippedtexts::ShippedMessages texts{3}; // English
    DocumentMgrImpl *manager = nullptr;     // the manager the login made
};

TEST_F(DocumentCreateTest, ANewDocumentGetsItsRowsInEveryProjectVariant) {
    dvfKeyObj file(77);
    ASSERT_EQ(manager->CreateDocument(Request(), abpKeyObj(kPlan), pavKeyObj(kPagination), kavKeyObj(kBeta), file), 0)
        << log.All();
    ASSERT_NE(file.dvfkeyi, 0);

    // One document number in both variants, with what the request and the template give.
    const auto documents = Rows(
        "SELECT dokkeyi, dokkavkeyi, dokvgbkeyi, dokdvakeyi, doksnei || '-' || doksnli, dokpods, dokpwii, dokphei, "
        "dokownc, dokvf1c, dokvf10c, dokinfc, COALESCE(dokbenc, '') FROM dok WHERE dokkatkeyi = 11800001 AND "
        "dokkeyi <> 11800101 ORDER BY dokkavkeyi");
    ASSERT_EQ(documents.size(), 2u);
    const std::string number = documents[0][0], variant = documents[0][3];
    EXPECT_NE(number, "42");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(documents[i][0], number);
        EXPECT_EQ(documents[i][1], std::to_string(i == 0 ? kAlpha : kBeta));
        EXPECT_EQ(documents[i][3], variant);
        EXPECT_EQ(std::vector<std::string>(documents[i].begin() + 4, documents[i].end()),
                  (std::vector<std::string>{"3-5", "2", "210000", "297000", "EDITOR", "Field one", "Field ten",
                                            "New flyer", ""}));
        EXPECT_EQ(documents[i][2], std::to_string(kTemplate));
    }

    // The document variant "Standard" on the template; a variant file per project variant, the
    // asked one handed back.
    EXPECT_EQ(Rows("SELECT dvakeyi, dvavgbkeyi, dvabezc FROM dva WHERE dvadokkeyi = " + number),
              (std::vector<std::vector<std::string>>{{variant, std::to_string(kTemplate), "Standard"}}));
    const auto files = Rows("SELECT dvfkeyi, dvfkavkeyi, dvfdlad IS NOT NULL FROM dvf WHERE dvfdvakeyi = " + variant +
                            " ORDER BY dvfkavkeyi");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1][0], std::to_string(file.dvfkeyi));
    EXPECT_EQ(files[1][1], std::to_string(kBeta));
    EXPECT_NE(files[0][0], files[1][0]);
    EXPECT_EQ(files[0][2], "1");

    // A workflow object per variant in the plan's first status: the lowest number, and among
    // the statuses sharing it the first in the plan's order.
    const std::string first = Text("SELECT stakeys FROM sta WHERE staabpkeyi = 11800060 ORDER BY stanums");
    EXPECT_NE(first, "11801");
    EXPECT_EQ(Rows("SELECT wobvarkeyi, wobabpkeyi, wobstakeys FROM wob WHERE wobtyps = 150 AND wobobjkeyi = " + number +
                   " ORDER BY wobvarkeyi"),
              (std::vector<std::vector<std::string>>{{std::to_string(kAlpha), std::to_string(kPlan), first},
                                                     {std::to_string(kBeta), std::to_string(kPlan), first}}));
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT wobkeyi) FROM wob WHERE wobtyps = 150 AND wobobjkeyi = " + number), 2);

    // Pages 3 to 5 are 0, 1 and 2 in each variant; the pagination entry is the document's.
    EXPECT_EQ(
        Rows("SELECT dpgkavkeyi, group_concat(dpgsnrs, ',') FROM (SELECT dpgkavkeyi, dpgsnrs FROM dpg WHERE "
             "dpgdokkeyi = " +
             number + " ORDER BY dpgkavkeyi, dpgsnrs) GROUP BY dpgkavkeyi ORDER BY dpgkavkeyi"),
        (std::vector<std::vector<std::string>>{{std::to_string(kAlpha), "0,1,2"}, {std::to_string(kBeta), "0,1,2"}}));
    EXPECT_EQ(Rows("SELECT pagdokkeyi, pagkavkeyi, pagpavkeyi FROM pag WHERE pagpavkeyi = 11800070"),
              (std::vector<std::vector<std::string>>{{number, "0", std::to_string(kPagination)}}));
}

struct Refusal {
    const char *what;
    dokData row;
    int32_t plan;
    int32_t variant;
    int32_t code;
};

TEST_F(DocumentCreateTest, RequestsThatCannotBeCreatedLeaveNothingAndNoKey) {
    dokData withoutProject = Request();
    withoutProject.dokkatkeyi = 0;
    const Refusal cases[] = {
        {"first page 0", Request(kProject, 0, 5), kPlan, kAlpha, 0},
        {"last page 0", Request(kProject, 3, 0), kPlan, kAlpha, 0},
        {"no template", Request(kProject, 3, 5, 0), kPlan, kAlpha, 0},
        {"no plan", Request(), 0, kAlpha, 0},
        {"project without variants", Request(kEmptyProject), kPlan, kAlpha, 0},
        {"variant of another project", Request(), kPlan, kOtherVariant, VESKNGERR_KAV_NOT_IN_DB},
        {"no variant named", Request(), kPlan, 0, VESKNGERR_KAV_NOT_IN_DB},
        {"no project", withoutProject, kPlan, kAlpha, VESKNGERR_KAT_NOT_IN_DB},
        {"template not stored", Request(kProject, 3, 5, 11899999), kPlan, kAlpha, VESKNGERR_VGB_NOT_IN_DB},
    };
    for (const Refusal &c : cases) {
        dvfKeyObj file(77);
        EXPECT_EQ(manager->CreateDocument(c.row, abpKeyObj(c.plan), pavKeyObj(kPagination), kavKeyObj(c.variant), file),
                  c.code)
            << c.what;
        EXPECT_EQ(file.dvfkeyi, 0) << c.what;
        EXPECT_EQ(NewRows(), 0) << c.what;
    }
}

TEST_F(DocumentCreateTest, AFailureAfterTheFirstRowsRollsTheWholeDocumentBack) {
    // The page 0 row of the next document in the second variant is there already: the page
    // inserts, near the end, fail on it.
    const int32_t next = NextKey("dok");
    Sql("INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs) VALUES (" + std::to_string(next) + ", 11800012, 0)");
    dvfKeyObj file;
    EXPECT_NE(manager->CreateDocument(Request(), abpKeyObj(kPlan), pavKeyObj(kPagination), kavKeyObj(kAlpha), file), 0);
    EXPECT_EQ(file.dvfkeyi, 0);
    Sql("DELETE FROM dpg WHERE dpgdokkeyi = " + std::to_string(next));
    EXPECT_EQ(NewRows(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokkeyi = " + std::to_string(next)), 0);
    // Nor does the session's row cache answer with a row that was rolled back.
    dokData ghost;
    EXPECT_EQ(ClientDokMgr(ObjectModel()).LoadByKey(dokKeyObj(next, kAlpha), ghost, 0), VESKNGERR_DOK_NOT_IN_DB);

    // The same request goes through once the obstacle is gone.
    ASSERT_EQ(manager->CreateDocument(Request(), abpKeyObj(kPlan), pavKeyObj(0), kavKeyObj(kAlpha), file), 0)
        << log.All();
    EXPECT_NE(file.dvfkeyi, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pag WHERE pagpavkeyi = 11800070"), 0);
}

TEST_F(DocumentCreateTest, AFurtherVariantGetsAFilePerProjectVariantOfItsDocument) {
    dvfKeyObj file;
    ASSERT_EQ(manager->CreateDocumentVariant(dokKeyObj(kBase, kBeta), vgbKeyObj(kSmallTemplate), W("Small format"),
                                             kavKeyObj(kAlpha), file),
              0)
        << log.All();
    const auto variants = Rows("SELECT dvakeyi, dvavgbkeyi, dvabezc FROM dva WHERE dvadokkeyi = 11800101 AND "
                               "dvakeyi <> 11800201");
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(variants[0][1], std::to_string(kSmallTemplate));
    EXPECT_EQ(variants[0][2], "Small format");
    const auto files =
        Rows("SELECT dvfkeyi, dvfkavkeyi, dvfdlad IS NOT NULL FROM dvf WHERE dvfdvakeyi = " + variants[0][0] +
             " ORDER BY dvfkavkeyi");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], (std::vector<std::string>{std::to_string(file.dvfkeyi), std::to_string(kAlpha), "1"}));
    EXPECT_EQ(files[1][1], std::to_string(kBeta));
    EXPECT_EQ(files[1][2], "1");
    // The document itself is not touched.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dok WHERE dokkeyi = 11800101 AND dokdvakeyi = 11800201"), 2);
}

struct VariantRefusal {
    const char *what;
    dokKeyObj document;
    int32_t templ;
    int32_t variant;
    int32_t code;
};

TEST_F(DocumentCreateTest, VariantRequestsThatCannotBeCreatedLeaveNothingAndNoKey) {
    const VariantRefusal cases[] = {
        {"no document number", dokKeyObj(0, kAlpha), kTemplate, kAlpha, 0},
        {"no document variant", dokKeyObj(kBase, 0), kTemplate, kAlpha, 0},
        {"no template", dokKeyObj(kBase, kAlpha), 0, kAlpha, 0},
        {"document not stored", dokKeyObj(11899999, kAlpha), kTemplate, kAlpha, VESKNGERR_DOK_NOT_IN_DB},
        {"template not stored", dokKeyObj(kBase, kAlpha), 11899999, kAlpha, VESKNGERR_VGB_NOT_IN_DB},
        {"variant the document lacks", dokKeyObj(kBase, kAlpha), kTemplate, kOtherVariant, VESKNGERR_KAV_NOT_IN_DB},
    };
    for (const VariantRefusal &c : cases) {
        dvfKeyObj file(77);
        EXPECT_EQ(
            manager->CreateDocumentVariant(c.document, vgbKeyObj(c.templ), W("Refused"), kavKeyObj(c.variant), file),
            c.code)
            << c.what;
        EXPECT_EQ(file.dvfkeyi, 0) << c.what;
        EXPECT_EQ(NewRows(), 0) << c.what;
    }
}

} // namespace document_create_test
