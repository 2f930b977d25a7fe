// The job dialog on a demo job in the headless host: OK follows the modified flag, the title
// and the recipients; the state moves "In work by"; the description keeps CR LF; and GetJob
// hands back the job with the recipients compared with the stored ones and the attachments
// in full.
#include "base/core/container/ZTWStrArr.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientJobMgr.h"
#include "modules/batch/BatchChooserViews.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/DlgJobOpen.h"
#include "modules/jobs/DlgJobReceiver.h"
#include "modules/jobs/PalJobAttachOpen.h"
#include "modules/jobs/JobDialogViews.h"
#include "managers/proxies/LanguageMgr.h"
#include "modules/jobs/JobListBoxData.h"
#include "modules/picturesui/browser/PalImageBrowser.h"
#include "datamodel/bldData.h"
#include "modules/jobs/PalJobDescription.h"
#include "modules/jobs/PalJobAttachment.h"
#include "modules/jobs/PalJobGeneral.h"
#include "modules/jobs/PalJobSchedule.h"
#include "base/core/object/ZTErrors.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Memory.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/jobs/JobTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/ScopedSlot.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dlg_job_test {

// "Proof the garden pages": users and a group, a role and two further names; two documents,
// an asset and an element attached.
constexpr int32_t kGardenProof = 8600701;

// Sorts the names, so that comparisons do not depend on the order in which the recipients are
// held. The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
// value.
std::vector<std::string> Users(JobRecipients &recipients) {
    ZTWStrArr names;
    EXPECT_EQ(recipients.GetUserNames(names), 0);
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(testsupport::Narrow(names.GetAt(i)));
    std::sort(out.begin(), out.end());
    return out;
}

// Answers false both for an unselected box and for a widget that is missing or has no such
// interface, so only a true result proves that the widget is there.
bool Selected(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

class DlgJobTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // The base SetUp may have stopped at a failed ASSERT, which does not end this function by
        // itself. The dialogs need the factory and the view resources set below.
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
    }
    uidialoghost::AppDialogHost ui;
    jobtests::JobTexts texts;
};

