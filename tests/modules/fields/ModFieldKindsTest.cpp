// The flyer document "Weekly flyer" of the placeholder project, loaded from a copy of the demo
// database: the name tokens of its file names, and the texts of its document, page, project,
// project-variant and variant-type fields, worked out by hand from the demo rows.
#include "app/contracts/FieldContext.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "host/values/records/PlhMark.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"
#include "modules/fields/PlaceholderSubstitute.h"
#include "tests/managers/objects/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mod_field_kinds_test {

using demosession::S;
using testsupport::W;

constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kVariant = 18900200;

class ModFieldKindsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        fields = std::make_unique<ModField>(factory);
    }
    void TearDown() override {
        fields.reset();
        EditorSession::TearDown();
    }

    // "Weekly flyer" on pages 1 to 4, as the read-only model the document manager loads.
    Document *OpenFlyer() {
        DocumentMgr documents(factory);
        EXPECT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFlyerFile)), 0) << log.All();
        return documents.FindDocument(dvfKeyObj(kFlyerFile));
    }

    std::string Expanded(Document *document, const char *pattern, const int32_t *page = nullptr, int32_t side = -1,
                         int32_t mode = PlaceholderSubstitute::kAsText) {
        PlaceholderSubstitute substitute(nullptr);
        substitute.SetText(W(pattern));
        ZTWString text;
        EXPECT_EQ(substitute.SubstituteFor(document, text, page, side, mode), 0) << pattern;
        return S(text);
    }

    std::unique_ptr<ModField> fields;
};

TEST_F(ModFieldKindsTest, NameTokensTakeTheFlyersRows) {
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    const int32_t three = 3;
    const struct {
        const char *pattern;
        const int32_t *page;
        int32_t side;
        const char *text;
    } cases[] = {
        {"$(WPFrom)##-$(WPTo)##", nullptr, -1, "01-04"},
        {"$(WPFrom)##-$(WPTo)##", &three, -1, "03-03"},
        {"$(Catalog)_$(CatalogVarLevel1)", nullptr, -1, "Market hall flyer_Flyer base"},
        {"$(User)", nullptr, -1, "EDITOR"},
        // A page of a document of more than one page: its side by its place.
        {"$(LeftRightPage)", &three, -1, "ri"},
        {"[$(LeftRightPage)]", nullptr, 2, "[]"},
        {"$(DocVar)", nullptr, -1, "Weekly flyer layout"},
        // The project type defines no project fields: the token stays.
        {"$(CatFld7)", nullptr, -1, "$(CatFld7)"},
        {"$(Week)$(TargetName)", nullptr, -1, "$(Week)$(TargetName)"},
        {"no tokens", nullptr, -1, "no tokens"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Expanded(flyer, c.pattern, c.page, c.side), c.text) << c.pattern;
}

TEST_F(ModFieldKindsTest, ANameTokenValueIsMadeSafeForAPathAndNotExpandedAgain) {
    Sql("UPDATE kat SET katbezc = '../$(User)/x' WHERE katkeyi = 18900100");
    Document *flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(Expanded(flyer, "$(Catalog)", nullptr, -1), "../$(User)/x");
    const std::string path =
        Expanded(flyer, "$(Catalog)-$(WPFrom)", nullptr, -1, PlaceholderSubstitute::kAsPathComponent);
    EXPECT_EQ(path.find('/'), std::string::npos) << path;
    EXPECT_EQ(path.find("EDITOR"), std::string::npos) << path;
    EXPECT_NE(path.find("-1"), std::string::npos) << path;
}

} // namespace mod_field_kinds_test
