// Every fixed key of the central configuration, one row each: its value before the first load,
// when the configuration does not set it, when it does, and from a detached proxy; the range
// rules at both ends; keys the catalogue does not know stay in the store.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTSessionSettings.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/config/ZTWConfig.h"
#include "db/cnfData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace central_config_settings_test {

using demosession::S;
using demosession::W;

using Getter = std::function<std::string(ICentralConfig &)>;

// Wraps a member pointer in a closure that takes the configuration as an argument, so one table
// row can be read from a bare CentralConfigImpl, a proxy on the factory and a detached proxy. The
// result becomes text, so numbers and strings share one comparison in Expect.
Getter Int(int32_t (ICentralConfig::*get)()) {
    return [get](ICentralConfig &c) { return std::to_string((c.*get)()); };
}
// A separate factory because a pointer to a method returning int16_t does not convert to one
// returning int32_t. The value is promoted to int before it becomes text, so it prints as a
// number.
Getter Short(int16_t (ICentralConfig::*get)()) {
    return [get](ICentralConfig &c) { return std::to_string((c.*get)()); };
}
// Text getters start from "kept", so that a getter that leaves its output alone shows.
Getter Narrow(void (ICentralConfig::*get)(ZTString &)) {
    // The start text tells two outcomes apart: "" means the getter wrote an empty value, "kept"
    // means it did not touch its output. The detached proxy is expected to give "kept" for the
    // four position number lists.
    return [get](ICentralConfig &c) {
        ZTString out("kept");
        (c.*get)(out);
        return std::string(out.GetText());
    };
}
// Same probe for wide text, with a different expectation for the detached proxy: the rows that use
// this getter expect "" there, so the output has to be cleared and not left at "kept".
Getter Wide(void (ICentralConfig::*get)(ZTWString &)) {
    return [get](ICentralConfig &c) {
        ZTWString out(u"kept");
        (c.*get)(out);
        return S(out);
    };
}
// One call fills field, operator and operand together, and each of the three table rows picks its
// own part. The part must be 0, 1 or 2, as it indexes the local array unchecked.
Getter Flash(int part) {
    return [part](ICentralConfig &c) {
        ZTWString out[3] = {ZTWString(u"kept"), ZTWString(u"kept"), ZTWString(u"kept")};
        c.GetConditionalFlashArticleField(out[0], out[1], out[2]);
        return S(out[part]);
    };
}
// Ignores the configuration it is handed, because the value comes from a static method of
// CentralConfigImpl. A fresh implementation or a detached proxy therefore shows what an earlier
// load left, and the row has kAny in those two columns.
Getter DoneCatalogs() {
    return [](ICentralConfig &) { return std::to_string(CentralConfigImpl::UpdateDoneCatalogs()); };
}

// Marks a column that Expect skips. It is compared as text, so a setting whose real value is "*"
// could not be checked with this table.
constexpr const char *kAny = "*"; // process-wide, set by whatever loaded last

// The rows are filled by position, so a new field must go into each row at the same place. The
// four expected values are separate because they can all differ: JobListMaxEntries is 0 before a
// load, 1000 without the key, 500 with it, and ThumbnailSize is 100, 100, 150 and 0 when detached.
struct Setting {
    const char *section;
    const char *key;
    // Chosen so that the parsed value differs from the fallback, or a key that is never read would
    // go unnoticed. WorkflowEnabled is the exception, with 1 in both columns; its off state is
    // covered by the workflow cases further down.
    const char *stored;
    Getter get;
    const char *initial;  // before the first load
    const char *fallback; // loaded, the configuration does not set the key
    const char *parsed;   // loaded with the stored text
    const char *detached; // the proxy without implementation
};

using IC = ICentralConfig;