TEST_F(DlgJobTest, AnEditedJobComesBackWithItsRecipientsComparedAndItsAttachmentsInFull) {
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(kGardenProof));
    ASSERT_NE(stored, nullptr) << log.All();
    // The dialog gets this copy, and the jobs filled by GetJob further down start from it as well,
    // so both begin with the same stored values.
    const Job original(*stored);
    std::vector<std::pair<std::string, bool>> ok;
    std::u16string title, description, longTitle;
    std::vector<std::string> schedule, statuses;
    // Still null when the step is registered. The step captures the variable by reference and sees
    // the dialog because the pointer is set before DoModal.
    DlgJob *dialog = nullptr;
    std::vector<std::u16string> inWorkBy;
    // All input happens in this step while DoModal runs, and the readings go into the locals
    // above. An ASSERT in here leaves only the step, not the test, which is why the collected
    // values are compared again afterwards.
    ui.Step([&](IWindow *window) {
        auto state = [&](const std::string &what) {
            ok.emplace_back(what, uidialoghost::Enabled(window, uitesthooks::kOk));
        };
        title = uidialoghost::TextOf(window, view_pal_job_general::kTitleEdit);
        state("as opened");
        hostsim::user::Type(window, view_pal_job_general::kTitleEdit, u"");
        state("no title");
        hostsim::user::Type(window, view_pal_job_general::kTitleEdit, u"Proof the garden pages again");
        state("a new title");
        // The stored state 0 is none of the popup's: New, In work, New, In work, Done.
        for (const int32_t entry : {0, 1, 0, 1, 2}) {
            // Entries count from 0 while the stored states count from 1: the last choice, entry 2,
            // comes back from GetJob as state 3. The repeated 0 and 1 show that going back to New
            // clears the name and that taking up work sets it again.
            ASSERT_TRUE(hostsim::user::Choose(window, view_pal_job_general::kStatusPopup, entry));
            inWorkBy.push_back(uidialoghost::TextOf(window, view_pal_job_general::kInWorkByEdit));
        }
        // 81 characters leave 80.
        hostsim::user::Type(window, view_pal_job_general::kTitleEdit, std::u16string(81, u'x'));
        // Read back from the field, since the limit already applies while typing. The proper title
        // is typed again afterwards because GetJob has to return it at the end.
        longTitle = uidialoghost::TextOf(window, view_pal_job_general::kTitleEdit);
        hostsim::user::Type(window, view_pal_job_general::kTitleEdit, u"Proof the garden pages again");

        // Due by "Printed" of the plan Drafted, Proofed, Printed: the first status is never offered.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 1));
        using S = PalJobSchedule;
        schedule.push_back(Selected(window, view_pal_job_schedule::kAutomaticallyByStatus) ? "by status" : "by hand");
        auto *tab = dialog->FindTab<PalJobSchedule>(S::kWindowId);
        ASSERT_NE(tab, nullptr);
        // The status is given by its key and not by its place in the popup.
        schedule.push_back(std::to_string(tab->GetSelectedStatus()));
        schedule.push_back(
            testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_pal_job_schedule::kDuration).c_str())));
        schedule.push_back(uidialoghost::Enabled(window, view_pal_job_schedule::kDateEdit) ? "date on" : "date off");
        for (int32_t i = 0; i < tab->GetStatuses().GetCount(); ++i)
            statuses.push_back(testsupport::Narrow(*tab->GetStatuses().GetTextAt(i)));
        // Entry 0 is "Proofed", not "Drafted", as the plan's first status is left out of the
        // popup. The date that belongs to it is read from the display field next.
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_job_schedule::kDueAtPopup, 0));
        schedule.push_back(
            testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_pal_job_schedule::kEdit).c_str())));
        // By hand again: the date the plan gave is the one to start from.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_schedule::kSetManually));
        schedule.push_back(
            testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_pal_job_schedule::kDateEdit).c_str())));
        schedule.push_back(uidialoghost::Enabled(window, view_pal_job_schedule::kDueAtPopup) ? "status on"
                                                                                             : "status off");
        // Neither entry keeps OK from closing the dialog. What becomes of them is seen in the job:
        // the date ends up null, and the duration is stored as 0.
        hostsim::user::Type(window, view_pal_job_schedule::kDateEdit, u"1.1.2600");
        hostsim::user::Type(window, view_pal_job_schedule::kDuration, u"0");
        // The days can be entered only once the box for the earliest editing date is checked, so
        // the field is read before and after the click and the 3 is typed last.
        schedule.push_back(uidialoghost::Enabled(window, view_pal_job_schedule::kWorkingDays) ? "days on" : "days off");
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_schedule::kEarliestEditingAllowedFrom));
        schedule.push_back(uidialoghost::Enabled(window, view_pal_job_schedule::kWorkingDays) ? "days on" : "days off");
        hostsim::user::Type(window, view_pal_job_schedule::kWorkingDays, u"3");

        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 2));
        description = uidialoghost::TextOf(window, view_pal_job_description::kField);
        // The line break has to come through GetJob unchanged, neither dropped nor doubled.
        hostsim::user::Type(window, view_pal_job_description::kField, u"First\nsecond");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgJob shown(&ui.app);
    // Has to be set before DoModal, because the step uses it to find the schedule tab.
    dialog = &shown;
    shown.SetJob(&ui.app, original, jobmodes::kEdit);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_EQ(shown.GetResult(), shown.GetOkButtonId());
    EXPECT_EQ(longTitle, std::u16string(80, u'x'));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Proofed", "Printed"}));
    EXPECT_EQ(schedule, (std::vector<std::string>{"by status", "8603", "45", "date off", "15.03.2027", "15.03.2027",
                                                  "status off", "days off", "days on"}));
    EXPECT_EQ(title, u"Proof the garden pages");
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{
                      {"as opened", false}, {"no title", false}, {"a new title", true}}));
    // From New into work the login user takes it; back to New nobody; on to Done it stays.
    EXPECT_EQ(inWorkBy, (std::vector<std::u16string>{u"", u"EDITOR", u"", u"EDITOR", u"EDITOR"}));

    // One user removed, one added behind the dialog's back, as the recipients dialog would.
    JobDialogData &data = shown.GetData();
    // GetJob reads the recipients from the dialog's data, not from the widgets, so changing the
    // list after the dialog has closed is enough. A negative index would mean that BOB is not
    // among the stored users, and the removal would then prove nothing.
    const int32_t bob = data.users.FindText(ZTWString(u"BOB"));
    ASSERT_GE(bob, 0);
    ASSERT_EQ(LBArrayRemoveAt(data.users, bob), 0);
    ASSERT_EQ(data.users.Add(ZTWString(u"ZED"), 0), 0);

    // The job is a copy of the stored one, while recipients and attachments start empty and are
    // filled by GetJob.
    Job job(original);
    JobRecipients recipients;
    JobAttachments attachments;
    ASSERT_EQ(shown.GetJob(job, recipients, attachments), 0) << log.All();
    EXPECT_EQ(testsupport::Narrow(job.GetData().aufbezc), "Proof the garden pages again");
    EXPECT_EQ(job.GetData().aufstas, 3);
    EXPECT_EQ(testsupport::Narrow(job.GetData().auferlbnuc), "EDITOR");
    // Switching to a manual date has to clear the status as well, although one was chosen in the
    // popup just before.
    EXPECT_EQ(job.GetData().aufendstas, 0) << "due by hand";
    EXPECT_TRUE(job.GetData().aufbisd.IsNull()) << "a date from 2500 on is no due date";
    EXPECT_EQ(job.GetData().aufduri, 0);
    EXPECT_EQ(job.GetDuration(), 15) << "0 reads as 15";
    EXPECT_EQ(job.GetData().aufvivi, 3);
    EXPECT_EQ(testsupport::Narrow(job.GetData().aufinfm), "First\nsecond") << "stored as the field returns it";
    // The expected names are worked out from the stored recipients: all of them without BOB and
    // with ZED. They are sorted again at the end, as Users returns its names sorted.
    JobRecipients *before = ClientJobMgr(factory).GetJobRecipients(aufKeyObj(kGardenProof));
    ASSERT_NE(before, nullptr);
    std::vector<std::string> expected = Users(*before);
    expected.erase(std::remove(expected.begin(), expected.end(), "BOB"), expected.end());
    expected.push_back("ZED");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Users(recipients), expected);
    LBArray2 groups;
    ASSERT_EQ(recipients.GetGroups(groups), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(groups.GetKeyAt(0), 8) << "the group kept by key";
    ZTObjArr documents, assets;
    ASSERT_EQ(attachments.GetDocumentKeys(documents), 0);
    ASSERT_EQ(attachments.GetImageKeys(assets), 0);
    EXPECT_EQ(documents.GetCount(), 2);
    EXPECT_EQ(assets.GetCount(), 1);

    // Recipients or attachments that cannot be added are told, so that no job is stored
    // without them.
    Job again(original);
    JobRecipients moreRecipients;
    JobAttachments moreAttachments;
    int32_t failed = 0;
    {
        // The guard lasts for the inner block only. GetJob runs under it, and its result is
        // compared after the block, so the expectation itself does not run while allocations fail.
        psys::ScopedAllocFailure noMemory(0);
        failed = shown.GetJob(again, moreRecipients, moreAttachments);
    }
    EXPECT_EQ(failed, ZTErr::ALLOCERR);
}

