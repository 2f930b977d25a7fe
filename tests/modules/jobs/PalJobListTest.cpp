// The job list palette's own decisions over rights doubles: the filter popup's entries by the
// right to see all jobs, and the saved user-defined filter, which names only the user's own
// jobs without that right whatever the settings file says.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/JobUserCriteriumData.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/impl/IJobRightsMgr.h"
#include "managers/objects/JobFilter.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/jobs/PalJobList.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/core/IxPlugin.h"
#include "modules/jobs/JobDialogViews.h"
#include "tests/support/ScopedSlot.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace pal_job_list_test {

class RightsDouble : public IJobRightsMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t MaySeeAllJobs() override { return seeAll; }
    int32_t seeAll = 0;
};

class LoginDouble : public IDataBaseMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    void GetUserName(ZTWString &out) override { out = ZTWString(u"EDITOR"); }
};

// Settings by section and key, as the settings file keeps them.
class SectionSettings : public ZTWConfig {
public:
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = values.find(Key(key));
        out = ZTWString(found != values.end() ? found->second.c_str() : fallback ? fallback : u"");
        return found != values.end() ? 1 : 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        values[Key(key)] = value.GetText();
        return 0;
    }
    using ZTWConfig::GetString;
    std::u16string Key(const ZTWString &key) const {
        return std::u16string(GetSection().GetText()) + u"/" + key.GetText();
    }
    std::map<std::u16string, std::u16string> values;
};

class PalJobListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        rights = new RightsDouble();
        ASSERT_EQ(factory.RegisterManager(IJobRightsMgr::kInterfaceId, rights), 0);
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new LoginDouble()), 0);
        factoryPtr = &factory;
        app.factory = &factoryPtr;
    }
    std::vector<int32_t> Codes(const PalJobList &palette) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < palette.GetFilterEntries().GetCount(); ++i)
            out.push_back(palette.GetFilterEntries().GetKeyAt(i));
        return out;
    }
    // The search dialog's section as the user left it (or edited it), and the palette's own.
    void SavedUserFilter(SectionSettings &settings) {
        JobFilter filter;
        ASSERT_EQ(filter.recipients.Add(ZTWString(u"OTHER")), 0);
        settings.SetSection(ZTWString(u"DlgSearchJob"));
        ListLayoutConfig layout(settings);
        filter.Save(&layout);
        settings.SetSection(ZTWString(u"PalJobList"));
        ASSERT_EQ(settings.SetLong(ZTWString(u"CurrentFilter"), 13), 0);
    }

    DataModelFactory factory;
    DataModelFactory *factoryPtr = nullptr;
    uidialoghost::TestApp app;
    RightsDouble *rights = nullptr;
};

TEST_F(PalJobListTest, TheFilterPopupOffersTheAllEntriesOnlyWithTheRightToSeeAllJobs) {
    PalJobList palette(app);
    palette.SetLoggedIn(1);
    ASSERT_EQ(palette.FillFilterPopup(), 0);
    EXPECT_EQ(Codes(palette), (std::vector<int32_t>{0, 1, 2, 3, 14, 17, 5, 13}));
    // A saved "All jobs" is no entry for this user: the palette starts on its open jobs.
    palette.SetCurrentFilter(6);
    ASSERT_EQ(palette.FillFilterPopup(), 0);
    EXPECT_EQ(palette.GetCurrentFilter(), 1);

    rights->seeAll = 1;
    palette.SetCurrentFilter(6);
    ASSERT_EQ(palette.FillFilterPopup(), 0);
    EXPECT_EQ(Codes(palette), (std::vector<int32_t>{0, 1, 2, 3, 14, 17, 5, 6, 7, 8, 9, 15, 16, 13}));
    EXPECT_EQ(palette.GetCurrentFilter(), 6);
    // The document filters are set by the palette itself, never offered.
    palette.SetCurrentFilter(10);
    ASSERT_EQ(palette.FillFilterPopup(), 0);
    EXPECT_EQ(palette.GetCurrentFilter(), 1);
}