// The order of the rows is part of the contract. Tests pick rows by index: 8 is Customer, 17 to 21
// are the workflow keys from WorkflowEnabled to AskAcceptJob, 33 is ComponentInheritance. The last
// test also derives the expected section order from it. A row inserted in the middle shifts those
// indexes, and nothing at compile time notices.
const std::vector<Setting> &Settings() {
    // Built once on the first call and never changed, so the addresses of its elements stay valid
    // and the tests can pass rows around as plain pointers.
    static const std::vector<Setting> settings = {
        {"Document", "LockAlways", "Y", Int(&IC::GetLockAlways), "1", "0", "1", "0"},
        {"Document", "SaveUsingWebService", "Y", Int(&IC::GetSaveUsingWebService), "0", "0", "1", "0"},
        {"PositionNumbers", "SortAllVariants", "N", Int(&IC::GetSortAllVariants), "1", "1", "0", "1"},
        {"PositionNumbers", "AlphaUppercase", "N", Int(&IC::GetAlphaUppercase), "1", "1", "0", "0"},
        {"PositionNumbers", "NumericPositiveList", "1,2", Narrow(&IC::GetNumericPositiveList), "", "", "1,2", "kept"},
        {"PositionNumbers", "NumericNegativeList", "-1", Narrow(&IC::GetNumericNegativeList), "", "", "-1", "kept"},
        {"PositionNumbers", "AlphaPositiveList", "a", Narrow(&IC::GetAlphaPositiveList), "", "", "a", "kept"},
        {"PositionNumbers", "AlphaNegativeList", "z", Narrow(&IC::GetAlphaNegativeList), "", "", "z", "kept"},
        {"Admin", "Customer", "tEVORN", Short(&IC::GetCustomer), "0", "0", "6", "0"},
        {"Admin", "EnforcedCopyMode", "copy", Wide(&IC::GetEnforcedCopyMode), "", "", "copy", ""},
        {"Admin", "UseDepartments", "Y", Int(&IC::GetUseDepartments), "1", "0", "1", "1"},
        {"Admin", "UseSpellchecking", "Y", Int(&IC::GetUseSpellchecking), "0", "0", "1", "0"},
        {"Admin", "IgnoreCaseBySearch", "7", Int(&IC::GetIgnoreCaseBySearch), "0", "0", "7", "0"},
        {"Image", "PhotoshopPresent", "Y", Int(&IC::GetPhotoshopPresent), "0", "0", "1", "0"},
        {"Image", "UsePhotoshopForPDF", "J", Int(&IC::GetUsePhotoshopForPDF), "0", "0", "1", "0"},
        {"Image", "PhotoshopTimeout", "30", Int(&IC::GetPhotoshopTimeout), "4", "4", "30", "0"},
        {"DialogOptions", "StatusDlgCloseDoc", "C", Short(&IC::GetStatusDlgCloseDoc), "0", "0", "2", "0"},
        {"Workflow", "WorkflowEnabled", "1", Int(&IC::GetWorkflowEnabled), "0", "1", "1", "0"},
        {"Workflow", "StrictRoleCheck", "Y", Int(&IC::GetStrictRoleCheck), "0", "0", "1", "0"},
        {"Workflow", "ResourcePlanningEnabled", "Y", Int(&IC::GetResourcePlanningEnabled), "0", "0", "1", "0"},
        {"Workflow", "JobListMaxEntries", "500", Int(&IC::GetJobListMaxEntries), "0", "1000", "500", "0"},
        {"Workflow", "AskAcceptJob", "N", Int(&IC::GetAskAcceptJob), "1", "1", "0", "1"},
        {"Thumbnails", "JPEGOnly", "N", Int(&IC::GetJPEGOnly), "1", "1", "0", "0"},
        {"Thumbnails", "Quality", "50", Short(&IC::GetThumbnailQuality), "0", kAny, "50", "0"},
        {"Thumbnails", "Size", "150", Int(&IC::GetThumbnailSize), "100", "100", "150", "0"},
        {"Elements", "References", "N", Int(&IC::GetReferences), "1", "1", "0", "0"},
        {"Elements", "SortArticlesOnDocumentOpen", "Y", Int(&IC::GetSortArticlesOnDocumentOpen), "0", "0", "1", "0"},
        {"Elements", "ElementSplitEnabled", "Y", Int(&IC::GetElementSplitEnabled), "0", "0", "1", "0"},
        {"Elements", "SyncLayoutIfSameArticle", "Y", Int(&IC::GetSyncLayoutIfSameArticle), "0", "0", "1", "0"},
        {"Elements", "ElementUniqueKey", "artnr", Wide(&IC::GetElementUniqueKey), "", "", "artnr", ""},
        {"Attributes", "DisableAttrOrder", "Y", Int(&IC::GetDisableAttrOrder), "0", "0", "1", "0"},
        {"Attributes", "SortAttrByMandatory", "Y", Int(&IC::GetSortAttrByMandatory), "0", "0", "1", "0"},
        {"Components", "CopytextBoxesAtEveryElement", "Y", Int(&IC::GetCopytextBoxesAtEveryElement), "0", "0", "1",
         "0"},
        {"Components", "ComponentInheritance", "Y", Int(&IC::GetComponentInheritance), "0", "0", "1", "0"},
        {"Components", "AutoGroupOnOpen", "grp", Wide(&IC::GetAutoGroupOnOpen), "", "", "grp", ""},
        {"Components", "PlaceStaggeredOffset", "10", Int(&IC::GetPlaceStaggeredOffset), "0", "25", "10", "0"},
        {"Components", "SuppressZOrderRepairOnDocOpen", "Y", Int(&IC::GetSuppressZOrderRepairOnDocOpen), "0", "0", "1",
         "0"},
        {"Placement", "Auto", "Y", Int(&IC::GetPlacementAuto), "0", "0", "1", "0"},
        {"Placeholder", "ConcatOrderPrePostfix", "Y", Int(&IC::GetConcatOrderPrePostfix), "0", "0", "1", "0"},
        {"Scoping", "UpdateDoneCatalogs", "Y", DoneCatalogs(), kAny, "0", "1", kAny},
        {"PrintingPlantPlanning", "PrintingPlantPlanningEnabled", "Y", Int(&IC::GetPrintingPlantPlanningEnabled), "0",
         "0", "1", "1"},
        {"PrintingPlantPlanning", "PrintingPlantPlanningTemplate", "tpl", Wide(&IC::GetPrintingPlantPlanningTemplate),
         "", "", "tpl", ""},
        {"Cropping", "CroppingEnabled", "Y", Int(&IC::GetCroppingEnabled), "0", "0", "1", "0"},
        {"Prelayout", "PreserveRasterFieldInfo", "Y", Int(&IC::GetPreserveRasterFieldInfo), "0", "0", "1", "0"},
        {"Prelayout", "DefaultImageBoxScaling", "TOPLEFT", Short(&IC::GetDefaultImageBoxScaling), "1", "1", "4", "0"},
        {"Offline", "Enabled", "Y", Int(&IC::GetOfflineEnabled), "0", "0", "1", "0"},
        {"IndexedSearch", "EnableComponentIndexing", "Y", Int(&IC::GetEnableComponentIndexing), "0", "0", "1", "0"},
        {"IndexedSearch", "EnableArticleIndexing", "Y", Int(&IC::GetEnableArticleIndexing), "0", "0", "1", "0"},
        {"IndexedSearch", "EnableElementIndexing", "Y", Int(&IC::GetEnableElementIndexing), "0", "0", "1", "0"},
        {"IndexedSearch", "EnablePropertyIndexing", "Y", Int(&IC::GetEnablePropertyIndexing), "0", "0", "1", "0"},
        {"IndexedSearch", "EnablePriceIndexing", "Y", Int(&IC::GetEnablePriceIndexing), "0", "0", "1", "0"},
        {"IndexedSearch", "EnableAssetIndexing", "Y", Int(&IC::GetEnableAssetIndexing), "0", "0", "1", "0"},
        {"Spellchecking", "DefaultLanguage", "en_GB", Wide(&IC::GetDefaultLanguage), "", "de_DE", "en_GB", ""},
        {"PDFGeneration", "Enabled", "N", Int(&IC::GetPDFGenerationEnabled), "0", "1", "0", "0"},
        {"Compressor", "CompressionEnabled", "Y", Int(&IC::GetCompressionEnabled), "0", "0", "1", "0"},
        {"Features", "SyncComponentsByCategory", "Y", Int(&IC::GetSyncComponentsByCategory), "0", "0", "1", "0"},
        {"Features", "Channels", "Y", Int(&IC::GetChannels), "0", "0", "1", "0"},
        {"Features", "Autopopulation", "Y", Int(&IC::GetAutopopulation), "0", "0", "1", "0"},
        {"Features", "ElementSplitSuggestion", "Y", Int(&IC::GetElementSplitSuggestion), "0", "0", "1", "0"},
        {"Features", "ChangeHistory", "Y", Int(&IC::GetChangeHistory), "0", "0", "1", "0"},
        {"ElementCopyFieldSettings", "ClearOnCatalogChange", "a", Wide(&IC::GetClearOnCatalogChange), "", "", "a", ""},
        {"ElementCopyFieldSettings", "ClearOnObjectIdChange", "b", Wide(&IC::GetClearOnObjectIdChange), "", "", "b",
         ""},
        {"Articles", "ConditionalFlashArticleField", "price", Flash(0), "", "", "price", "kept"},
        {"Articles", "ConditionalFlashArticleFieldOperator", ">", Flash(1), "", "", ">", "kept"},
        {"Articles", "ConditionalFlashArticleFieldOperand", "10", Flash(2), "", "", "10", "kept"},
        {"VeskMobile", "Enabled", "Y", Int(&IC::GetMobileEnabled), "0", "0", "1", "0"},
        {"Automat", "RemoveUnusedMasterPages", "Y", Int(&IC::GetRemoveUnusedMasterPages), "0", "0", "1", "0"},
        {"Autopopulation", "AutopopulationAddPages", "5", Int(&IC::GetAutopopulationAddPages), "1", "3", "5", "1"},
        {"Catchwords", "LimitToProjectChannels", "Y", Int(&IC::GetLimitToProjectChannels), "0", "0", "1", "0"},
    };
    return settings;
}