// The attachment tab of "Draft the garden pages" with two documents of its plan and an asset
// that cannot be opened: the labels; removing the asset leaves the documents' flag alone;
// removing the job's own document moves the job to the other one.
TEST_F(DlgJobTest, RemovingTheJobsDocumentMovesTheJobToTheOtherAttachedDocument) {
    constexpr int32_t kDraft = 8600702, kTerraceFlow = 8600602;
    // Type 150 rows turn up as documents and the type 140 row as an asset. The asset's stored text
    // "Missing" is not what the tab shows: its label is the key in brackets, "[4711]".
    Sql("INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES "
        "(8600702, 150, 8600101, 8600011, 'Garden'), (8600702, 150, 8600102, 8600011, 'Terrace'), "
        "(8600702, 140, 4711, 0, 'Missing')");
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(kDraft));
    ASSERT_NE(stored, nullptr) << log.All();
    const Job original(*stored);
    std::vector<std::u16string> labels, afterAsset;
    std::vector<std::pair<std::string, bool>> remove;
    int32_t changedAfterAsset = -1;
    DlgJob *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 4));
        labels = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree);
        // Read before any click, as both buttons depend on a selection: removing on one in this
        // tree, attaching assets on one in the image browser.
        remove.emplace_back("nothing selected", uidialoghost::Enabled(window, view_pal_job_attachment::kRemove));
        remove.emplace_back("no browser selection",
                            uidialoghost::Enabled(window, view_pal_job_attachment::kAttachAssets));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, PalJobAttachment::kTree, u"[4711]"));
        remove.emplace_back("an asset selected", uidialoghost::Enabled(window, view_pal_job_attachment::kRemove));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_attachment::kRemove));
        afterAsset = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree);
        // Has to be read between the two removals, since removing the document afterwards sets the
        // flag to 1 and would hide whether the asset had done so.
        changedAfterAsset = dialog->GetData().attachmentsChanged;
        // This is the garden, 8600101, to which the job belongs; the terrace has the label ending
        // in "3-4" and stays.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, PalJobAttachment::kTree, u"Summer catalogue [South] Page 3"));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_attachment::kRemove));
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgJob shown(&ui.app);
    dialog = &shown;
    shown.SetJob(&ui.app, original, jobmodes::kEdit);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"Summer catalogue [South] Page 3",
                                                   u"Summer catalogue [South] Page 3-4", u"[4711]"}));
    EXPECT_EQ(afterAsset,
              (std::vector<std::u16string>{u"Summer catalogue [South] Page 3", u"Summer catalogue [South] Page 3-4"}));
    EXPECT_EQ(remove, (std::vector<std::pair<std::string, bool>>{
                          {"nothing selected", false}, {"no browser selection", false}, {"an asset selected", true}}));
    EXPECT_EQ(changedAfterAsset, 0) << "assets do not change the due statuses";
    // The dialog was cancelled, yet its data still holds the edits, so the result of both removals
    // can be read here without GetJob.
    const JobDialogData &data = shown.GetData();
    EXPECT_EQ(data.attachmentsChanged, 1);
    EXPECT_EQ(data.modified, 1);
    ASSERT_EQ(data.documents.GetCount(), 1);
    // The array holds key objects of a common base type, so the entry is cast to the document key
    // before its field is read.
    EXPECT_EQ(static_cast<const dokKeyObj *>(data.documents.GetAt(0))->dokkeyi, 8600102);
    EXPECT_EQ(data.assets.GetCount(), 0);
    EXPECT_EQ(data.job->GetData().aufwobkeyi, kTerraceFlow) << "the job now belongs to the terrace";
}

