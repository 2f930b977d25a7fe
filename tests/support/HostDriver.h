// Drives the headless host in a test: a fresh host per driver, host faults (a release below zero,
// an object held when its database closes) failing the test that caused them unless the test
// expects them, plug-ins loaded as the host loads them, bare documents opened, fronted, marked
// recovered and closed, idle on a virtual clock, alerts answered from a script, quitting; documents
// with their life cycle (new, open, reopen after a crash, save, save as, save a copy, revert, close
// through the file handler), layouts built in code (spreads, pages, frames, groups, guides), copy and paste, and a
// document dumped as text. A saved file is plain SQLite (tests/support/SqliteFile.h reads it).
// Widgets and dialogs: view resources added for a plug-in id, dialogs opened from them, the user's
// actions on the front dialog (now, or as the script of the next modal run), the notification log,
// translations, chooser answers and the installation folder. Palettes, actions and menus: panels
// with their shown state and tab groups, the palette services run, actions performed, their states
// updated, shortcuts pressed, menus listed with their entries, the main menu bar as the user sees
// it and an item chosen by its path, the modal state, and the folder of the palette-set file.
// Drawing and events: windows at their screen places, the recording of what was drawn into each,
// the update pass, mouse and key events at global points, classes that drop an interface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/text/TextStyleReader.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostActions.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "platform/hostsim/ui/HostPanels.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostUI.h"
#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/text/TextHitTest.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace testsupport {

class HostDriver {
public:
    HostDriver() {
        hostsim::ui::HostDrawing::Reset();
        hostsim::UseHostUI();
        hostsim::HostRuntime::Reset();
        fPrevious = hostsim::SetFaultHandler([this](const std::string &text) {
            if (fExpectFaults)
                fFaults.push_back(text);
            else
                ADD_FAILURE() << "host fault: " << text;
        });
    }
    ~HostDriver() {
        // A script step or chooser answer nobody took means the dialog the test meant never ran.
        if (hostsim::HostUI *ui = hostsim::HostUI::Find()) {
            EXPECT_EQ(ui->CountDialogSteps(), 0u) << "dialog script steps left unused";
            EXPECT_EQ(ui->CountChooserAnswers(), 0u) << "chooser answers left unused";
        }
        // Shut-down runs under this driver's handler: an object still held fails the test.
        ForgetWindows();
        hostsim::ui::ReleaseAllKeys();
        hostsim::HostRuntime::Reset();
        hostsim::SetFaultHandler(fPrevious);
        if (fConfigHome) {
            if (fConfigHome->empty())
                unsetenv("XDG_CONFIG_HOME");
            else
                setenv("XDG_CONFIG_HOME", fConfigHome->c_str(), 1);
        }
    }
    HostDriver(const HostDriver &) = delete;
    HostDriver &operator=(const HostDriver &) = delete;

    hostsim::HostRuntime &Host() { return hostsim::HostRuntime::Get(); }
    IPMUnknown *Session() { return GetExecutionContextSession(); }

    // Loads a plug-in; the empty text when it loaded, else the host's reason.
    std::string LoadPlugIn(const std::string &path) {
        std::string error;
        return Host().LoadPlugIn(path, error) ? std::string() : (error.empty() ? "refused" : error);
    }

    // The virtual clock the test pinned before this driver stays as it is (RunIdle would restart it
    // on the real time).
    void KeepPinnedClock() { fVirtualClock = hostsim::IdlePump::Get().IsVirtual(); }

    // Idle on a virtual clock: advances it, then runs one idle pass; answers how many tasks ran.
    int32_t RunIdle(uint64_t advanceMilliseconds = 0) {
        auto &pump = hostsim::IdlePump::Get();
        if (!fVirtualClock) {
            pump.UseVirtualClock(0);
            fVirtualClock = true;
        }
        pump.Advance(advanceMilliseconds);
        return pump.RunIdle();
    }

    // The next shown alert is answered with the button at that position (1 to 3).
    void AnswerNextAlert(int16_t button) { hostsim::HostAlerts::Get().QueueAnswer(button); }
    std::vector<hostsim::AlertRecord> TakeAlerts() { return hostsim::HostAlerts::Get().TakeAlerts(); }

    bool Undo(IDataBase *db) { return hostsim::CommandProcessor::Get().Undo(db); }
    bool Redo(IDataBase *db) { return hostsim::CommandProcessor::Get().Redo(db); }

    bool CanUndo(IDataBase *db) { return hostsim::CommandProcessor::Get().CountUndoSteps(db) > 0; }
    bool CanRedo(IDataBase *db) { return hostsim::CommandProcessor::Get().CountRedoSteps(db) > 0; }

