// Catalogues and catalogue variants of the garden catalogue type from the demo rows: free-field
// texts through the type's definitions, variants, pagination variants and the printing-plant
// text under the central configuration.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/proxies/CentralConfig.h"
#include "tests/managers/objects/CatalogTypesSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace catalogs_test {

using namespace catalogtypes;
using demosession::S;
using demosession::W;

// Loads one catalogue and its two variants before each test. The objects belong to the catalogue
// manager, so the tests must not delete them.
class CatalogsTest : public CatalogTypesSession {
protected:
    void SetUp() override {
        CatalogTypesSession::SetUp();
        // Without this check a failed base SetUp would let the lines below call through catalogs
        // while it may still be null.
        if (HasFatalFailure())
            return;
        catalog = catalogs->FindCatalog(katKeyObj(kCatalog));
        north = catalogs->FindCatalogVariant(kavKeyObj(kNorth));
        south = catalogs->FindCatalogVariant(kavKeyObj(kSouth));
        ASSERT_TRUE(catalog && north && south);
    }

    Catalog *catalog = nullptr;
    CatalogVariant *north = nullptr;
    CatalogVariant *south = nullptr;
};

TEST_F(CatalogsTest, FreeFieldTextsGoThroughTheTypesDefinitions) {
    // Addresses are compared: both sides must be the one object that the type manager keeps for
    // kGarden.
    EXPECT_EQ(catalog->GetCatalogType(), Garden());
    EXPECT_EQ(catalog->GetUsedCatalogFieldCount(), 2);
    EXPECT_EQ(north->GetUsedVariantFieldCount(), 3);
    // The texts are fetched while the array is being built, before the loop starts; the loop
    // merely compares them.
    struct Case {
        const char *what;
        ZTWString text;
        const char *expected;
    };
    // Every index up to 9 has a definition (the default one of type 0 at least); the
    // formatter is passed 0, 1 and 0.
    const Case cases[] = {
        {"catalogue 1", catalog->GetFreeFieldText(0), "[plain one||0|010]"},
        {"catalogue 2", catalog->GetFreeFieldText(1), "[season two|Season|1|010]"},
        {"catalogue 10", catalog->GetFreeFieldText(9), "[tenth||0|010]"},
        {"catalogue 11", catalog->GetFreeFieldText(10), ""},
        {"catalogue -1", catalog->GetFreeFieldText(-1), ""},
        {"variant 3", north->GetFreeFieldText(2), "[third|Third|1|010]"},
        {"variant 1", north->GetFreeFieldText(0), "[first||0|010]"},
        {"variant 11", north->GetFreeFieldText(10), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(S(c.text), c.expected);
    }

    // Without its catalogue type the stored text comes back as it is.
    katData row;
    catalog->GetData(row);
    // No type is expected under key 8000008, so the lookup fails and there is no definition to
    // format with. The text comes back without brackets, which shows that the formatter was not
    // used.
    row.katktykeyi = 8000008;
    Catalog orphan(doubles->model, row);
    EXPECT_EQ(S(orphan.GetFreeFieldText(1)), "season two");
    EXPECT_EQ(orphan.GetUsedCatalogFieldCount(), 0);
    kavData variantRow;
    north->GetData(variantRow);
    // Here the link breaks one step earlier: the variant does not find its catalogue and so cannot
    // reach a type either.
    variantRow.kavkatkeyi = 8000019;
    CatalogVariant lost(doubles->model, variantRow);
    EXPECT_EQ(S(lost.GetFreeFieldText(2)), "third");
    EXPECT_EQ(lost.GetUsedVariantFieldCount(), 0);
}

TEST_F(CatalogsTest, VariantsAndTheirTypes) {
    EXPECT_EQ(catalog->GetFlags(), 6);
    EXPECT_EQ(catalog->GetVariantCount(), 2);
    // Reached through the catalogue, the variant is the same object the fixture fetched directly.
    EXPECT_EQ(catalog->GetVariant(kavKeyObj(kSouth)), south);
    EXPECT_EQ(north->GetCatalogKey().katkeyi, kCatalog);
    EXPECT_EQ(north->GetCatalog(), catalog);
    EXPECT_EQ(north->GetVariantTypeCtrs(), -1);
    EXPECT_EQ(south->GetVariantTypeCtrs(), 3);
    ASSERT_NE(north->GetVariantType(), nullptr);
    EXPECT_EQ(north->GetVariantType()->GetKey().kvtkeyi, kNorthType);
    // A variant whose type is unknown answers 0.
    kavData row;
    north->GetData(row);
    row.kavkvtkeyi = 8000004;
    EXPECT_EQ(CatalogVariant(doubles->model, row).GetVariantTypeCtrs(), 0);
    // A failing manager gives no count.
    catalogs->failure = 0x70019;
    ZTObjArr keys;
    // GetVariantKeys passes the manager's code on unchanged, while GetVariantCount turns it into
    // 0. A count of 0 therefore does not tell a catalogue without variants from a failed lookup.
    EXPECT_EQ(catalog->GetVariantKeys(keys), 0x70019);
    EXPECT_EQ(catalog->GetVariantCount(), 0);
}

TEST_F(CatalogsTest, PaginationVariantsKeepTheFirstNameAndSortByNameWithoutCase) {
    // Key 1 is given twice. The second call also answers 0, but its name is dropped and "beta"
    // stays.
    for (auto [key, name] :
         {std::pair{3, "Gamma"}, std::pair{1, "beta"}, std::pair{2, "Alpha"}, std::pair{1, "second beta"}})
        ASSERT_EQ(catalog->AddPaginationVariant(key, W(name)), 0);
    ZTKeyArr keys;
    ASSERT_EQ(catalog->GetPaginationVariantKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    // The keys come in the order of adding, 3, 1, 2, and not sorted by key or name.
    EXPECT_EQ(keys.GetAt(0), 3);
    EXPECT_EQ(keys.GetAt(1), 1);
    EXPECT_EQ(keys.GetAt(2), 2);
    LBArray2 sorted;
    ASSERT_EQ(catalog->GetPaginationVariants(sorted), 0);
    std::vector<std::string> names;
    for (int32_t i = 0; i < sorted.GetCount(); ++i)
        names.push_back(S(*sorted.GetTextAt(i)));
    // A comparison that respects case would put "beta" last, since capitals sort before small
    // letters; here it stands between "Alpha" and "Gamma".
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
    // The catalogue's own list keeps its order, and a copy keeps the list.
    std::unique_ptr<ZTObject> copy(catalog->Clone());
    ASSERT_EQ(static_cast<const Catalog &>(*copy).GetPaginationVariantKeys(keys), 0);
    EXPECT_EQ(keys.GetAt(0), 3);
}

// Printing-plant planning as the central configuration has it at login.
class PrintingPlantTest : public CatalogsTest {
protected:
    // Just the pointers are kept, so the texts must outlive the fixture; the derived classes pass
    // string literals.
    PrintingPlantTest(const char *enabled, const char *layout) : m_enabled(enabled), m_layout(layout) {}
    void BeforeLogin() override {
        // Writes one configuration row for the switch and one for the layout. Both have to be
        // there before the login, so they are inserted in this hook and not in SetUp, which runs
        // the login.
        for (auto [key, value] : {std::pair{"PrintingPlantPlanningEnabled", m_enabled},
                                  std::pair{"PrintingPlantPlanningTemplate", m_layout}})
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                            "'PrintingPlantPlanning', '") +
                key + "', '" + value + "')");
    }

private:
    const char *m_enabled;
    const char *m_layout;
};