// "Lay out the patio": its plan numbers its statuses out of key order, and its only attachment
// is a document with two folio versions and two layout variants with a file.
constexpr int32_t kPatioJob = 15380701, kPatio = 15380101, kSouth = 8600011;

TEST_F(DlgJobTest, TheDueStatusesFollowTheirNumbersNotTheirKeys) {
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(kPatioJob));
    ASSERT_NE(stored, nullptr) << log.All();
    const Job original(*stored);
    std::vector<std::string> statuses;
    int32_t selected = -1;
    DlgJob *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 1));
        auto *tab = dialog->FindTab<PalJobSchedule>(PalJobSchedule::kWindowId);
        ASSERT_NE(tab, nullptr);
        // Lists the entries in popup order, because that order is what the test is about: a list
        // sorted by key would put "Approved" first.
        for (int32_t i = 0; i < tab->GetStatuses().GetCount(); ++i)
            statuses.push_back(testsupport::Narrow(*tab->GetStatuses().GetTextAt(i)));
        selected = tab->GetSelectedStatus();
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgJob shown(&ui.app);
    dialog = &shown;
    // Opened for duplicating this time; the schedule tab is filled in this mode as well.
    shown.SetJob(&ui.app, original, jobmodes::kDuplicate);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    // Drafted (10) is the plan's first and never offered; Approved (30) has the lowest key.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Proofed", "Approved"}));
    // The selection is a status key again, so it does not shift when the entries are ordered by
    // their numbers.
    EXPECT_EQ(selected, 4713);
}