    // Bare documents: a new one is fronted; closing drops its undo history.
    IDataBase *OpenDocument(const std::string &name = "Untitled-1") { return Documents().New(name); }
    void FrontDocument(IDataBase *document) { EXPECT_TRUE(Documents().SetFront(document)) << "not an open document"; }
    IDataBase *FrontDocument() { return Documents().GetFront(); }
    void MarkRecovered(IDataBase *document, bool recovered = true) {
        EXPECT_TRUE(Documents().SetRecovered(document, recovered)) << "not an open document";
    }
    // The host's converted mark: the open sets it only for a file another release wrote.
    void MarkConverted(IDataBase *document, bool converted = true) {
        EXPECT_TRUE(Documents().SetConverted(document, converted)) << "not an open document";
    }
    // Shift, Alt (Option) and Control held down, or let go, until the driver ends.
    void HoldModifierKeys(bool shift, bool alt, bool control = false) {
        hostsim::ui::SetKeyDown(kVirtualShiftKey, shift);
        hostsim::ui::SetKeyDown(kVirtualOptionAltKey, alt);
        hostsim::ui::SetKeyDown(kVirtualControlKey, control);
    }
    void CloseDocument(IDataBase *document) { EXPECT_TRUE(Documents().Close(document)) << "not an open document"; }
    bool IsModified(IDataBase *document) { return static_cast<hostsim::HostDataBase *>(document)->IsModified(); }
    // How often the workspace refreshed the document, and the document's screen-update switch.
    int32_t CountRefreshes(IDataBase *document) { return Host().GetRefreshCount(document); }
    bool AreUpdatesOn(IDataBase *document) { return Documents().AreUpdatesOn(document); }

    // Documents with their life cycle: signals to the responders, saves and close through the file
    // handler the document names. A new one has one layer and a spread of one page.
    IDataBase *NewDocument(const std::string &name = "Untitled-1") { return hostsim::DocumentLife::New(name); }
    // Opens a saved document; null with the reason in error.
    IDataBase *Open(const std::string &path, std::string *error = nullptr) {
        std::string reason;
        IDataBase *document = hostsim::DocumentLife::Open(path, reason);
        if (error)
            *error = reason;
        return document;
    }
    // Reopens a saved document as the host does at its start after a crash: recovered before any
    // responder hears of it, its file left where it was; null with the reason in error.
    IDataBase *OpenRecovered(const std::string &path, std::string *error = nullptr) {
        std::string reason;
        IDataBase *document = hostsim::DocumentLife::OpenRecovered(path, reason);
        if (error)
            *error = reason;
        return document;
    }
    bool Save(IDataBase *document) { return hostsim::DocumentLife::Save(document); }
    bool CanSave(IDataBase *document) { return hostsim::DocumentLife::CanSave(document); }
    bool SaveAs(IDataBase *document, const std::string &path) { return hostsim::DocumentLife::SaveAs(document, path); }
    bool SaveACopy(IDataBase *document, const std::string &path) {
        return hostsim::DocumentLife::SaveACopy(document, path);
    }
    bool Revert(IDataBase *document) { return hostsim::DocumentLife::Revert(document); }
    // Closes through the file handler; true when the document is closed.
    bool Close(IDataBase *document, bool allowCancel = true) {
        return hostsim::DocumentLife::Close(document, allowCancel);
    }
    std::string FileOf(IDataBase *document) { return hostsim::DocumentLife::GetFile(document); }
    bool IsOpen(IDataBase *document) { return Documents().IsOpen(document); }
    // Whether an open document has this file: a closed document's address may already belong to
    // one opened after it, so closing followed by opening is checked by file.
    bool IsFileOpen(const std::string &file) {
        for (IDataBase *document : Documents().GetDocuments())
            if (FileOf(document) == file)
                return true;
        return false;
    }

