/*
 * Checks the descriptor that MobileExporter::BuildDescriptor makes from a catalogue: header
 * values, marked fields and properties, and entries for the variants that have a variant type. The
 * fixture writes its rows into the demo copy and logs in afterwards; the test then loads the
 * catalogue through ClientCatalogMgr and passes it on with a fixed run date. Some rows are there
 * to stay out of the result, such as unmarked fields that have a value, so the expected texts
 * cover what is left out as well.
 */
#include "modules/mobile/export/MobileExporter.h"

#include "base/core/value/ZTDatum.h"
#include "datamodel/katData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobiledescriptortest {

using testsupport::Narrow;

// Serves the descriptor and its variants alike. A property with an empty value still shows as its
// name and an equals sign, which tells it apart from one that was left out.
std::string Properties(const ZTObjArr &properties) {
    std::string out;
    for (int32_t i = 0; i < properties.GetCount(); ++i) {
        const auto &p = *static_cast<const VeskMobileProperty *>(properties.GetAt(i));
        out += Narrow(p.name) + "=" + Narrow(p.value) + ";";
    }
    return out;
}

// The demo's spring flyer (project 10, type "Flyer") with the fields, properties and stores of
// the mobile export added to the copy before the login.
class MobileDescriptorTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE kat SET katpf1c = 'Spring', katpf3c = 'internal', katinac = 'spring' WHERE katkeyi = 10");
        Sql("UPDATE kvt SET kvtinac = 'region', kvtvf1c = 'South' WHERE kvtkeyi = 5");
        Sql("UPDATE kav SET kavkvtkeyi = 5, kavvf1c = 'Fresh' WHERE kavkeyi = 100");
        // The third value is fdfflgi, 64 for a field that goes out and 0 for one that does not.
        // The statement below adds the fdftyps of 1 to each row.
        const char *fields[] = {"'katpf1c', 'Season', 64", "'katpf2c', 'Theme', 64", "'katpf3c', 'Hidden', 0",
                                "'kvtvf1c', 'Area', 64",   "'kvtvf2c', 'Unset', 64", "'kavvf1c', 'Motto', 64"};
        for (const char *f : fields)
            Sql(std::string(
                    "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdfflgi, fdftyps) VALUES (1, 0, ") +
                f + ", 1)");
        // Format is marked and gets a value, Paper is marked without one, and Internal gets a
        // value but has no mark, so Format=A4 is the one property expected.
        for (const char *p : {"9101, 'Format', 64", "9102, 'Paper', 64", "9103, 'Internal', 0"})
            Sql(std::string("INSERT INTO pty (ptyktykeyi, ptyotys, ptytyps, ptylens, ptyscos, ptykeyi, ptybezc, "
                            "ptyflgi) VALUES (1, 130, 1, 0, 0, ") +
                p + ")");
        Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (10, 130, 0, 0, "
            "9101, 'A4')");
        Sql("INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (10, 130, 0, 0, "
            "9103, 'secret')");
        // This store is listed by its stoinac. The next one has an empty stoinac and falls back to
        // its stobezc, which gives the list "berlin Hamburg".
        Sql("INSERT INTO sto (stokeyi, stoktykeyi, stobezc, stoinac) VALUES (801, 1, 'Berlin store', 'berlin')");
        Sql("INSERT INTO sto (stokeyi, stoktykeyi, stobezc, stoinac) VALUES (802, 1, 'Hamburg', '')");
        Sql("INSERT INTO soz VALUES (801, 110, 5, 0)");
        Sql("INSERT INTO soz VALUES (802, 110, 5, 0)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(MobileDescriptorTest, HeaderMarkedFieldsPropertiesAndVariants) {
    testsupport::TextApp app(factory);
    Catalog *catalog = nullptr;
    ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(10), &catalog), 0) << log.All();
    ASSERT_NE(catalog, nullptr);
    // Handing in a fixed date instead of reading the clock lets katexpd be compared exactly.
    const ZTDatum runDate = mobiletest::Local(2026, 5, 4, 10, 30);
    VeskMobileDescriptor descriptor;
    // A value set beforehand shows that BuildDescriptor replaces the name in a descriptor that was
    // already used.
    descriptor.katbezc = testsupport::W("left over");
    ASSERT_EQ(MobileExporter(&app).BuildDescriptor(*catalog, lanKeyObj(0), runDate, descriptor), 0) << log.All();
    EXPECT_EQ(descriptor.katkeyi, 10);
    EXPECT_EQ(Narrow(descriptor.katbezc), "Spring flyer");
    EXPECT_EQ(Narrow(descriptor.katinac), "spring");
    EXPECT_EQ(Narrow(descriptor.ktybezc), "Flyer");
    EXPECT_EQ(descriptor.katexpd.Compare(runDate), 0);
    // A marked field goes out also when empty; an unmarked one and a property without value not.
    EXPECT_EQ(Properties(descriptor.properties), "Season=Spring;Theme=;Format=A4;");
    // Variants 100 and 102 share the variant type 5 and give two entries with its id; 101 has none.
    std::string variants;
    // An entry carries the key of the variant type and not of the variant, so both lines begin
    // with 5. Area comes from the shared type and appears twice, while Motto comes from the
    // kavvf1c of variant 100 and appears once.
    for (int32_t i = 0; i < descriptor.variants.GetCount(); ++i) {
        const auto &v = *static_cast<const VeskMobileVariant *>(descriptor.variants.GetAt(i));
        variants += std::to_string(v.kvtkeyi) + " " + Narrow(v.kvtbezc) + " " + Narrow(v.kvtinac) + " [" +
                    Narrow(v.stolist) + "] " + Properties(v.properties) + "\n";
    }
    // Variant fields go out only with a value.
    // In the catalogue manager's order: 102, then 100.
    EXPECT_EQ(variants, "5 Region region [berlin Hamburg] Area=South;\n"
                        "5 Region region [berlin Hamburg] Area=South;Motto=Fresh;\n");
}

} // namespace mobiledescriptortest