// The open form: the only attachment preselected, the standard variant marked with its bullet,
// OK only for a complete choice, and the parameters the jobs module opens the document with.
TEST_F(DlgJobTest, TheOpenFormGivesTheChosenFolioVersionAndLayoutVariant) {
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(kPatioJob));
    ASSERT_NE(stored, nullptr) << log.All();
    const Job original(*stored);
    std::vector<std::string> folios;
    std::vector<std::u16string> layouts;
    std::vector<std::pair<std::string, bool>> ok;
    // Two separate stores: "framework" is what the tab finds when it opens, "saved" receives what
    // the tab writes on SaveSettings, so reading and writing cannot be mixed up.
    testsupport::MemorySettings saved, framework;
    int32_t preselected = 0;
    // The settings the window framework hands the tab; nothing saved yet.
    uitesthooks::SettingsInUse() = &framework;
    // Puts the test's settings hook in place for as long as this object lives. It has to stand
    // before the dialog is built, so that the tab gets the empty settings.
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    DlgJobOpen *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        auto *tab = dialog->FindTab<PalJobAttachOpen>(PalJobAttachOpen::kWindowId);
        ASSERT_NE(tab, nullptr);
        ok.emplace_back("as opened", uidialoghost::Enabled(window, uitesthooks::kOk));
        // Read before anything is chosen, so the document key can only come from the tab's own
        // preselection.
        preselected = tab->GetParams()._nDokKey;
        for (int32_t i = 0; i < tab->GetFolioVersions().GetCount(); ++i)
            folios.push_back(testsupport::Narrow(*tab->GetFolioVersions().GetTextAt(i)));
        for (int32_t i = 0; i < tab->GetLayoutVariants().GetCount(); ++i)
            layouts.push_back(testsupport::U(*tab->GetLayoutVariants().GetTextAt(i)));
        ok.emplace_back("document, nothing chosen", uidialoghost::Enabled(window, uitesthooks::kOk));
        // Entry 0 is "Select...", so 2 picks "Reprint", and 1 in the layout popup below picks
        // "Print". With just one of the two chosen OK stays off.
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_job_attach_open::kFolioVersionPopup, 2));
        ok.emplace_back("a folio version", uidialoghost::Enabled(window, uitesthooks::kOk));
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_job_attach_open::kLayoutVariantPopup, 1));
        ok.emplace_back("and a layout variant", uidialoghost::Enabled(window, uitesthooks::kOk));
        // Called while the dialog is still open and after both choices, so that the chosen keys
        // are in what is written.
        tab->SaveSettings(saved);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgJobOpen shown(&ui.app);
    dialog = &shown;
    shown.SetJob(&ui.app, original, jobmodes::kOpen);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    // The hook's pointer refers to a local of this test, so it is reset before that local ends.
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(preselected, kPatio) << "the only attachment is preselected";
    EXPECT_EQ(folios, (std::vector<std::string>{"Select...", "Main", "Reprint"}));
    EXPECT_EQ(layouts, (std::vector<std::u16string>{u"Select...", u"Print \u2022", u"Web"}))
        << "the variant without a file is not offered";
    ASSERT_EQ(shown.GetResult(), shown.GetOkButtonId());
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{{"as opened", false},
                                                             {"document, nothing chosen", false},
                                                             {"a folio version", false},
                                                             {"and a layout variant", true}}));
    DocParam params;
    ZTObjArr assets;
    // Takes over the choices made in the form: the keys are those of the second folio version and
    // of the first layout variant. No assets come along, as the job has one document and nothing
    // else attached.
    ASSERT_EQ(shown.GetOpenParameters(params, assets), 0);
    EXPECT_EQ(params._nAction, 4) << "opened for writing";
    EXPECT_EQ(params._nDokKey, kPatio);
    EXPECT_EQ(params._nKavKey, kSouth);
    EXPECT_EQ(params._nPavKey, 15380202) << "Reprint";
    EXPECT_EQ(params._nDvaKey, 15380301) << "Print, the standard variant";
    EXPECT_EQ(assets.GetCount(), 0);
    // The tab's settings, in their order.
    EXPECT_EQ(saved.written,
              (std::vector<std::u16string>{u"Pagvar", u"Katvar", u"Docvar", u"Objtyp", u"PavChBox", u"DvaChBox",
                                           u"DefPavName", u"DefDvaName", u"Dokkeyi", u"Kavkeyi", u"Pickeyi"}));
    // Keys are saved as decimal text. "Pagvar" and "Docvar" hold the same two keys that went into
    // _nPavKey and _nDvaKey.
    EXPECT_EQ(saved.values[u"Pagvar"], u"15380202");
    EXPECT_EQ(saved.values[u"Docvar"], u"15380301");
    EXPECT_EQ(saved.values[u"Objtyp"], u"14");
    EXPECT_EQ(saved.values[u"PavChBox"], u"n");
    EXPECT_EQ(saved.values[u"Dokkeyi"], u"15380101");
    EXPECT_EQ(saved.values[u"Kavkeyi"], u"8600011");
}