// The section is needed to tell rows apart: the key "Enabled" occurs under Offline, PDFGeneration
// and VeskMobile.
std::string Name(const Setting &s) {
    return std::string(s.section) + "/" + s.key;
}

// Uses a non-fatal check, so a loop over the table reports each wrong setting and not just the
// first. The label says which row and which of the four states failed.
void Expect(const Setting &s, ICentralConfig &c, const char *expected, const char *what) {
    // Converted to std::string so that the characters are compared; two const char pointers would
    // compare by address.
    if (std::string(expected) != kAny) {
        EXPECT_EQ(s.get(c), expected) << Name(s) << " " << what;
    }
}

// Returns void because ASSERT_EQ leaves the function with a plain return. A failed Add ends this
// helper only; the caller carries on and the test is marked as failed.
void AddRow(ZTObjArr &out, const char *name, const char *section, const char *key, const char *value) {
    cnfData r;
    r.cnfnamc = W(name);
    r.cnfsecc = W(section);
    r.cnftagc = W(key);
    r.cnfvalc = W(value);
    ASSERT_EQ(out.Add(r), 0);
}

class CentralConfigSettingsTest : public ::testing::Test {
protected:
    // The managers have to exist before a test loads rows or reads through a proxy, since both go
    // through this factory.
    void SetUp() override { ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0); }
    // Rows of the configuration "VESK", plus one of another configuration so that the table is
    // never empty.
    int32_t Load(const std::vector<std::pair<const Setting *, const char *>> &values) {
        // A key that is not in the argument gets no row at all, which is how the tests express
        // "not set". That differs from a row with empty text, which the customer test uses as a
        // case of its own.
        ZTObjArr rows;
        AddRow(rows, "OTHER", "Admin", "Unrelated", "1");
        for (const auto &[s, text] : values)
            AddRow(rows, "VESK", s->section, s->key, text);
        // The store is a temporary and gone when this returns. What it loaded outlives it: the
        // tests read the new values through a CentralConfig built on the same factory, even one
        // created before the load.
        return ClientCentralConfigMgr(&factory).LoadFromRows(rows);
    }
    // Finds the row by key alone and takes the first match, so it suits keys that occur once.
    // "Enabled" would select the Offline row.
    int32_t LoadOne(const char *key, const char *text) {
        // The added row is WorkflowEnabled. JobListMaxEntries is read only while the workflow is
        // on; without that its range cases would see the value of an earlier load.
        for (const Setting &s : Settings())
            if (std::string(s.key) == key)
                return Load({{&s, text}, {&Settings()[17], "1"}}); // with the workflow on
        // ADD_FAILURE does not stop the test, so the -1 makes the caller's check for 0 fail and
        // stop it.
        ADD_FAILURE() << key;
        return -1;
    }
    // The fixture is built anew for each test, and so is the factory. Process-wide values, such as
    // the bitmap settings and UpdateDoneCatalogs, are not reset with it.
    DataModelFactory factory;
};