TEST_F(PalJobListTest, ASavedUserFilterNamesOnlyTheUsersOwnJobsWithoutTheRightToSeeAll) {
    for (const int32_t seeAll : {0, 1}) {
        rights->seeAll = seeAll;
        SectionSettings settings;
        ASSERT_NO_FATAL_FAILURE(SavedUserFilter(settings));
        PalJobList palette(app);
        palette.InitControls();
        palette.LoadSettings(settings);
        EXPECT_EQ(palette.GetCurrentFilter(), 13);
        ASSERT_NE(palette.GetCriteria(), nullptr);
        const std::string recipients = testsupport::Narrow(palette.GetCriteria()->recipients);
        EXPECT_EQ(recipients.find("OTHER") != std::string::npos, seeAll == 1) << recipients;
        EXPECT_EQ(recipients.find("EDITOR") != std::string::npos, seeAll == 0) << recipients;
        EXPECT_EQ(settings.GetSection(), ZTWString(u"PalJobList")) << "the palette's section again";
    }
}

// The export makes its file before it searches: a failing search leaves it there, empty. A file
// that cannot be made ends the export with the writer's code, not as done.
TEST_F(PalJobListTest, TheExportMakesItsFileBeforeTheSearchAndReportsOneItCannotMake) {
    PalJobList palette(app);
    palette.SetLoggedIn(1);
    palette.InitControls();
    const std::string path = ::testing::TempDir() + "pal-job-export.txt";
    std::remove(path.c_str());
    EXPECT_NE(palette.ExportJobsTo(testsupport::W(path)), 0) << "without a job manager the search fails";
    std::ifstream made(path, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(made.good()) << "the file is made first";
    EXPECT_EQ(made.tellg(), 0) << "and stays empty";
    made.close();
    std::remove(path.c_str());
    EXPECT_EQ(palette.ExportJobsTo(testsupport::W("/nonexistent-folder/pal-job-export.txt")), ZTErr::FILE_NOOPEN)
        << "no folder to make the file in";
}

// A change of the interface language reaches the palette through its implementation: the filter
// popup is filled again (here with the entries a new right offers) and the columns are defined
// again (a title changed since is the defined one again) in the user's layout, a dragged width
// kept; a list without rows loads nothing.
class PalJobListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        rights = new RightsDouble();
        ASSERT_EQ(factory.RegisterManager(IJobRightsMgr::kInterfaceId, rights), 0);
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new LoginDouble()), 0);
        factoryPtr = &factory;
        ui.app.factory = &factoryPtr;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
    }
    DataModelFactory factory;
    DataModelFactory *factoryPtr = nullptr;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    RightsDouble *rights = nullptr;
};

TEST_F(PalJobListWindowTest, TheInterfaceLanguageFillsTheFilterAndDefinesTheColumnsAgain) {
    PalJobList palette(ui.app);
    palette.SetLoggedIn(1);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    ASSERT_EQ(palette.GetFilterEntries().FindKey(6), -1);
    JobListBoxData &model = palette.GetListData();
    const int32_t column = model.GetColumnIdAt(0);
    const int16_t width = model.GetColumnWidth(column);
    const int32_t columns = model.GetColumnCount();
    const ZTWString title = model.GetColumnTitle(column);
    model.SetColumnWidth(column, static_cast<int16_t>(width + 25));
    model.SetColumnTitle(column, ZTWString(u"stale"), -1);
    rights->seeAll = 1;
    palette.GetImpl()->RebuildOwner();
    EXPECT_GE(palette.GetFilterEntries().FindKey(6), 0) << "the popup is filled again";
    EXPECT_EQ(testsupport::Narrow(model.GetColumnTitle(column)), testsupport::Narrow(title));
    EXPECT_EQ(model.GetColumnWidth(column), width + 25);
    EXPECT_EQ(model.GetColumnCount(), columns);
    EXPECT_EQ(model.GetRowCount(), 0);
}

} // namespace pal_job_list_test