// A new job: state New, OK only with a title and a recipient chosen in the recipients dialog;
// a new job's options may ask for a copy per recipient.
TEST_F(DlgJobTest, ANewJobNeedsATitleAndARecipientChosenInTheRecipientsDialog) {
    std::vector<std::pair<std::string, bool>> ok;
    std::u16string to;
    // Each starts with the opposite of what is expected below, so a step that did not run cannot
    // pass.
    bool copyEnabled = false, combineEnabled = true, onceAfter = true;
    std::vector<std::pair<std::string, int32_t>> options;
    std::vector<std::u16string> assetLabels;
    DlgJob *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        auto state = [&](const std::string &what) {
            ok.emplace_back(what, uidialoghost::Enabled(window, uitesthooks::kOk));
        };
        state("as opened");
        copyEnabled = uidialoghost::Enabled(window, view_pal_job_general::kCreateACopyForEachRecipient);
        combineEnabled = uidialoghost::Enabled(window, view_pal_job_general::kCombineWorkgroups);
        hostsim::user::Type(window, view_pal_job_general::kTitleEdit, u"Check the patio prices");
        state("a title");
        // The copy options: combine only with the copy, once only with combine; unchecking the
        // copy clears all three.
        auto flags = [&](const std::string &what) {
            // The mask 0x45 keeps the three bits 0x01, 0x04 and 0x40. The copy alone gives 0x01;
            // combine and once together add 0x44, which makes 0x45. Other flags of the job stay
            // out of the comparison.
            options.emplace_back(what, dialog->GetData().job->GetData().aufflgi & 0x45);
        };
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kCreateACopyForEachRecipient));
        flags("copy");
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kCombineWorkgroups));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kUseEachRecipientJustOnce));
        flags("copy, combine, once");
        // The second click on the copy box unchecks it, and the two dependent bits have to go with
        // it: 0x45 becomes 0 and not 0x44.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kCreateACopyForEachRecipient));
        flags("no copy");
        onceAfter = uidialoghost::Enabled(window, view_pal_job_general::kUseEachRecipientJustOnce) ||
                    uidialoghost::Enabled(window, view_pal_job_general::kCombineWorkgroups);
        // Checks the copy a third time, so the job ends with 0x01: the two options cleared before
        // do not come back on their own.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kCreateACopyForEachRecipient));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 4));
        assetLabels = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 0));
        // Opens the recipients dialog on top of this one. The step registered second serves it,
        // and the click returns once that dialog has closed, so the field read next already shows
        // the chosen group.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_general::kButton));
        to = uidialoghost::TextOf(window, view_pal_job_general::kToEdit);
        state("and a recipient");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The recipients dialog, opened from the General tab.
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, view_job_receiver::kPanel, u"Groups"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"Layout team"));
        ASSERT_TRUE(uidialoghost::Click(window, view_job_receiver::kButton));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The key 0 stands for a job that is not in the database yet.
    const Job empty(factory, aufKeyObj(0));
    DlgJob shown(&ui.app);
    dialog = &shown;
    shown.SetJob(&ui.app, empty, jobmodes::kNew);
    // A new job for a set of assets.
    ZTObjArr chosenAssets;
    ASSERT_EQ(chosenAssets.Add(bldKeyObj(4711)), 0);
    // Called after SetJob and before DoModal, so the assets are there when the attachment tab is
    // first shown.
    shown.SetAttachedAssets(ZTObjArr(chosenAssets));
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    ASSERT_EQ(shown.GetResult(), shown.GetOkButtonId());
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{
                      {"as opened", false}, {"a title", false}, {"and a recipient", true}}));
    EXPECT_EQ(to, u"Layout team");
    EXPECT_TRUE(copyEnabled) << "a new job may be copied per recipient";
    EXPECT_FALSE(combineEnabled) << "only after the copy";
    // Nothing is stored yet, so the three receivers are built with the key 0 instead of being
    // copied from an existing job.
    Job job(factory, aufKeyObj(0));
    JobRecipients recipients(factory, aufKeyObj(0));
    JobAttachments attachments(factory, aufKeyObj(0));
    ASSERT_EQ(shown.GetJob(job, recipients, attachments), 0) << log.All();
    EXPECT_EQ(job.GetData().aufstas, 1) << "New";
    EXPECT_EQ(testsupport::Narrow(job.GetData().aufbezc), "Check the patio prices");
    LBArray2 groups;
    ASSERT_EQ(recipients.GetGroups(groups), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(groups.GetKeyAt(0), 7);
    // A group alone is enough as a recipient: the list of users stays empty and OK was enabled all
    // the same.
    EXPECT_TRUE(Users(recipients).empty());
    EXPECT_EQ(options, (std::vector<std::pair<std::string, int32_t>>{
                           {"copy", 0x01}, {"copy, combine, once", 0x45}, {"no copy", 0}}));
    EXPECT_FALSE(onceAfter) << "combine and once disabled without the copy";
    EXPECT_EQ(job.GetData().aufflgi & 0x45, 0x01) << "the copy checked again";
    EXPECT_EQ(assetLabels, std::vector<std::u16string>{u"[4711]"});
    ZTObjArr assets;
    ASSERT_EQ(attachments.GetImageKeys(assets), 0);
    ASSERT_EQ(assets.GetCount(), 1);
    EXPECT_EQ(static_cast<const bldKeyObj *>(assets.GetAt(0))->bldkeyi, 4711);
}