    // Building a layout in code (each step a host command with its notifications and undo).
    using Layout = hostsim::HostLayout;
    std::vector<UID> Spreads(IDataBase *document) { return Layout::GetSpreads(document); }
    std::vector<UID> Pages(IDataBase *document, UID spread) { return Layout::GetPages(document, spread); }
    // The first spread layer of the spread at the index: where new items go.
    UID LayerOf(IDataBase *document, int32_t spreadIndex = 0) {
        auto spreads = Layout::GetSpreads(document);
        if (spreadIndex >= static_cast<int32_t>(spreads.size()))
            return kInvalidUID;
        auto layers = Layout::GetSpreadLayers(document, spreads[static_cast<size_t>(spreadIndex)]);
        return layers.empty() ? kInvalidUID : layers.front();
    }
    bool AddPages(IDataBase *document, UID spread, int32_t position, int32_t count) {
        return Layout::ChangePages(document, spread, position, count);
    }
    UID AddSpread(IDataBase *document, int32_t pages) { return Layout::AddSpread(document, pages); }
    // The page the document's layout view shows as its current one, its spread with it, as the
    // user scrolls there; false for what is no page of the document.
    bool ShowPage(IDataBase *document, UID page) { return hostsim::HostViews::Show(document, page); }
    // A frame at pasteboard bounds (left, top, right, bottom) under a spread layer or a group.
    UID Frame(IDataBase *db, UID parent, const PMRect &bounds, int32_t kind = hostsim::kGraphicContent) {
        return Layout::CreateFrame(db, parent, bounds, kind);
    }
    UID TextFrame(IDataBase *db, UID parent, const PMRect &bounds) {
        return Layout::CreateFrame(db, parent, bounds, hostsim::kTextContent);
    }
    UID Group(IDataBase *db, std::initializer_list<UID> items) { return Layout::Group(List(db, items)); }
    UIDList Ungroup(IDataBase *db, UID group) { return Layout::Ungroup(db, group); }
    bool Delete(IDataBase *db, std::initializer_list<UID> items) { return Layout::Delete(List(db, items)); }
    UIDList Duplicate(IDataBase *db, std::initializer_list<UID> items, double dx = 10, double dy = 10) {
        return Layout::Duplicate(List(db, items), dx, dy);
    }
    UID Guide(IDataBase *document, const hostsim::GuideValues &values) { return Layout::NewGuide(document, values); }
    bool Copy(IDataBase *db, std::initializer_list<UID> items) { return Layout::Copy(List(db, items)); }
    UIDList Paste(IDataBase *document, UID spreadLayer) { return Layout::Paste(document, spreadLayer); }
    std::string Dump(IDataBase *document) { return Layout::Dump(document); }
    // A page item's outline as the host keeps it, in the item's inner coordinates: per path its
    // points with their direction points and whether it is open; none without path geometry.
    struct ItemPath {
        bool open = false;
        std::vector<PMPathPoint> points;
    };
    std::vector<ItemPath> PathsOf(IDataBase *db, UID item) {
        std::vector<ItemPath> out;
        InterfacePtr<IItemPathPoints> paths(
            db ? static_cast<IItemPathPoints *>(db->Instantiate(item, IItemPathPoints::kDefaultIID)) : nullptr);
        for (int32_t k = 0; paths && k < paths->GetPathCount(); ++k) {
            ItemPath path;
            path.open = paths->IsPathOpen(k) != 0;
            for (int32_t i = 0; i < paths->GetPointCount(k); ++i)
                path.points.push_back(paths->GetPathPoint(k, i));
            out.push_back(std::move(path));
        }
        return out;
    }
    // Stories: a text frame's story, its primary text set (the end-of-story character added), the
    // whole text read back, and a frame threaded after another (the second one's story goes).
    UID StoryOf(IDataBase *db, UID frame) { return hostsim::HostText::StoryOfFrame(db, frame); }
    bool SetStoryText(IDataBase *db, UID story, const std::u16string &text) {
        return hostsim::HostText::SetPrimaryText(db, story, text);
    }
    std::u16string StoryText(IDataBase *db, UID story) { return hostsim::HostText::GetText(db, story); }
    bool ThreadFrames(IDataBase *db, UID previous, UID next) {
        return hostsim::HostText::ThreadFrames(db, previous, next);
    }
    // Text coloured with a swatch, [start, end) of the story: by the characters' own attributes,
    // or by a new paragraph style of that colour applied there; and the colour a character shows.
    bool ColourText(IDataBase *db, UID story, int32_t start, int32_t end, UID swatch, bool byStyle = false) {
        AttributeBossList colour;
        InterfacePtr<IAttrResourceUIDValue> value(
            static_cast<IAttrResourceUIDValue *>(::CreateObject(0x1B01, IAttrResourceUIDValue::kDefaultIID)));
        InterfacePtr<ITextCommandMaker> commands(
            db ? static_cast<ITextCommandMaker *>(db->Instantiate(story, ITextCommandMaker::kDefaultIID)) : nullptr);
        if (!value || !commands)
            return false;
        value->SetUIDValue(swatch);
        colour.ApplyAttribute(value.get(), 0x1B01);
        InterfacePtr<ICommand> apply;
        if (byStyle) {
            InterfacePtr<ITextStyleRoutines> styles(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
            InterfacePtr<IStyleTablesHolder> workspace(
                static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
            UID style = kInvalidUID;
            const std::string number = std::to_string(swatch);
            const PMString name(u"Colour " + std::u16string(number.begin(), number.end()));
            if (!styles || !workspace ||
                styles->CreateParagraphStyle(&colour, workspace.get(), name, kInvalidUID, kInvalidUID, 0, 0, 0, 0,
                                             kInvalidUID, style, -1) != 0)
                return false;
            apply.reset(commands->CreateApplyStyleCommand(start, end - start, style, 0x236, 0, 0, 0));
        } else {
            apply.reset(commands->CreateApplyAttributesCommand(RangeData(start, end), colour, 0x235));
        }
        return apply && CmdUtils::ProcessCommand(apply.get()) == kSuccess;
    }
    UID TextColourAt(IDataBase *db, UID story, int32_t position) {
        return hostsim::TextStyleReader(db, story).Character(position).color;
    }
    // The object no longer answers the interface, so that a caller's branch for a missing one runs.
    bool StripInterface(IDataBase *db, UID uid, PMIID iid) {
        hostsim::HostObject *object = db ? static_cast<hostsim::HostDataBase *>(db)->GetObject(uid) : nullptr;
        return object && object->Strip(iid);
    }
    static UIDList List(IDataBase *db, std::initializer_list<UID> items) {
        UIDList list(db);
        for (UID uid : items)
            list.Append(uid);
        return list;
    }
    // The user selects the page items in the layout, as a click on them does. An empty list
    // selects nothing and keeps the selection, as the host's selection manager does: false, so
    // that a caller meaning to clear it uses DeselectAll.
    bool SelectItems(IDataBase *db, std::initializer_list<UID> items) {
        InterfacePtr<ISelectionManager> manager(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        if (!manager || items.size() == 0)
            return false;
        manager->Select(List(db, items), 0, 0);
        return true;
    }
    // The user clicks an empty spot of the layout: nothing stays selected.
    bool DeselectAll() {
        InterfacePtr<ISelectionManager> manager(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        if (!manager)
            return false;
        manager->DeselectAll();
        return true;
    }
    // The page items the layout selection holds, sorted.
    static std::vector<UID> SelectedItems(IDataBase *db) {
        InterfacePtr<IConcreteSuiteSource> selection(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
        std::vector<IPMUnknown *> parts;
        if (selection)
            selection->GetConcreteSuites(ILayoutSelectionItems::kDefaultIID, parts);
        std::vector<UID> out;
        for (IPMUnknown *part : parts) {
            InterfacePtr<ILayoutSelectionItems> layout(part, ILayoutSelectionItems::kDefaultIID);
            UIDList items(db);
            if (layout)
                layout->GetSelectedItems(items, 1, 0);
            for (int32_t i = 0; i < items.Length(); ++i)
                out.push_back(items.At(i));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // The user quits: true when nobody cancelled and the session ended.
    bool Quit() { return hostsim::QuitApplication(); }

    // The user-interface locale the host reports (WLocaleSetting::GetLocale).
    void SetUserInterfaceLocale(int16_t id) { Host().SetUserInterfaceLocale(PMLocaleId(id)); }

    // Commands of the class answer the result without running (kCancel: cancelled by the user);
    // kSuccess runs them again.
    void SetCommandClassResult(ClassID commandClass, ErrorCode result) {
        hostsim::CommandProcessor::Get().SetClassResult(commandClass, result);
    }
    ErrorCode GlobalError() { return hostsim::CommandProcessor::Get().GetError(); }

    // Widgets and dialogs. A plug-in's view resources come with it when it loads; a test may add
    // them for a plug-in id (platform/hostsim/ui/ViewResource.h gives the form).
    hostsim::HostUI &UI() { return hostsim::HostUI::Get(); }
    void AddViewResource(PluginID plugIn, const std::string &text) { UI().AddViewResource(plugIn, text); }
    // Makes the dialog of the view resource through the dialog manager and opens it without a modal
    // run; null when it cannot be made (UIErrors says why).
    IWindow *OpenDialog(PluginID plugIn, RsrcID id) {
        InterfacePtr<IDialogMgr> manager(Session(), IDialogMgr::kDefaultIID);
        IWindow *window =
            manager
                ? manager->CreateNewDialog(RsrcSpec(WLocaleSetting::GetLocale(), plugIn, kViewRsrcType, id), 1, 0, 0)
                : nullptr;
        if (window)
            window->Open(kInvalidWidgetID);
        return window;
    }
    // The last opened dialog that is still open; null when none.
    IWindow *FrontDialog() { return UI().GetFrontDialog(); }
    const std::vector<std::string> &UIErrors() { return UI().GetErrors(); }
    // A widget of the front dialog (not counted); null when none.
    IControlView *Widget(WidgetID id) { return hostsim::user::Find(FrontDialog(), id); }
    template <class I> InterfacePtr<I> WidgetAs(WidgetID id) { return InterfacePtr<I>(Widget(id), I::kDefaultIID); }
    // What the user sees of a widget's text.
    std::u16string ShownText(WidgetID id) { return hostsim::user::ShownText(FrontDialog(), id); }

    // The user's actions on the front dialog, now.
    bool Click(WidgetID id) { return hostsim::user::Click(FrontDialog(), id); }
    bool Type(WidgetID id, const std::u16string &text) { return hostsim::user::Type(FrontDialog(), id, text); }
    bool Choose(WidgetID id, int32_t index) { return hostsim::user::Choose(FrontDialog(), id, index); }
    bool SelectTab(WidgetID id, int32_t index) { return hostsim::user::SelectTab(FrontDialog(), id, index); }
    bool MoveSplitBar(WidgetID id) { return hostsim::user::MoveSplitBar(FrontDialog(), id); }
    bool ResizeDialog(double width, double height) { return hostsim::user::Resize(FrontDialog(), width, height); }
    // The texts a control of the front dialog shows (a tree's nodes, a list's cells), and the user's
    // click on one of them, as one clicks a node or a row one sees.
    std::vector<std::u16string> DrawnTexts(WidgetID id) { return hostsim::user::DrawnTexts(FrontDialog(), id); }
    bool ClickDrawnText(WidgetID id, const std::u16string &text) {
        return hostsim::user::ClickDrawnText(FrontDialog(), id, text);
    }
    bool PressCloseBox() { return hostsim::user::PressCloseBox(FrontDialog()); }
    bool PressDefault() { return hostsim::user::PressDefault(FrontDialog()); }
    // Whether the front dialog's window answers that it may close.
    void SetDialogCanClose(bool canClose) { hostsim::ui::SetCanClose(FrontDialog(), canClose); }

    // The same as the script of the next modal run: each step runs in order with the front dialog
    // while a modal dialog waits; a modal dialog still open when the script has run out is a fault.
    void ScriptClick(WidgetID id) {
        UI().QueueDialogStep([id](IWindow *w) { hostsim::user::Click(w, id); });
    }
    void ScriptType(WidgetID id, std::u16string text) {
        UI().QueueDialogStep([id, text](IWindow *w) { hostsim::user::Type(w, id, text); });
    }
    void ScriptChoose(WidgetID id, int32_t index) {
        UI().QueueDialogStep([id, index](IWindow *w) { hostsim::user::Choose(w, id, index); });
    }
    void ScriptSelectTab(WidgetID id, int32_t index) {
        UI().QueueDialogStep([id, index](IWindow *w) { hostsim::user::SelectTab(w, id, index); });
    }
    void ScriptResize(double width, double height) {
        UI().QueueDialogStep([width, height](IWindow *w) { hostsim::user::Resize(w, width, height); });
    }
    void ScriptCloseBox() {
        UI().QueueDialogStep([](IWindow *w) { hostsim::user::PressCloseBox(w); });
    }
    // A step of the test's own: read or check the open dialog in the middle of the run.
    void ScriptDo(std::function<void(IWindow *)> step) { UI().QueueDialogStep(std::move(step)); }
    size_t CountScriptSteps() { return UI().CountDialogSteps(); }

    // Every widget change since the last call (widget, change, protocol), in order.
    std::vector<hostsim::Notification> TakeNotifications() { return UI().TakeLog(); }
    void AddTranslation(const std::u16string &key, const std::u16string &text) { UI().AddTranslation(key, text); }

    // The choosers' next answers, in order: a folder, the files of an open-file dialog, the file of
    // a save-file dialog, or a cancel of that kind.
    void AnswerFolderChooser(const std::string &folder) {
        UI().QueueChooserAnswer({hostsim::ChooserAnswer::kFolder, true, {folder}});
    }
    void AnswerOpenFile(std::vector<std::string> files) {
        UI().QueueChooserAnswer({hostsim::ChooserAnswer::kOpenFile, true, std::move(files)});
    }
    void AnswerSaveFile(const std::string &file) {
        UI().QueueChooserAnswer({hostsim::ChooserAnswer::kSaveFile, true, {file}});
    }
    void CancelChooser(hostsim::ChooserAnswer::Kind kind) { UI().QueueChooserAnswer({kind, false, {}}); }
    const std::vector<hostsim::ChooserRequest> &ChooserRequests() { return UI().GetChooserRequests(); }
    // A drag's data object for a drag source to write into; it gives no item of the refused flavour.
    InterfacePtr<IDragDataObject> NewDrag(uint16_t refusedFlavor = 0) {
        return InterfacePtr<IDragDataObject>(hostsim::ui::MakeDrag(refusedFlavor));
    }
    // The installation folder the host reports ("" for none).
    void SetAppFolder(const std::string &folder) { UI().SetAppFolder(folder); }

    // Palettes: the panels the palette services registered, with their shown state and tab groups.
    hostsim::HostPanels &Panels() { return hostsim::HostPanels::Get(); }
    // Runs the palette services again (the host runs them after every load).
    void InitPalettes() { Panels().InitPalettes(); }
    // One line a panel: widget id, shown or hidden, tab group and label, flyout menu, context name.
    std::string DumpPanels() { return Panels().DumpPanels(); }
    bool IsPanelShown(WidgetID id) {
        const hostsim::HostPanel *panel = Panels().FindPanel(id);
        return panel && panel->shown;
    }
    // The panel of the widget id (not counted), null when none is registered.
    IControlView *Panel(WidgetID id) {
        const hostsim::HostPanel *panel = Panels().FindPanel(id);
        return panel ? panel->view : nullptr;
    }
    // A widget of a panel, and the user's clicks and choices in a shown one.
    IControlView *PanelWidget(WidgetID panel, WidgetID id) {
        IControlView *view = Panel(panel);
        return view ? hostsim::ui::FindInTree(view, id) : nullptr;
    }
    bool ClickInPanel(WidgetID panel, WidgetID id) { return hostsim::user::Click(Panel(panel), id); }
    // The panel's split bar dragged to the point of the panel.
    bool MoveSplitBarInPanel(WidgetID panel, WidgetID id, double left, double top) {
        return hostsim::user::MoveSplitBar(Panel(panel), id, left, top);
    }
    // What a control of the shown palette draws, and a click (clicks 2: a double click) on a text it shows.
    std::vector<std::u16string> DrawnTextsInPanel(WidgetID panel, WidgetID id) {
        return hostsim::user::DrawnTexts(Panel(panel), id);
    }
    // The texts a control of the shown palette draws as selected.
    std::vector<std::u16string> HighlightedTextsInPanel(WidgetID panel, WidgetID id) {
        return hostsim::user::HighlightedTexts(Panel(panel), id);
    }
    bool ClickDrawnTextInPanel(WidgetID panel, WidgetID id, const std::u16string &text, int clicks = 1) {
        return hostsim::user::ClickDrawnText(Panel(panel), id, text, clicks);
    }
    // A click on the expander before the text (the first row drawn with it).
    bool ClickExpanderInPanel(WidgetID panel, WidgetID id, const std::u16string &text) {
        return hostsim::user::ClickIconBeforeText(Panel(panel), id, text);
    }
    // A click on a list's header cell by its place among the drawn header texts (0 the leftmost).
    bool DragHeaderBorderInPanel(WidgetID panel, WidgetID id, int32_t column, int32_t dx) {
        return hostsim::user::DragHeaderBorder(Panel(panel), id, column, dx);
    }
    bool ClickHeaderCellInPanel(WidgetID panel, WidgetID id, int32_t column) {
        return hostsim::user::ClickHeaderCell(Panel(panel), id, column);
    }
    bool DrawnTextPointInPanel(WidgetID panel, WidgetID id, const std::u16string &text, SysPoint &at) {
        return hostsim::user::DrawnTextPoint(Panel(panel), id, text, at);
    }
    // The wheel turned over the drawn text (negative notches scroll down).
    bool TurnWheelInPanel(WidgetID panel, WidgetID id, const std::u16string &text, int32_t notches) {
        return hostsim::user::TurnWheel(Panel(panel), id, text, notches);
    }
    bool ChooseInPanel(WidgetID panel, WidgetID id, int32_t index) {
        return hostsim::user::Choose(Panel(panel), id, index);
    }
    bool TypeInPanel(WidgetID panel, WidgetID id, const std::u16string &text) {
        return hostsim::user::Type(Panel(panel), id, text);
    }
    void ShowPanel(WidgetID id, bool activate = true) { Panels().Show(id, activate); }
    void HidePanel(WidgetID id) { Panels().Hide(id); }
    // The user drags a panel's size; false when it is not registered or not resizable.
    bool ResizePanel(WidgetID id, double width, double height) { return Panels().Resize(id, width, height); }

    // Actions, menus and shortcuts.
    hostsim::HostActions &Actions() { return hostsim::HostActions::Get(); }
    // Performs the action as the user's choice does (filters, then its component); false when the
    // action is unknown or has no component.
    bool PerformAction(ActionID id, IControlView *widget = nullptr) { return Actions().Perform(id, widget); }
    void UpdateActionStates() { Actions().UpdateActionStates(); }
    // One of the host's own actions as the host registers it: its owner component's class and the
    // owner's enabling flags; the owner reports it enabled, as with a layout in front. The headless
    // host registers none of its own at start.
    void AddHostAction(ActionID id, ClassID owner, int32_t enablingType) {
        hostsim::HostAction action;
        action.id = id;
        action.componentClass = owner;
        action.enablingType = enablingType;
        Actions().AddAction(action);
        hostsim::ui::HostOwnerActions::Get().SetState(id, kEnabledAction);
    }
    int16_t ActionState(ActionID id) { return Actions().GetState(id); }
    bool IsActionRegistered(ActionID id) { return Actions().FindAction(id) != nullptr; }
    std::u16string ActionName(ActionID id) {
        const hostsim::HostAction *action = Actions().FindAction(id);
        return action ? action->name.GetUTF16() : std::u16string();
    }
    // Presses the shortcut ("Ctrl+Alt+O") in "DefaultContext"; the action performed, 0 when none.
    ActionID PressShortcut(std::u16string_view text) { return Actions().PressShortcut(text); }
    // The shortcuts bound to the action, as English texts.
    std::vector<std::u16string> ShortcutsOf(ActionID id) {
        std::vector<std::u16string> texts;
        for (const hostsim::HostShortcut &s : Actions().GetShortcutsOf(id))
            texts.push_back(hostsim::FormatShortcutText(s.key, s.modifiers));
        return texts;
    }
    // The host asks the plug-ins' dynamic menus to rebuild (it never does so on its own); answers
    // how many it asked.
    int32_t RebuildMenus() { return Actions().RebuildMenus(); }
    // Every menu with its entries (platform/hostsim/ui/HostActions.h gives the form).
    std::string DumpMenus() { return Actions().DumpMenus(); }
    std::vector<hostsim::MenuLine> Menu(const std::u16string &path) { return Actions().GetMenu(path); }
    // The modal state the dialog manager reports, as when a modal dialog is up.
    void SetModal(bool modal) { Actions().SetModal(modal); }
    // The main menu bar as the user opens it: the host first updates the enabled states, then each
    // top-level menu ("Main:Name") comes with its lines in the order shown, a submenu's lines
    // indented under it. An item is its caption, its shortcuts in brackets and " (disabled)" when
    // disabled; "-" is a separator, "> Name" a submenu:
    //   Main:Vesk
    //     Login...
    //     -
    //     Show documents [Ctrl+Alt+O]
    //     > Palettes
    //       Show tables (disabled)
    std::string ListMenuBar() {
        UpdateActionStates();
        std::string out;
        for (const std::u16string &menu : Actions().GetMenus()) {
            if (menu.rfind(u"Main:", 0) != 0 || menu.find(u':', 5) != std::u16string::npos)
                continue;
            out += Utf8(menu) + "\n";
            ListMenuLines(menu, 1, out);
        }
        return out;
    }
    // Chooses the item at the path, its menu's path, ":" and its caption ("Main:Vesk:Palettes:Show
    // tables"), as the user does: the states are updated first, and a disabled item or a path that
    // names no shown item chooses nothing (false).
    bool ChooseMenuItem(const std::u16string &path) {
        UpdateActionStates();
        const std::vector<std::u16string> menus = Actions().GetMenus();
        for (size_t colon = path.find(u':'); colon != std::u16string::npos; colon = path.find(u':', colon + 1)) {
            const std::u16string menu = path.substr(0, colon);
            if (std::find(menus.begin(), menus.end(), menu) == menus.end())
                continue;
            for (const hostsim::MenuLine &line : Actions().GetMenu(menu)) {
                if (line.kind == hostsim::MenuLine::kItem && line.caption == path.substr(colon + 1))
                    return ActionState(line.action) == kEnabledAction && PerformAction(line.action);
            }
        }
        return false;
    }

    // The palette-set file's folder: XDG_CONFIG_HOME points at the folder for this driver's life.
    // Answers the file's path there (the folders are not made).
    std::string UseConfigFolder(const std::string &folder) {
        if (!fConfigHome) {
            const char *old = std::getenv("XDG_CONFIG_HOME");
            fConfigHome = old ? old : "";
        }
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        return folder + "/zentavia/CS/Default_Palette_Set.xml";
    }

    // Drawing and events. A window of the widget class (a palette's or a panel's), shown, at its
    // place on the screen (never at the corner: the host moves one there away), known to the update
    // pass and the event driver; the driver holds it until it ends (a test that resets the host
    // itself makes none). Not counted.
    IPMUnknown *NewWindow(const PMRect &screenFrame, ClassID cls = hostid::kClass_7F0034) {
        std::string error;
        hostsim::HostObject *window = hostsim::ui::MakeWidget(cls, "window", error);
        EXPECT_NE(window, nullptr) << error;
        if (!window)
            return nullptr;
        InterfacePtr<IControlView> view(window, IControlView::kDefaultIID);
        view->Init(kInvalidWidgetID, screenFrame, 0);
        Drawing().AddWindow(window);
        fWindows.push_back(window);
        return window;
    }
    // The front dialog's window, known to the update pass and the event driver from now on (moved
    // away from the screen's corner); null without a dialog.
    IPMUnknown *UseDialogWindow() {
        const auto &dialogs = UI().GetDialogs();
        if (dialogs.empty())
            return nullptr;
        Drawing().AddWindow(dialogs.back());
        return dialogs.back();
    }
    hostsim::ui::HostDrawing &Drawing() { return hostsim::ui::HostDrawing::Get(); }
    // Everything drawn into the window so far (the update pass's and the blits' records), taken.
    std::vector<hostsim::ui::DrawOp> TakeDrawing(const IPMUnknown *window) {
        hostsim::ui::RecordingPort *port = Drawing().GetWindowPort(window);
        return port ? port->TakeOps() : std::vector<hostsim::ui::DrawOp>{};
    }
    int32_t RunUpdatePass() { return Drawing().RunUpdatePass(); }
    // Mouse and keys at global points; modifiers IEvent::kShift (0x10), kControl (0x20), kAlt (0x40).
    // Each answers the handler's answer (0 when no handler took the event).
    bool16 Press(SysPoint at, int32_t modifiers = 0) { return Send(IEvent::kLButtonDn, at, modifiers); }
    bool16 Release(SysPoint at, int32_t modifiers = 0) { return Send(IEvent::kLButtonUp, at, modifiers); }
    bool16 Drag(SysPoint at, int32_t modifiers = 0) { return Send(IEvent::kMouseDrag, at, modifiers); }
    bool16 DoubleClick(SysPoint at, int32_t modifiers = 0) { return Send(IEvent::kDoubleClick, at, modifiers); }
    // Right button down, then up; answers the down's answer.
    bool16 RightClick(SysPoint at, int32_t modifiers = 0) {
        const bool16 r = Send(IEvent::kRButtonDn, at, modifiers);
        Send(IEvent::kRButtonUp, at, modifiers);
        return r;
    }
    bool16 Wheel(SysPoint at, int32_t delta, bool doNotDivide = false, int32_t modifiers = 0) {
        IEvent e(IEvent::kMouseWheel, at, modifiers);
        e.SetWheel(delta, doNotDivide);
        return Drawing().SendEvent(e);
    }
    bool16 Key(SysPoint at, char16_t c, int32_t modifiers = 0) {
        IEvent e(IEvent::kKeyDown, at, modifiers);
        e.SetChar(c);
        return Drawing().SendEvent(e);
    }
    // The cursor shown now, whether a modal cursor holds it, and every cursor id shown since the last look.
    int32_t CursorId() { return hostsim::ui::HostCursor::Get().GetCurrent().cursorId; }
    bool IsCursorModal() { return hostsim::ui::HostCursor::Get().IsModal(); }
    std::vector<int32_t> TakeCursors() { return hostsim::ui::HostCursor::Get().TakeHistory(); }
    // The screen point of a text index of the frame in the front view, halfway up its line.
    bool ScreenPointOfText(IDataBase *db, UID frame, int32_t index, SysPoint &at) {
        PMPoint point;
        hostsim::ui::SyncLayoutWindowViews();
        if (!hostsim::TextHitTest::PointAt(db, frame, index, point))
            return false;
        const PMPoint origin = hostsim::HostFrontView::GetOrigin();
        at = SysPoint{int32_t(std::lround(point.X() + origin.X())), int32_t(std::lround(point.Y() + origin.Y()))};
        return true;
    }
    // A drag from the widget's drag source, pressed at `from`, over the moves (global points) to
    // the last one, where it drops or is cancelled (platform/hostsim/ui/HostDragDrop.h).
    hostsim::ui::DragOutcome DragAndDrop(IControlView *source, SysPoint from, std::vector<SysPoint> moves,
                                         bool drop = true) {
        hostsim::ui::DragPlan plan;
        plan.source = source;
        plan.from = from;
        plan.moves = std::move(moves);
        plan.drop = drop;
        return hostsim::ui::RunDrag(plan);
    }
    // Files (full paths) dragged from the desktop over the moves (global points) and dropped at
    // the last one, or left there: the host offers them to the targets as a real host offers a
    // file drop; hold modifier keys first (HoldModifierKeys) for a drop with them.
    hostsim::ui::DragOutcome DropFiles(const std::vector<std::string> &files, std::vector<SysPoint> moves,
                                       bool drop = true) {
        InterfacePtr<IDragDataObject> data(hostsim::ui::MakeFileDrag(files));
        hostsim::ui::DragPlan plan;
        plan.moves = std::move(moves);
        plan.drop = drop;
        plan.data = data.get();
        return hostsim::ui::RunDrag(plan);
    }
    // A named key (platform/hostsim/sdk/VirtualKey.h) pressed over the point.
    bool16 PressKey(SysPoint at, int32_t keyCode, int32_t modifiers = 0) {
        IEvent e(IEvent::kKeyDown, at, modifiers);
        e.SetVirtualKey(keyCode);
        return Drawing().SendEvent(e);
    }
    // Objects of the class made from now on lack the interface (the "missing interface" paths).
    void DropInterface(ClassID cls, PMIID iid) {
        EXPECT_TRUE(Host().Classes().DropInterface(cls, iid))
            << "class " << hostsim::ui::HexId(cls) << " lacks " << hostsim::ui::HexId(iid);
    }

    // From here on faults are recorded for TakeFaults instead of failing the test.
    void ExpectFaults() { fExpectFaults = true; }
    std::vector<std::string> TakeFaults() { return std::exchange(fFaults, {}); }

private:
    hostsim::HostDocuments &Documents() { return hostsim::HostDocuments::Get(); }
    static std::string Utf8(const std::u16string &text) { return PMString(text).GetUTF8String(); }
    void ListMenuLines(const std::u16string &menu, int depth, std::string &out) {
        for (const hostsim::MenuLine &line : Actions().GetMenu(menu)) {
            out += std::string(2 * static_cast<size_t>(depth), ' ');
            if (line.kind == hostsim::MenuLine::kSeparator) {
                out += "-\n";
            } else if (line.kind == hostsim::MenuLine::kSubmenu) {
                out += "> " + Utf8(line.caption) + "\n";
                ListMenuLines(line.submenu, depth + 1, out);
            } else {
                out += Utf8(line.caption);
                for (const std::u16string &shortcut : ShortcutsOf(line.action))
                    out += " [" + Utf8(shortcut) + "]";
                out += ActionState(line.action) == kEnabledAction ? "\n" : " (disabled)\n";
            }
        }
    }
    bool16 Send(IEvent::EventType type, SysPoint at, int32_t modifiers) {
        IEvent e(type, at, modifiers);
        return Drawing().SendEvent(e);
    }
    void ForgetWindows() {
        for (auto it = fWindows.rbegin(); it != fWindows.rend(); ++it) {
            Drawing().RemoveWindow(*it);
            (*it)->Release();
        }
        fWindows.clear();
        hostsim::ui::HostDrawing::Reset();
    }

    hostsim::FaultHandler fPrevious;
    bool fExpectFaults = false;
    bool fVirtualClock = false;
    std::vector<std::string> fFaults;
    std::optional<std::string> fConfigHome;
    std::vector<hostsim::HostObject *> fWindows;
};

} // namespace testsupport
