// The correction dialog in the headless host on the demo database, the weekly flyer as the front
// document's database context: the input rules of OK, the row taken back, and what a user without
// the right on the front document may still change.
#include "modules/corrections/CorrectionViews.h"
#include "modules/corrections/DlgCorrect.h"

#include "app/core/FrontDocumentSeam.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/impl/ICorrectionRightsMgr.h"
#include "managers/objects/Document.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace dlg_correct_test {

using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

Document *g_front = nullptr;
Document *TheFront(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = TheFront;
    return routines;
}

// The correction rights the test grants: the right itself and the global answer.
class Rights : public domaindoubles::Double<ICorrectionRightsMgr> {
public:
    using Double::Double;
    int32_t MayCreateCorrection(const dvfKeyObj &, int32_t *out) override { return Answer(out); }
    int32_t MayModifyCorrection(const dvfKeyObj &, const korKeyObj &, int32_t *out) override { return Answer(out); }
    int32_t Answer(int32_t *out) const {
        if (out)
            *out = global;
        return may;
    }
    int32_t may = 1;
    int32_t global = 1;
};

bool Ticked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

class DlgCorrectTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_front = flyer;
        front.emplace(FrontDocumentRoutinesSlot, Routines());
        ASSERT_NE(ui.host.NewDocument("flyer"), nullptr);
        ZTUnknown *model = factory->GetManager(4763);
        ASSERT_NE(model, nullptr);
        model->Release();
        rights = new Rights(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICorrectionRightsMgr::kInterfaceId, rights), 0);
        row.korbezc = W(u"Correction mark");
        row.korinfc = W(u"old");
        row.korbnac = W(u"EDITOR");
        row.korvarkeyi = 0;
    }
    void TearDown() override {
        front.reset();
        g_front = nullptr;
        EditorSession::TearDown();
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{CorrectionViewResources()}};
    std::optional<testsupport::ScopedSlot<FrontDocumentRoutines>> front;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    Document *flyer = nullptr;
    korData row;
    Rights *rights = nullptr; // the registry's
};

TEST_F(DlgCorrectTest, OkNeedsAFreshTitleOfOneTo79CharactersAndADescriptionBelow2000) {
    DlgCorrect dialog(factory);
    int32_t may = 0, global = 0;
    dialog.QueryRights(may, global);
    ASSERT_EQ(GetFrontDocDbContext(factory), flyer) << "the flyer is the front database document";
    ASSERT_EQ(std::make_pair(may, global), std::make_pair(1, 1));
    LBArray2 used;
    ASSERT_EQ(used.Add(W(u"Correction mark"), 1), 0);
    ASSERT_EQ(used.Add(W(u"Price wrong"), 2), 0);
    const struct {
        const char *what;
        std::u16string title, description;
        bool ok;
    } cases[] = {
        {"empty title", u"", u"", false},
        {"79 characters", std::u16string(79, u'T'), u"", true},
        {"80 characters", std::u16string(80, u'T'), u"", false},
        {"a title in use", u"Price wrong", u"", false},
        {"a free title", u"Price wrong again", u"", true},
        {"1999 characters of description", u"Fine", std::u16string(1999, u'd'), true},
        {"2000 characters of description", u"Fine", std::u16string(2000, u'd'), false},
    };
    std::vector<bool> enabled;
    ui.Step([&](IWindow *window) {
        for (const auto &c : cases) {
            hostsim::user::Type(window, DlgCorrect::kTitle, c.title);
            hostsim::user::Type(window, DlgCorrect::kDescription, c.description);
            enabled.push_back(Enabled(window, kOk));
        }
        hostsim::user::Type(window, DlgCorrect::kTitle, u"Logo\ttoo small");
        hostsim::user::Type(window, DlgCorrect::kDescription, u"move\tit\tleft");
        EXPECT_TRUE(Enabled(window, DlgCorrect::kDone));
        EXPECT_FALSE(Enabled(window, DlgCorrect::kCreatedBy));
        EXPECT_TRUE(Enabled(window, DlgCorrect::kGlobal));
        EXPECT_TRUE(Ticked(window, DlgCorrect::kGlobal)) << "a new global row with the global right";
        hostsim::user::Click(window, DlgCorrect::kGlobal);
        hostsim::user::Click(window, DlgCorrect::kDone);
        uidialoghost::Click(window, kOk);
    });
    dialog.SetData(row);
    dialog.SetVariantKey(kavKeyObj(demosession::WeeklyFlyerKeys::kVariant));
    ASSERT_EQ(dialog.SetUsedTitles(used), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    ASSERT_EQ(enabled.size(), std::size(cases));
    for (size_t i = 0; i < enabled.size(); ++i)
        EXPECT_EQ(enabled[i], cases[i].ok) << cases[i].what;
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    korData back;
    dialog.GetData(back);
    EXPECT_EQ(U(back.korbezc), u"Logo\ttoo small") << "only the description's tabs go";
    EXPECT_EQ(U(back.korinfc), u"move it left");
    EXPECT_EQ(back.korflfs, 1);
    // Global was cleared, so the correction keeps to the dialog's variant.
    EXPECT_EQ(back.korvarkeyi, demosession::WeeklyFlyerKeys::kVariant);
}

TEST_F(DlgCorrectTest, WithoutTheRightOnlyTheDescriptionMayBeTypedAndNothingIsTaken) {
    rights->may = 0;
    rights->global = 0;
    row.korkeyi = 77;
    bool titleOn = true, doneOn = true, descriptionOn = false, okOn = true, globalOn = true, globalTicked = false;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, DlgCorrect::kDescription, u"typed anyway");
        titleOn = Enabled(window, DlgCorrect::kTitle);
        doneOn = Enabled(window, DlgCorrect::kDone);
        descriptionOn = Enabled(window, DlgCorrect::kDescription);
        okOn = Enabled(window, kOk);
        globalOn = Enabled(window, DlgCorrect::kGlobal);
        globalTicked = Ticked(window, DlgCorrect::kGlobal);
        uidialoghost::Click(window, kCancel);
    });
    DlgCorrect dialog(factory);
    dialog.SetData(row);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_FALSE(titleOn);
    EXPECT_FALSE(doneOn);
    EXPECT_TRUE(descriptionOn);
    EXPECT_FALSE(okOn);
    EXPECT_FALSE(globalOn);
    EXPECT_TRUE(globalTicked) << "an existing global correction shows as global";
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    korData back;
    dialog.GetData(back);
    EXPECT_EQ(U(back.korinfc), u"old") << "cancelled: the row stays";
}

} // namespace dlg_correct_test