// Documents chosen in the document chooser: one new, one attached already, which is not held
// twice; the due statuses are told to follow.
TEST_F(DlgJobTest, DocumentsChosenInTheChooserAreAttachedOnce) {
    // The chooser is a dialog with views of its own, which the fixture's SetUp does not register.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    Sql("INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES "
        "(8600702, 150, 8600101, 8600011, 'Garden')");
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(8600702));
    ASSERT_NE(stored, nullptr) << log.All();
    const Job original(*stored);
    std::vector<std::u16string> labels;
    DlgJob *dialog = nullptr;
    int32_t changedBefore = -1;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 4));
        // Read before the chooser opens, so that the 1 found at the end can be put down to the
        // documents chosen there.
        changedBefore = dialog->GetData().attachmentsChanged;
        // The chooser runs on top of this dialog and is served by the second step. The labels are
        // drawn after it has closed.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_attachment::kAttachDocument));
        labels = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    // The chooser, with the terrace and the garden picked in the summer catalogue's South.
    ui.Step([&](IWindow *) {
        IxWindowManager *windows = IxWindowManager::Get();
        // The step works on the chooser object instead of its widgets, so it looks the window up
        // by its id and ignores the one passed in.
        auto *chooser = windows ? dynamic_cast<DlgSelectDoc *>(windows->FindWindow(DlgSelectDoc::kWindowId)) : nullptr;
        ASSERT_NE(chooser, nullptr);
        chooser->SetTreeSelection(8600090, 8600001, 0, 0, 0);
        LBArray2 variants;
        ASSERT_EQ(variants.Add(ZTWString(u"South"), 8600011), 0);
        chooser->SetVariantEntries(variants, 0);
        // The terrace is given before the garden on purpose. The garden is held already and is
        // skipped, so the list stays garden, terrace; the terrace is found at index 1 below,
        // whatever the order of choosing.
        ZTKeyArr documents;
        ASSERT_EQ(documents.Add(8600102), 0);
        ASSERT_EQ(documents.Add(8600101), 0);
        chooser->SetSelectedDocuments(documents);
        // Closes the chooser as its OK button would, which lets the waiting click in the first
        // step go on.
        chooser->OnOk();
    });
    DlgJob shown(&ui.app);
    dialog = &shown;
    shown.SetJob(&ui.app, original, jobmodes::kEdit);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_EQ(changedBefore, 0);
    EXPECT_EQ(labels,
              (std::vector<std::u16string>{u"Summer catalogue [South] Page 3", u"Summer catalogue [South] Page 3-4"}));
    const JobDialogData &data = shown.GetData();
    ASSERT_EQ(data.documents.GetCount(), 2);
    EXPECT_EQ(static_cast<const dokKeyObj *>(data.documents.GetAt(1))->dokkeyi, 8600102);
    EXPECT_EQ(data.attachmentsChanged, 1);
    EXPECT_EQ(data.modified, 1);
}

// The job list's document-field and page-field titles by catalogue type: the type's own names
// where it defines a field, the numbered defaults elsewhere and for no type.
TEST_F(DlgJobTest, TheJobListTitlesItsFieldColumnsAsTheCatalogueTypeNamesThem) {
    JobListBoxData model(&ui.app);
    // The columns have to be there before titles are built for them.
    model.InitColumns();
    const auto titles = [](const std::vector<ZTWString> &list) {
        std::vector<std::string> out;
        for (const ZTWString &title : list)
            out.push_back(testsupport::Narrow(title));
        return out;
    };
    // Builds the titles for language 1 and the given catalogue type. The lists count from 0, so
    // index 1 is document field 2, which this type names "Shared note", and index 4 of the pages
    // is page field 5.
    ASSERT_EQ(model.BuildFieldTitles(1, 8000001), 0) << log.All();
    const std::vector<std::string> documents = titles(model.GetDocFieldTitles());
    ASSERT_EQ(documents.size(), 10u);
    EXPECT_EQ(documents[0], "Document field 1");
    EXPECT_EQ(documents[1], "Shared note");
    EXPECT_EQ(documents[4], "Undefined note");
    EXPECT_EQ(documents[9], "Document field 10");
    const std::vector<std::string> pages = titles(model.GetPageFieldTitles());
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[4], "Page five");
    EXPECT_EQ(pages[0], "Page field  1");
    // The same model is used again, so this also shows that "Shared note" from the first call does
    // not linger.
    ASSERT_EQ(model.BuildFieldTitles(1, 0), 0);
    EXPECT_EQ(titles(model.GetDocFieldTitles())[1], "Document field 2") << "no type: the numbered defaults";
}