TEST_F(CentralConfigSettingsTest, EverySettingBeforeTheFirstLoadWithoutKeyWithKeyAndDetached) {
    // Read directly and without any load, so the values seen are the ones the constructor leaves.
    // They are not always the defaults of a load: LockAlways is 1 here and 0 after a load without
    // its key.
    CentralConfigImpl fresh(nullptr);
    for (const Setting &s : Settings())
        Expect(s, fresh, s.initial, "before the first load");
    EXPECT_EQ(fresh.GetWorkflowFlags(), 0);

    CentralConfig typed(&factory);
    // The empty load has to come before the full one. Customer number and workflow flags survive a
    // load that does not set them, so in reverse order the fallbacks 0 and 1 would not be seen.
    ASSERT_EQ(Load({}), 0);
    for (const Setting &s : Settings())
        Expect(s, typed, s.fallback, "without key");
    // No workflow row is stored, yet the flag 1 is set, because WorkflowEnabled falls back to 1.
    EXPECT_EQ(typed.GetWorkflowFlags(), 1);

    // All keys go into one load, so a key read from the wrong section or into the wrong member
    // shows up as a mismatch in some row.
    std::vector<std::pair<const Setting *, const char *>> all;
    for (const Setting &s : Settings())
        all.emplace_back(&s, s.stored);
    ASSERT_EQ(Load(all), 0);
    for (const Setting &s : Settings())
        Expect(s, typed, s.parsed, "with key");
    // The value is 9: the 1 from the load before plus the 8 that comes with the workflow keys now
    // stored.
    EXPECT_EQ(typed.GetWorkflowFlags(), 1 | 8);
    EXPECT_EQ(typed.IsCustomer(6), 1);
    EXPECT_EQ(typed.IsCustomer(4), 0);
    EXPECT_EQ(typed.IsStatusDlgCloseDoc(2), 1);
    EXPECT_EQ(typed.GetReserved(), 0);

    // With no factory there is no implementation behind the proxy, and each getter answers with a
    // constant of its own. These are not simply zeros: SortAllVariants, UseDepartments and
    // AskAcceptJob give 1.
    CentralConfig detached(nullptr);
    for (const Setting &s : Settings())
        Expect(s, detached, s.detached, "detached");
    EXPECT_EQ(detached.GetWorkflowFlags(), 0);
    // GetCustomer gives 0 on the detached proxy, but asking for customer 0 still answers no:
    // without an implementation no number matches.
    EXPECT_EQ(detached.IsCustomer(0), 0);
    EXPECT_EQ(detached.Load(), 0);
}