class PlanningWithoutLayoutTest : public PrintingPlantTest {
protected:
    PlanningWithoutLayoutTest() : PrintingPlantTest("1", "") {}
};

class PlanningWithLayoutTest : public PrintingPlantTest {
protected:
    // The name token stands in the layout twice, so replacing just the first occurrence would be
    // noticed.
    PlanningWithLayoutTest() : PrintingPlantTest("1", "$(DRUBEZC) / $(DRUBEZC): $(DRUVF2C)-$(DRUVF4C)") {}
};

class PlanningOffTest : public PrintingPlantTest {
protected:
    // A layout is given although planning is off, so an empty text can be put down to the switch
    // and not to a layout that is lacking.
    PlanningOffTest() : PrintingPlantTest("0", "$(DRUBEZC)") {}
};

TEST_F(PlanningWithoutLayoutTest, TheTextIsComposedFromThePlantsRow) {
    // Name, ", " street (druvf1c is empty and adds nothing), " " postcode; druvf2c unused.
    EXPECT_EQ(S(north->GetPrintingPlantText()), "Print works North, Harbour road 20095");
    // A variant without a printing plant has no text.
    EXPECT_TRUE(south->GetPrintingPlantText().IsEmpty());
}

TEST_F(PlanningWithLayoutTest, EveryTokenOfTheLayoutIsReplaced) {
    // The characters between the tokens are copied as they are. DRUVF2C gives "unused" and DRUVF4C
    // gives "20095", joined by the layout's hyphen.
    EXPECT_EQ(S(north->GetPrintingPlantText()), "Print works North / Print works North: unused-20095");
}

TEST_F(PlanningWithLayoutTest, TheTextIsBuiltOncePerObjectAndAgainByCopies) {
    // This first call is needed: it makes the object build and keep its text. Without it the text
    // would be built after the update below and show the new name.
    ASSERT_EQ(S(north->GetPrintingPlantText()), "Print works North / Print works North: unused-20095");
    // The row changes behind the object's back, so the next check tells a kept text from one read
    // again.
    Sql("UPDATE dru SET drubezc = 'Print works South' WHERE drukeyi = 8000030");
    EXPECT_EQ(S(north->GetPrintingPlantText()), "Print works North / Print works North: unused-20095");
    // The copy does not take over the finished text. It builds its own from the current row and so
    // shows the new name.
    CatalogVariant copy(*north);
    EXPECT_EQ(S(copy.GetPrintingPlantText()), "Print works South / Print works South: unused-20095");
}

TEST_F(PlanningOffTest, NothingIsBuilt) {
    EXPECT_TRUE(north->GetPrintingPlantText().IsEmpty());
}

} // namespace catalogs_test