// Jobs that name no catalogue type: the field columns take the names of the database's catalogue
// type when it has only one, the numbered defaults while it has several.
TEST_F(DlgJobTest, WithoutAJobsCatalogueTypeTheFieldTitlesAreThoseOfTheOnlyOne) {
    JobListBoxData model(&ui.app);
    model.InitColumns();
    // An empty key list means that none of the jobs names a catalogue type.
    const ZTKeyArr none;
    ASSERT_EQ(model.UpdateFieldTitles(1, none), 0) << log.All();
    ASSERT_EQ(model.GetDocFieldTitles().size(), 10u);
    EXPECT_EQ(testsupport::Narrow(model.GetDocFieldTitles()[1]), "Document field 2") << "several types";
    // Leaves one catalogue type in the database, which turns the choice from ambiguous to clear.
    Sql("DELETE FROM kty WHERE ktykeyi <> 8000001");
    // A new model, so the names found below cannot stem from the first one.
    JobListBoxData single(&ui.app);
    single.InitColumns();
    ASSERT_EQ(single.UpdateFieldTitles(1, none), 0) << log.All();
    ASSERT_EQ(single.GetDocFieldTitles().size(), 10u);
    EXPECT_EQ(testsupport::Narrow(single.GetDocFieldTitles()[1]), "Shared note");
    EXPECT_EQ(testsupport::Narrow(single.GetPageFieldTitles()[4]), "Page five");

    // Another language of the same catalogue type names the fields anew: the language context
    // changes only the language.
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) "
        "VALUES (2, 8000001, 100, 'dokvf2c', 'Gemeinsame Notiz', '', '')");
    // The translations have to be loaded again after the insert; otherwise the new row would not
    // be known when the titles are built.
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    ASSERT_EQ(single.UpdateFieldTitles(2, none), 0) << log.All();
    // Column 106 shows document field 2, the field that the inserted row translates. Here the
    // column's own title is read and not the title list, so the name has to have reached the
    // column.
    EXPECT_EQ(testsupport::Narrow(single.GetColumnTitle(106)), "Gemeinsame Notiz");
    // The duration column keeps its title when the literal titles are set anew.
    single.SetColumnTitle(14, ZTWString(u"Minutes"), -1);
    // Sets the literal titles again. Column 14 was renamed just before and has to keep "Minutes".
    single.ResetColumnTitles();
    EXPECT_EQ(testsupport::Narrow(single.GetColumnTitle(14)), "Minutes");
}

// The image browser as the attachment tab sees it: the images the user selected there.
class SelectingBrowser : public vesk::modPict::PalImageBrowser {
public:
    using PalImageBrowser::PalImageBrowser;
    void OnLogin() override {}
    void OnLogout() override {}
    int32_t ShowImages(const ZTKeyArr &, int32_t, int32_t, int32_t) override { return 0; }
    // Hands out a copy of the keys below and reports the copy's result, so the tab cannot change
    // the selection and a second click finds the same two images.
    int32_t GetSelectedKeys(ZTKeyArr &keys) override { return keys.CopyFrom(selected); }
    int32_t SelectKeys(const ZTKeyArr &keys) override { return selected.CopyFrom(keys); }
    void SetThumbnailSize(int32_t, int32_t) override {}
    void SetKeywordLanguage(int32_t) override {}
    void RebuildLanguageLists() override {}
    int32_t GetDropTargetKey() override { return 0; }
    // Filled directly by the test in place of a user's clicks.
    ZTKeyArr selected;
};

// "Attach assets" takes the browser's selection once: an asset the job holds already is not
// added again, and the job comes back with the new one.
TEST_F(DlgJobTest, TheBrowsersSelectedImagesAreAttachedOnce) {
    // The dialog is not told about the browser; both are built on the same app, and the browser
    // has to exist before the tab asks for it.
    SelectingBrowser browser(ui.app);
    ASSERT_EQ(browser.selected.Add(8600901), 0); // "Chairs", attached already
    ASSERT_EQ(browser.selected.Add(4000), 0);
    Job *stored = ClientJobMgr(factory).GetJob(aufKeyObj(kGardenProof));
    ASSERT_NE(stored, nullptr) << log.All();
    const Job original(*stored);
    // The number of drawn entries is enough here, as the labels do not matter; which assets were
    // added is checked by key at the end.
    size_t before = 0, after = 0, again = 0;
    bool attachOn = false;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_job::kRider, 4));
        before = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree).size();
        // With a browser present that has a selection the button is on, unlike in the test above
        // that runs without one.
        attachOn = uidialoghost::Enabled(window, view_pal_job_attachment::kAttachAssets);
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_attachment::kAttachAssets));
        after = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree).size();
        // Clicks again with the selection unchanged: by now both images are attached, so nothing
        // may be added.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_job_attachment::kAttachAssets));
        again = hostsim::user::DrawnTexts(window, PalJobAttachment::kTree).size();
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgJob shown(&ui.app);
    shown.SetJob(&ui.app, original, jobmodes::kEdit);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_TRUE(attachOn) << "the browser has a selection";
    // Two images are selected but one entry is added: 8600901 was attached before, so only 4000 is
    // new.
    EXPECT_EQ(after, before + 1);
    EXPECT_EQ(again, after);
    std::vector<int32_t> assets;
    for (int32_t i = 0; i < shown.GetData().assets.GetCount(); ++i)
        assets.push_back(static_cast<const bldKeyObj *>(shown.GetData().assets.GetAt(i))->bldkeyi);
    // Sorted so that the check does not depend on where the new asset was put in the list.
    std::sort(assets.begin(), assets.end());
    EXPECT_EQ(assets, (std::vector<int32_t>{4000, 8600901}));
    EXPECT_EQ(shown.GetData().modified, 1);
}

} // namespace dlg_job_test