// The thumbnail settings are the bitmap writer's: the format of every bitmap streamed after the
// load, and the bound of its quality. Without the switch bitmaps stream as JPEG, the form the
// stored thumbnails have; a quality of 0 keeps the bound the writer has.
TEST_F(CentralConfigSettingsTest, ThumbnailSettingsSteerTheBitmapWriter) {
    // Both values live in the process-wide settings, and each load in this test writes to them.
    // They are held in scoped objects for the length of the test.
    testsupport::ScopedSetting<int32_t> jpegOnly{ZTSettings().bitmapJpegOnly, 0};
    testsupport::ScopedSetting<int16_t> maxQuality{ZTSettings().bitmapMaxQuality, int16_t{100}};
    const Setting *jpeg = nullptr;
    const Setting *quality = nullptr;
    for (const Setting &s : Settings()) {
        if (Name(s) == "Thumbnails/JPEGOnly")
            jpeg = &s;
        if (Name(s) == "Thumbnails/Quality")
            quality = &s;
    }
    // Guards the pointers before they go into the cases; a renamed section or key in the table
    // would leave one of them null.
    ASSERT_TRUE(jpeg && quality);
    CentralConfig typed(&factory);
    struct Case {
        const char *what;
        std::vector<std::pair<const Setting *, const char *>> values;
        int32_t jpegOnly;
        int16_t bound;
        int32_t format;
    };
    // The order matters, because the bound carries over. The first case sets it to 50, the second
    // has no key and the third stores 0, so both must still show 50; only the last moves it, to
    // 85.
    const std::vector<Case> cases = {
        {"PNG at 50", {{jpeg, "N"}, {quality, "50"}}, 0, 50, 5},
        {"neither key: JPEG, the bound kept", {}, 1, 50, 3},
        {"quality 0 keeps the bound", {{jpeg, "N"}, {quality, "0"}}, 0, 50, 5},
        {"JPEG at 85", {{jpeg, "Y"}, {quality, "85"}}, 1, 85, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Load(c.values), 0);
        EXPECT_EQ(ZTSettings().bitmapJpegOnly, c.jpegOnly);
        EXPECT_EQ(ZTSettings().bitmapMaxQuality, c.bound);
        // The getter reports the bound in force and not the stored text: with "0" stored it gives
        // 50.
        EXPECT_EQ(typed.GetThumbnailQuality(), c.bound);
        // A new bitmap is made for each case, so its format comes from the settings just loaded: 5
        // with the JPEG switch off, 3 with it on.
        EXPECT_EQ(ZTBitMap().GetStreamFormat(), c.format);
    }
}

TEST_F(CentralConfigSettingsTest, RangeRulesHoldAtBothEnds) {
    struct Case {
        const char *key;
        const char *stored;
        int32_t expected;
    };
    // The three keys treat values out of range differently. JobListMaxEntries is clamped to 100 to
    // 2000, so 99 gives 100 and 2001 gives 2000. Size has a lower end of 100, and 100000 passes
    // unchanged. Quality does not go to the nearest end: -1 gives 100, just as 101 does.
    const Case cases[] = {
        {"JobListMaxEntries", "-5", 100},
        {"JobListMaxEntries", "99", 100},
        {"JobListMaxEntries", "100", 100},
        {"JobListMaxEntries", "2000", 2000},
        {"JobListMaxEntries", "2001", 2000},
        {"Size", "99", 100},
        {"Size", "100", 100},
        {"Size", "100000", 100000},
        {"Quality", "-1", 100},
        {"Quality", "101", 100},
        {"Quality", "100", 100},
        {"Quality", "1", 1},
    };
    CentralConfig typed(&factory);
    for (const Case &c : cases) {
        ASSERT_EQ(LoadOne(c.key, c.stored), 0);
        // Any key other than the first two is read as the quality, so a case for a further key
        // needs its own branch here.
        const int32_t got = std::string(c.key) == "JobListMaxEntries" ? typed.GetJobListMaxEntries()
                            : std::string(c.key) == "Size"            ? typed.GetThumbnailSize()
                                                                      : typed.GetThumbnailQuality();
        EXPECT_EQ(got, c.expected) << c.key << "=" << c.stored;
    }
}

TEST_F(CentralConfigSettingsTest, TheEditionCustomerForcesComponentInheritanceAndTheWorkflowGatesItsKeys) {
    CentralConfig typed(&factory);
    // The stored "N" for ComponentInheritance is there to be overruled: with customer number 4 the
    // getter must still give 1.
    ASSERT_EQ(Load({{&Settings()[8], "dunka"}, {&Settings()[33], "N"}}), 0);
    EXPECT_EQ(typed.GetCustomer(), 4);
    EXPECT_EQ(typed.GetComponentInheritance(), 1);
    // A name of no edition, or none, leaves the number and the inheritance it forces as they were.
    for (const char *name : {"4711 Demo", ""}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Load({{&Settings()[8], name}}), 0);
        EXPECT_EQ(typed.GetCustomer(), 4);
        EXPECT_EQ(typed.GetComponentInheritance(), 1);
    }
    // A known name of another edition replaces the number, and the forced inheritance goes with
    // it. ComponentInheritance has no row in this load, so it returns to its fallback 0.
    ASSERT_EQ(Load({{&Settings()[8], "Pemo"}}), 0);
    EXPECT_EQ(typed.GetCustomer(), 13);
    EXPECT_EQ(typed.GetComponentInheritance(), 0);

    struct Case {
        const char *what;
        const char *workflow, *strict, *resources, *maxEntries, *ask; // stored; nullptr: not set
        int32_t enabled, strictRole, resourcePlanning, jobListMax, askAccept;
        int16_t flags;
    };
    // The cases build on one another and must run in this order. In the second, the stored "50"
    // would be clamped to 100 and "Y" would turn AskAcceptJob to 1 if they were read; 500 and 0
    // show that the first load's values stayed. The third turns the workflow on again without
    // keys, which brings the defaults 0, 0, 1000 and 1.
    const Case cases[] = {
        {"workflow on: its keys read, the flags set", "Y", "Y", "Y", "500", "N", 1, 1, 1, 500, 0, 1 | 8},
        // Off: nothing of the workflow is read, what the last load read stays, the flags too.
        {"workflow off: its keys keep their values", "N", "N", "N", "50", "Y", 0, 1, 1, 500, 0, 1 | 8},
        // The flags are only ever added to.
        {"workflow on without its keys: defaults, the flags kept", nullptr, nullptr, nullptr, nullptr, nullptr, 1, 0, 0,
         1000, 1, 1 | 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<const Setting *, const char *>> values;
        // Must list the texts in the order of table rows 17 to 21, since the loop pairs entry i
        // with row 17 + i. With i = 3, maxEntries goes to row 20, JobListMaxEntries.
        const char *stored[] = {c.workflow, c.strict, c.resources, c.maxEntries, c.ask};
        for (int i = 0; i < 5; ++i)
            if (stored[i])
                values.emplace_back(&Settings()[size_t(17 + i)], stored[i]);
        // A load with no values still succeeds, because Load adds the row of the other
        // configuration.
        ASSERT_EQ(Load(values), 0);
        EXPECT_EQ(typed.GetWorkflowEnabled(), c.enabled);
        EXPECT_EQ(typed.GetStrictRoleCheck(), c.strictRole);
        EXPECT_EQ(typed.GetResourcePlanningEnabled(), c.resourcePlanning);
        EXPECT_EQ(typed.GetJobListMaxEntries(), c.jobListMax);
        EXPECT_EQ(typed.GetAskAcceptJob(), c.askAccept);
        EXPECT_EQ(typed.GetWorkflowFlags(), c.flags);
    }
}

// Loads two rows outside the catalogue and looks at the store from both sides: what it writes
// back, and which sections it holds once the catalogue has read its keys.
TEST_F(CentralConfigSettingsTest, UnknownKeysStayInTheStoreAndTheSectionsAreReadInCatalogueOrder) {
    ZTObjArr rows;
    AddRow(rows, "VESK", "Admin", "NotACatalogueKey", "x");
    AddRow(rows, "VESK", "Elsewhere", "Key", "y");
    ClientCentralConfigMgr store(&factory);
    ASSERT_EQ(store.LoadFromRows(rows), 0);
    ZTObjArr saved;
    ASSERT_EQ(store.SaveToRows(saved), 0);
    std::vector<std::string> lines;
    for (int32_t i = 0; i < saved.GetCount(); ++i) {
        // The cast is unchecked and relies on SaveToRows filling the array with cnfData rows only.
        const auto &r = static_cast<const cnfData &>(*saved.GetAt(i));
        lines.push_back(S(r.cnfsecc) + "/" + S(r.cnftagc) + "=" + S(r.cnfvalc));
    }
    // Exactly the two loaded rows come back. Reading the catalogue's keys opened sections and used
    // defaults, but none of that is written out as rows.
    EXPECT_EQ(lines, (std::vector<std::string>{"Admin/NotACatalogueKey=x", "Elsewhere/Key=y"}));

    // The catalogue opened its sections one after the other, in the order of its keys.
    std::vector<std::string> expected = {"Admin", "Elsewhere"};
    // The two loaded sections come first, then each table section at its first appearance. Admin
    // is already listed and is not added again, so the list runs Admin, Elsewhere, Document,
    // PositionNumbers, Image and so on.
    for (const Setting &s : Settings()) {
        bool seen = false;
        for (const std::string &e : expected)
            seen = seen || e == s.section;
        if (!seen)
            expected.push_back(s.section);
    }
    ZTWConfig *c = nullptr;
    ASSERT_EQ(store.GetSection("VESK", c, 0), 0);
    ZTWStrArr sections;
    // Lists sections without any stored row too, such as Document, since a read by the catalogue
    // is enough to create them.
    ASSERT_EQ(c->GetSections(sections), 0);
    std::vector<std::string> got;
    for (int32_t i = 0; i < sections.GetCount(); ++i)
        got.push_back(S(sections.GetAt(i)));
    EXPECT_EQ(got, expected);
}

} // namespace central_config_settings_test
