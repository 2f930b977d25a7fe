// The document, file, wait-cursor and print-preset facades on the headless host: each answers what
// its host routine answers on the same documents (results and outputs), open, closed or absent;
// the operations that change documents do so through the facade; without the host the facades
// give their no-host answers and change nothing.
#include "base/core/container/LBArray2.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUIUtils.h"
#include "host/core/IxFileUtilsImpl.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/output/InPrintUtils.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/utils/IxPrintUtils.h"
#include "ix/utils/IxUIUtils.h"
#include "platform/hostsim/io/DocumentCommands.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Memory.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace in_documents_facade_routines_test {

// The handle is compared as the host sees it, by database pointer and UID. A handle whose database
// is null shows as "null" whatever its UID, so two such handles count as equal.
std::string Show(const IxUIDRef &ref) {
    const UIDRef host = IxUIDRefToUIDRef(ref);
    return host.GetDataBase()
               ? std::to_string(reinterpret_cast<uintptr_t>(host.GetDataBase())) + ":" + std::to_string(host.GetUID())
               : "null";
}

// Units below 0x80 are kept and the others become '?', which keeps the result plain ASCII for the
// failure message. The quotes make an empty text visible as '' beside the code in front of it.
std::string Show(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetText()[i] < 0x80 ? text.GetText()[i] : '?');
    return "'" + out + "'";
}

// The platform form is the one the paths here are set in, so a path set from C:\stale.bin is
// compared in that same form.
std::string Show(const ZTWPath &path) {
    return Show(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

// The order of the entries counts in the comparison. An empty list gives "[]", which stays
// distinct from a list that holds a null handle, shown as "[null ]".
std::string Show(const IxUIDRefList &list) {
    std::string out = "[";
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out += Show(*list.GetAt(i)) + " ";
    return out + "]";
}

// One facade call and the same call of its host routine, each shown as its result and outputs.
struct Case {
    // The label appears in the message of a failed comparison. It is a std::string because the
    // table appends the handle or the index to it.
    std::string what;
    // Both calls are deferred: building a case touches no document, and the host is asked when the
    // comparison runs them.
    std::function<std::string()> facade, routine;
};

// Holds the simulated host, the slots that connect the facades to it and the handles the read
// table works on. A test brings the documents into a state, sets front, back and item, and then
// runs the table, which compares facade and routine on that state. Members are built in the order
// declared and destroyed in reverse, so the host exists before the slots are filled and outlives
// them.
class InDocumentsFacadeRoutinesTest : public testing::Test {
protected:
    // A document is addressed by the root UID of its database; an item uses the same database with
    // its own UID.
    static IxUIDRef Root(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    static IxUIDRef Ref(IDataBase *db, UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    // Maps a name in the test's temporary folder to a Windows path. The file need not exist, which
    // the tests use for missing files. A failed mapping is reported, but the test goes on with
    // whatever text there is.
    ZTWPath PathOf(const std::string &name) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local(name), text));
        return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    }

    // The document reads and their routines, for the handles as they stand when called.
    std::vector<Case> Reads() {
        // The output starts as 7:7, so a call that leaves it alone shows differently from one that
        // sets it to null. Facade and routine have to agree on that as well as on the result.
        auto ref = [](auto call) {
            return [call] {
                IxUIDRef out(7, 7);
                const int32_t result = call(out);
                return std::to_string(result) + " " + Show(out);
            };
        };
        // As with the handles, the path starts filled, so an output left stale on one side and
        // emptied on the other is a mismatch.
        auto path = [](auto call) {
            return [call] {
                ZTWPath out;
                out.SetPath(ZTWString(u"C:\\stale.bin"), ZTWPath::PLATFORM_PATH_TYPE);
                const int32_t result = call(out);
                return std::to_string(result) + " " + Show(out);
            };
        };
        // For calls whose result is all there is to compare; the number is turned into text so
        // that it fits the same case type.
        auto value = [](auto call) { return [call] { return std::to_string(call()); }; };
        // The names of facade and routine do not match throughout, so pair them by what stands
        // here: the facade's GetMaxPageCount goes with GetMaxPageNumber, while its
        // GetMaxSpreadCount goes with the routine called GetMaxPageCount.
        std::vector<Case> cases = {
            {"GetFrontDocument", ref([](IxUIDRef &o) { return IxDocUtils::GetFrontDocument(o); }),
             ref([](IxUIDRef &o) { return InDocUtils::GetFrontDocument(o); })},
            {"GetDocCount", value([] { return IxDocUtils::GetDocCount(); }),
             value([] { return InDocUtils::GetDocCount(); })},
            {"GetMaxPageCount", value([] { return IxDocUtils::GetMaxPageCount(); }),
             value([] { return InDocUtils::GetMaxPageNumber(); })},
            {"GetMaxSpreadCount", value([] { return IxDocUtils::GetMaxSpreadCount(); }),
             value([] { return InDocUtils::GetMaxPageCount(); })},
            {"GetOpenDocuments",
             [] {
                 // The list starts with an entry that is no open document, so both sides must
                 // treat old entries alike, be it dropping or keeping them.
                 IxUIDRefList docs;
                 (void)docs.Add(IxUIDRef(3, 3));
                 IxDocUtils::GetOpenDocuments(docs);
                 return Show(docs);
             },
             [] {
                 IxUIDRefList docs;
                 (void)docs.Add(IxUIDRef(3, 3));
                 (void)InDocUtils::GetDocList(docs);
                 // The routine's code is dropped above; the lists alone are compared.
                 return Show(docs);
             }},
            {"GetSelectedItems",
             [] {
                 IxUIDRefList items;
                 return std::to_string(IxDocUtils::GetSelectedItems(items)) + Show(items);
             },
             [] {
                 IxUIDRefList items;
                 return std::to_string(InLayoutUtils::GetSelection(&items, 0)) + Show(items);
             }},
            {"GetLayoutTargetItem", ref([](IxUIDRef &o) { return IxDocUtils::GetLayoutTargetItem(&o); }),
             ref([](IxUIDRef &o) { return InLayoutUtils::GetLayoutTargetItem(&o); })},
            {"GetLayoutTargetItem without output", value([] { return IxDocUtils::GetLayoutTargetItem(nullptr); }),
             value([] { return InLayoutUtils::GetLayoutTargetItem(nullptr); })},
            {"GetLastPresetName",
             [] {
                 ZTWString name(u"stale");
                 // The facade returns a reference, which must be the caller's own string. The
                 // routine returns the name itself, so its side adds the fixed " same" and a
                 // facade that returns another object fails the comparison.
                 const ZTWString &back = IxPrintUtils::GetLastPresetName(name);
                 return Show(name) + (&back == &name ? " same" : " other");
             },
             [] { return Show(InPrintUtils::GetLastPostScriptSetting()) + " same"; }},
            {"GetAppFolder", path([](ZTWPath &o) { return IxFileUtils::GetAppFolder(o); }),
             path([](ZTWPath &o) { return IxFileUtilsImpl::GetAppFolder(o); })},
            {"GetPluginFolder", path([](ZTWPath &o) { return IxFileUtils::GetPluginFolder(o); }),
             path([](ZTWPath &o) { return IxFileUtilsImpl::GetPluginFolder(o); })},
            {"GetPluginPath",
             [] {
                 ZTWPath out;
                 // The same check of the returned reference as for the preset name; here the
                 // routine takes no output and returns the path.
                 const ZTWPath &back = IxFileUtils::GetPluginPath(out);
                 return Show(out) + (&back == &out ? " same" : " other");
             },
             [] { return Show(IxFileUtilsImpl::GetPluginPath()) + " same"; }},
        };
        // The same reads of each handle: the front and the back document, an item, the null handle.
        for (const IxUIDRef &doc : {front, back, item, IxUIDRef()}) {
            // The loop adds the same case names for four handles, so the handle goes into the
            // label to tell them apart.
            const std::string of = " of " + Show(doc);
            // This helper captures by reference and is used within one turn of the loop. The calls
            // passed to it run after the loop has ended, so they must capture doc by value.
            auto add = [&](const char *what, std::function<std::string()> f, std::function<std::string()> r) {
                cases.push_back({what + of, std::move(f), std::move(r)});
            };
            add("IsFrontDocModified", value([doc] { return IxDocUtils::IsFrontDocModified(doc); }),
                value([doc] { return InDocUtils::IsFrontDocDirty(doc); }));
            add("IsFrontDocRecovered", value([doc] { return IxDocUtils::IsFrontDocRecovered(doc); }),
                value([doc] { return InDocUtils::IsFrontDocRecovered(doc); }));
            // GetSpreadCountOfDoc and GetSpreadCount are two facades over one routine, so both are
            // checked against InDocUtils::GetSpreadCount.
            add("GetSpreadCountOfDoc", value([doc] { return IxDocUtils::GetSpreadCountOfDoc(doc); }),
                value([doc] { return InDocUtils::GetSpreadCount(doc); }));
            add("GetSpreadCount", value([doc] { return IxDocUtils::GetSpreadCount(doc); }),
                value([doc] { return InDocUtils::GetSpreadCount(doc); }));
            // The facade's name says little about the answer: it is the routine IsPrinting that
            // must agree. In the same way IsDocFlagC below is answered by NeedsSaveAs.
            add("GetDocDataFlag", value([doc] { return IxDocUtils::GetDocDataFlag(doc); }),
                value([doc] { return InDocUtils::IsPrinting(doc); }));
            add("IsModified", value([doc] { return IxDocUtils::IsModified(doc); }),
                value([doc] { return InDocUtils::IsDocDirty(doc); }));
            add("IsRecovered", value([doc] { return IxDocUtils::IsRecovered(doc); }),
                value([doc] { return InDocUtils::IsDocRecovered(doc); }));
            add("IsDocFlagC", value([doc] { return IxDocUtils::IsDocFlagC(doc); }),
                value([doc] { return InDocUtils::NeedsSaveAs(doc); }));
            add("IsDocOpen", value([doc] { return IxDocUtils::IsDocOpen(doc); }),
                value([doc] { return InDocUtils::IsDocOpen(doc); }));
            add("GetDocFileState", value([doc] { return IxDocUtils::GetDocFileState(doc); }),
                value([doc] { return InDocUtils::GetDocFileState(doc); }));
            add("IsDocSaved", value([doc] { return IxDocUtils::IsDocSaved(doc); }),
                value([doc] { return InDocUtils::IsDocSaved(doc); }));
            add("GetItemDocument", ref([doc](IxUIDRef &o) { return IxDocUtils::GetItemDocument(doc, o); }),
                ref([doc](IxUIDRef &o) { return InDocUtils::GetRootDocument(doc, o); }));
            // This facade takes one handle as input and output, so the wrapper's 7:7 is replaced
            // by doc before the call. For the null handle the facade side then starts from null
            // and the routine side from 7:7, so a match needs the routine to write its output.
            add("GetDocOfItem", ref([doc](IxUIDRef &o) {
                    o = doc;
                    return IxDocUtils::GetDocOfItem(o);
                }),
                ref([doc](IxUIDRef &o) { return InDocUtils::GetRootDocument(doc, o); }));
            add("GetDocFilePath", path([doc](ZTWPath &o) { return IxDocUtils::GetDocFilePath(doc, o); }),
                path([doc](ZTWPath &o) { return InDocUtils::GetDocFilePath(doc, o); }));
            // Both path facades, GetDocFilePath and GetListedDocFile, are held to the same
            // routine.
            add("GetListedDocFile", path([doc](ZTWPath &o) { return IxDocUtils::GetListedDocFile(doc, o); }),
                path([doc](ZTWPath &o) { return InDocUtils::GetDocFilePath(doc, o); }));
            add(
                "GetDocName",
                [doc] {
                    ZTWString name(u"stale");
                    return std::to_string(IxDocUtils::GetDocName(doc, name)) + Show(name);
                },
                [doc] {
                    ZTWString name(u"stale");
                    return std::to_string(InDocUtils::GetDocName(doc, name)) + Show(name);
                });
            add(
                "GetNoneSwatchName",
                [doc] {
                    ZTWString name(u"stale");
                    return std::to_string(IxDocUtils::GetNoneSwatchName(doc, name)) + Show(name);
                },
                [doc] {
                    ZTWString name(u"stale");
                    return std::to_string(InDocUtils::GetNoneSwatchName(doc, name)) + Show(name);
                });
            add(
                "GetDocWindowTitle",
                [doc] {
                    ZTWString title(u"stale");
                    // The title comes first and the document second, and the returned reference
                    // must be the title passed in.
                    const ZTWString &back = IxDocUtils::GetDocWindowTitle(title, doc);
                    return Show(title) + (&back == &title ? " same" : " other");
                },
                [doc] {
                    ZTWString title(u"stale");
                    return Show(InDocUtils::GetDocWindowTitle(title, doc)) + " same";
                });
            add(
                "GetDocID",
                [doc] {
                    // The start value -5 shows whether a failing call leaves the number alone: a
                    // null handle must still show -5 after its error code.
                    int32_t id = -5;
                    return std::to_string(IxDocUtils::GetDocID(doc, id)) + " " + std::to_string(id);
                },
                [doc] {
                    int32_t id = -5;
                    return std::to_string(InDocUtils::GetDocID(doc, id)) + " " + std::to_string(id);
                });
            // The facade has no output, so the routine is called with null and 0 and the codes
            // alone are compared.
            add("CheckDocProperty", value([doc] { return IxDocUtils::CheckDocProperty(doc); }),
                value([doc] { return InDocUtils::ReadDocProperty(doc, nullptr, 0); }));
            add("GetPageOfItem", value([doc] { return IxDocUtils::GetPageOfItem(doc); }),
                value([doc] { return InSpreadUtils::GetPageOfItem(doc); }));
            // Despite its name this facade takes no name to set; it must give the code of
            // CheckPluginData for the handle.
            add("SetDocName", value([doc] { return IxDocUtils::SetDocName(doc); }),
                value([doc] { return InDocUtils::CheckPluginData(doc); }));
            // This call is more than a read: for an item on a page it brings that page into the
            // front view, once for the facade and once for the routine. A test that looks at the
            // shown pages has to clear them after running the table.
            add("ProcessItemHierarchy", value([doc] { return IxDocUtils::ProcessItemHierarchy(doc); }),
                value([doc] { return InDocUtils::ProcessItemHierarchy(doc); }));
            add(
                "GetWorkspaceInt",
                [doc] {
                    // The facade speaks of the workspace, but the routine behind it and behind
                    // GetWorkspaceReal reads a setting of the document.
                    int32_t v = -5;
                    return std::to_string(IxDocUtils::GetWorkspaceInt(doc, v)) + " " + std::to_string(v);
                },
                [doc] {
                    int32_t v = -5;
                    return std::to_string(InDocUtils::GetDocSettingInt(doc, v)) + " " + std::to_string(v);
                });
            add(
                "GetWorkspaceReal",
                [doc] {
                    double v = -5;
                    return std::to_string(IxDocUtils::GetWorkspaceReal(doc, v)) + " " + std::to_string(v);
                },
                [doc] {
                    double v = -5;
                    return std::to_string(InDocUtils::GetDocSettingReal(doc, v)) + " " + std::to_string(v);
                });
        }
        // With two documents open these cover an index below 0, the indexes 0 and 1, and one equal
        // to the count. With fewer documents more of them fall outside the list.
        for (int32_t index : {-1, 0, 1, 2}) {
            cases.push_back({"GetDocAt", ref([index](IxUIDRef &o) { return IxDocUtils::GetDocAt(index, o); }),
                             ref([index](IxUIDRef &o) { return InDocUtils::GetDocument(index, o); })});
            // The label is completed after the push, since the four cases would otherwise share
            // the bare name GetDocAt.
            cases.back().what += " " + std::to_string(index);
        }
        return cases;
    }

    // The table is built anew at each call because its cases hold copies of front, back and item;
    // a table kept from an earlier state would ask about old handles. Facade and routine run one
    // after the other on the same state, and a mismatch is reported with the state's name without
    // stopping the rest.
    void ExpectTheRoutinesAnswers(const char *state) {
        for (const Case &c : Reads())
            EXPECT_EQ(c.facade(), c.routine()) << c.what << " (" << state << ")";
    }

    testsupport::HostDriver host;
    // The facades reach the host routines through this slot. Clearing it cuts them off while the
    // simulated host and its documents stay usable through the routines.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> slot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // Gives IxVorgaben objects their host implementation, which the defaults part needs in order
    // to reach the values behind one.
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    // The defaults read back make the document's swatches colours of the host.
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> colors{IxColorHostSlot, IxColorInImplFamily()};
    testsupport::TempFolder folder{"doc-facades"};
    // Null until a test sets them. The table accepts null handles, so a test sets just those its
    // state needs.
    IxUIDRef front, back, item;
};

TEST_F(InDocumentsFacadeRoutinesTest, EachReadAnswersAsItsHostRoutine) {
    // All three handles are still null here, so the per-handle reads run on null handles and the
    // index reads on an empty list.
    ExpectTheRoutinesAnswers("no document");

    // The back document has a file, a second spread and unsaved changes; the front one is
    // recovered, with a selected frame that is also the layout's target.
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, back), 0);
    // The save comes before the added spread and the modified mark, so the document has a file and
    // yet counts as modified.
    ASSERT_EQ(InDocUtils::SaveDocumentAs(back, PathOf("back.doc")), 0);
    IDataBase *backDb = IxUIDRefToUIDRef(back).GetDataBase();
    ASSERT_NE(host.AddSpread(backDb, 1), kInvalidUID);
    InDocUtils::SetDocDirty(back, 1);
    // Made after the other document, this one becomes the front document, which the checks below
    // rely on.
    IDataBase *frontDb = host.NewDocument("front");
    front = Root(frontDb);
    host.MarkRecovered(frontDb);
    const UID frame = host.Frame(frontDb, host.LayerOf(frontDb), PMRect(0, 0, 40, 40));
    item = Ref(frontDb, frame);
    IxUIDRefList selection;
    ASSERT_EQ(selection.Add(item), 0);
    (void)InLayoutUtils::SetSelection(selection);
    hostsim::HostViews::SetFrontItems(testsupport::HostDriver::List(frontDb, {frame}));
    ExpectTheRoutinesAnswers("two documents");

    // What the reads give here, so that facade and routine do not agree on nothing.
    IxUIDRef out;
    // Two result conventions meet in these checks: calls that find something, such as this one,
    // give 1 for found, while calls such as GetDocID give 0 for success and an error code
    // otherwise.
    EXPECT_EQ(IxDocUtils::GetFrontDocument(out), 1);
    EXPECT_EQ(out, front);
    EXPECT_EQ(IxDocUtils::GetDocCount(), 2);
    EXPECT_EQ(IxDocUtils::IsModified(back), 1);
    // A null handle stands for the front document here: front was marked recovered, so the answer
    // is 1 although no document is named.
    EXPECT_EQ(IxDocUtils::IsFrontDocRecovered(IxUIDRef()), 1);
    EXPECT_EQ(IxDocUtils::IsRecovered(back), 0);
    EXPECT_EQ(IxDocUtils::GetSpreadCount(back), static_cast<int32_t>(host.Spreads(backDb).size()));
    EXPECT_GE(IxDocUtils::GetSpreadCount(back), 2);
    // Saved means that the document has a file, not that it is unchanged: the same document
    // answers 1 to IsModified above.
    EXPECT_EQ(IxDocUtils::IsDocSaved(back), 1);
    EXPECT_EQ(IxDocUtils::IsDocSaved(front), 0);
    EXPECT_EQ(IxDocUtils::GetLayoutTargetItem(&out), 1);
    EXPECT_EQ(out, item);
    EXPECT_EQ(IxDocUtils::GetItemDocument(item, out), 1);
    EXPECT_EQ(out, front);
    EXPECT_EQ(IxDocUtils::GetMaxPageCount(), 999999);
    EXPECT_EQ(IxDocUtils::GetMaxSpreadCount(), 9999);
    // Each document has an identity of its own, the same at every read, which changes nothing.
    int32_t frontId = 0, backId = 0, itemId = 0;
    // The mark is cleared before the identities are read, so that the check after them would
    // notice a read that marks the document as modified. It is set again afterwards for the steps
    // that follow.
    IxDocUtils::SetModified(front, 0);
    EXPECT_EQ(IxDocUtils::GetDocID(front, frontId), 0);
    EXPECT_EQ(IxDocUtils::GetDocID(back, backId), 0);
    EXPECT_EQ(IxDocUtils::GetDocID(item, itemId), 0);
    EXPECT_GT(frontId, 0);
    EXPECT_GT(backId, 0);
    EXPECT_NE(frontId, backId);
    // An item's handle gives the identity of the document that holds it.
    EXPECT_EQ(itemId, frontId);
    EXPECT_EQ(IxDocUtils::IsModified(front), 0);
    IxDocUtils::SetModified(front, 1);
    int32_t untouched = -5;
    // A null handle gives 0x90002 and leaves the number as it was, so a caller must look at the
    // code before using the number.
    EXPECT_EQ(IxDocUtils::GetDocID(IxUIDRef(), untouched), 0x90002);
    EXPECT_EQ(untouched, -5);
    EXPECT_EQ(IxDocUtils::CheckDocProperty(IxUIDRef()), 0x90002);
    EXPECT_EQ(IxDocUtils::CheckDocProperty(back), 0);
    // Without the plug-in's registry documents carry no file data of the plug-in.
    EXPECT_EQ(IxDocUtils::GetDocFileState(back), static_cast<int32_t>(kInvalidClass));

    // A document that is no longer open: the session's list no longer has it. Most document
    // reads take the handle's database as it is, so the table goes on without the stale handle.
    ASSERT_EQ(InDocUtils::CloseDocument(back), 0);
    // The old handle is kept apart for the few reads below that are asked about a closed document;
    // back becomes null so that the table does not use it.
    const IxUIDRef closed = back;
    back = IxUIDRef();
    ExpectTheRoutinesAnswers("back document closed");
    EXPECT_EQ(IxDocUtils::IsDocOpen(closed), 0);
    EXPECT_EQ(IxDocUtils::IsFrontDocRecovered(closed), 0);
    EXPECT_EQ(IxDocUtils::GetDocFileState(closed), static_cast<int32_t>(kInvalidClass));
    EXPECT_EQ(IxDocUtils::IsDocSaved(closed), 0);
    ZTWPath file;
    // The result is 0 although there is no path to give. A caller has to check that the path has
    // parts and not rely on the code.
    EXPECT_EQ(IxDocUtils::GetDocFilePath(closed, file), 0);
    EXPECT_EQ(file.GetPartCount(), 0);
    EXPECT_EQ(IxDocUtils::GetDocCount(), 1);
}

TEST_F(InDocumentsFacadeRoutinesTest, TheChangingFacadesActOnTheHost) {
    IxUIDRef doc;
    ASSERT_EQ(IxDocUtils::NewLetterDocument(doc), 0);
    ASSERT_FALSE(doc.IsNull());
    // The host keeps its own page size; the new-document command was given the letter size.
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 1);
    EXPECT_EQ(hostsim::DocumentCommands::GetLastNewDocument().width, 612.0);
    EXPECT_EQ(hostsim::DocumentCommands::GetLastNewDocument().height, 792.0);
    IxUIDRef other;
    // The arguments are width, height and number of pages: 300, 400 and 3 reach the command and
    // the page count as such.
    ASSERT_EQ(IxDocUtils::NewDocument(300, 400, 3, other), 0);
    EXPECT_EQ(InPageDocUtils::GetPageCount(other), 3);
    EXPECT_EQ(hostsim::DocumentCommands::GetLastNewDocument().width, 300.0);
    EXPECT_EQ(hostsim::DocumentCommands::GetLastNewDocument().height, 400.0);

    // The modified state, set on the given document and on the front one (other, made last).
    IxDocUtils::SetModified(doc, 1);
    EXPECT_EQ(InDocUtils::IsDocDirty(doc), 1);
    IxDocUtils::SetModified(doc, 0);
    EXPECT_EQ(InDocUtils::IsDocDirty(doc), 0);
    // The null handle means the front document again, which is other. The value 0x10000 has all
    // its low 16 bits clear, so it would turn into 0 if it were cut to 16 bits; it has to count as
    // set.
    IxDocUtils::SetFrontDocDirty(IxUIDRef(), 0x10000);
    EXPECT_EQ(InDocUtils::IsDocDirty(other), 1);
    IxDocUtils::SetFrontDocDirty(other, 0);
    EXPECT_EQ(InDocUtils::IsDocDirty(other), 0);

    // Renaming, then saving under a path and in place.
    EXPECT_EQ(IxDocUtils::SaveDocumentAs(doc, ZTWString(u"Catalogue"), ZTWString(u"2")), 0);
    ZTWString name;
    ASSERT_EQ(InDocUtils::GetDocName(doc, name), 0);
    EXPECT_EQ(name, ZTWString(u"Catalogue_2"));
    const ZTWPath target = PathOf("letter.doc");
    EXPECT_EQ(IxDocUtils::SaveDocumentToPath(doc, target), 0);
    ZTWPath saved;
    ASSERT_EQ(InDocUtils::GetDocFilePath(doc, saved), 0);
    EXPECT_TRUE(saved.IsEqual(target));
    EXPECT_EQ(IxDocUtils::IsDocSaved(doc), 1);
    // The identity is kept with the file: the document opened again has it.
    {
        int32_t id = 0;
        ASSERT_EQ(IxDocUtils::GetDocID(doc, id), 0);
        // Saved once more after the identity was read, so that the file on disk holds it before
        // the document is closed.
        ASSERT_EQ(IxDocUtils::SaveDocumentToPath(doc, target), 0);
        ASSERT_EQ(InDocUtils::CloseDocument(doc), 0);
        // Opening writes a new handle into doc. What was taken from the old one, such as its
        // database, must be fetched again, as is done below.
        ASSERT_EQ(IxDocUtils::OpenDocument(target, doc, 1), 0);
        int32_t reopened = 0;
        EXPECT_EQ(IxDocUtils::GetDocID(doc, reopened), 0);
        EXPECT_EQ(reopened, id);
        int32_t fresh = 0;
        EXPECT_EQ(IxDocUtils::GetDocID(other, fresh), 0);
        EXPECT_NE(fresh, id);
    }

    // Deleting an item.
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID frame = host.Frame(db, host.LayerOf(db), PMRect(0, 0, 10, 10));
    // Checked before the deletion, so that the later check shows the frame going away and not one
    // that was absent from the start.
    ASSERT_TRUE(db->IsValidUID(frame));
    EXPECT_EQ(IxDocUtils::DeleteItem(Ref(db, frame)), 0);
    EXPECT_FALSE(db->IsValidUID(frame));

    // A master applied to the document's pages, then a refused command's code.
    const UID master = hostsim::HostViews::AddMasterSpread(db, u"A-Master", 1);
    EXPECT_EQ(IxDocUtils::ProcessItemCommand(doc, Ref(db, master)), 0);
    IxUIDRef applied;
    // The first page of the first spread is asked for its master, as proof that the command
    // reached the pages and did not just return 0.
    InPageUtils::GetMasterOfPage(applied, Ref(db, host.Pages(db, host.Spreads(db)[0])[0]));
    EXPECT_EQ(applied, Ref(db, master));
    // Makes commands of this class fail, which the facade must report as 0x90005. The setting
    // lasts until it is put back, so success is restored right after the check.
    host.SetCommandClassResult(hostid::kClass_140D, kFailure);
    EXPECT_EQ(IxDocUtils::ProcessItemCommand(doc, Ref(db, master)), 0x90005);
    host.SetCommandClassResult(hostid::kClass_140D, kSuccess);

    // A layout window, links that are current, opening a file that is not there.
    EXPECT_EQ(IxDocUtils::ActivateLayout(doc), 0);
    EXPECT_EQ(IxDocUtils::ActivateLayout(IxUIDRef()), 0xA0003);
    EXPECT_EQ(IxDocUtils::UpdateDocLinks(doc), 0);
    // Starts as a non-null handle, so that the check for null shows the failed open clearing it.
    IxUIDRef opened(5, 5);
    const int32_t code = IxDocUtils::OpenDocument(PathOf("missing.doc"), opened, 1);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(opened.IsNull());
    // The exact code is left open: it must be non-zero, and the routine must give the same one for
    // the same path.
    EXPECT_EQ(InDocUtils::OpenDocument(PathOf("missing.doc"), opened, 1), code);

    // Pages and a layer from document defaults, through the facades.
    {
        IxVorgaben defaults(1);
        // Reaches the host values behind the defaults, so that the test can fill them directly
        // instead of through a dialog or a document.
        IxVorgabenInImpl *values = IxVorgabenInImpl::Of(defaults);
        ASSERT_NE(values, nullptr);
        values->page = ZTRealRect(0, 0, 612, 792);
        // The document has one page at this point. With 2 here the count after CreatePages is 2,
        // so the value is the total wanted and is not added to the page already there, which would
        // give 3.
        values->setupB = 2;
        auto *layer = psys::New<InDocumentLayer>();
        ASSERT_NE(layer, nullptr);
        layer->name = u"From defaults";
        layer->colorName = u"Gray";
        // The layer is handed to the defaults, and the test does not free it afterwards.
        ASSERT_EQ(values->AddLayer(layer), 0);
        EXPECT_EQ(IxDocUtils::CreatePages(doc, defaults), 0);
        EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 2);
        IxUIDRefList layers;
        EXPECT_EQ(IxDocUtils::PutLayersIntoDoc(doc, defaults, layers), 0);
        ASSERT_EQ(layers.GetCount(), 1);
        IxUIDRefList again;
        // Putting the same layers a second time, now through the routine, must give the handle of
        // the layer made before: a layer is matched and not doubled.
        EXPECT_EQ(InPageDocUtils::PutLayersIntoDoc(doc, defaults, again), 0);
        ASSERT_EQ(again.GetCount(), 1);
        EXPECT_EQ(*again.GetAt(0), *layers.GetAt(0));
        EXPECT_EQ(IxDocUtils::CreatePages(IxUIDRef(), defaults), InPageDocUtils::CreatePages(IxUIDRef(), defaults));
        // Read back from the document as the host reads them: its page and the layer the defaults put.
        IxVorgaben back(1), direct(1);
        ASSERT_EQ(IxDocUtils::GetDocumentDefaults(doc, back), 0);
        ASSERT_EQ(InDocUtils::ReadPresets(doc, direct), 0);
        // A width above 0 is required first, since two empty results would also be equal.
        EXPECT_GT(back.GetPageWidth(), 0);
        EXPECT_EQ(back.GetPageWidth(), direct.GetPageWidth());
        EXPECT_EQ(back.GetPageHeight(), direct.GetPageHeight());
        LBArray2 names;
        ASSERT_EQ(back.GetLayerNames(names), 0);
        bool put = false;
        // The document had a layer before the defaults added theirs, so the name is searched for
        // in the whole list and not expected at a fixed place. Compare gives 0 for equal texts.
        for (int32_t i = 0; i < names.GetCount(); ++i)
            put = put || names.GetTextAt(i)->Compare(u"From defaults") == 0;
        EXPECT_TRUE(put);
    }

    // The print presets of a file that is not there; the wait cursor.
    EXPECT_EQ(IxPrintUtils::ImportPrintPresets(PathOf("missing.prst")), 0x7000D);
    EXPECT_EQ(IxUIUtils::SetWaitCursor(1), 0);
    EXPECT_EQ(IxUIUtils::SetWaitCursor(0), 0);
}

TEST_F(InDocumentsFacadeRoutinesTest, TheDialogsPassTheUsersAnswerOn) {
    ZTWPath path;
    host.AnswerFolderChooser(folder.Path());
    EXPECT_EQ(IxFileUtils::SelectFolder(path), 0);
    ZTWPath direct;
    // The chooser's answer is given again before the second call, so that facade and routine each
    // meet the same choice.
    host.AnswerFolderChooser(folder.Path());
    EXPECT_EQ(IxFileUtilsImpl::SelectFolder(direct), 0);
    EXPECT_TRUE(path.IsEqual(direct));
    // Equal paths could both be empty, so the chosen folder must have at least one part.
    EXPECT_GT(path.GetPartCount(), 0);

    const std::string file = folder.Write("one.doc", "x");
    host.AnswerOpenFile({file});
    EXPECT_EQ(IxFileUtils::ChooseFileToOpen(path, 0), 0);
    EXPECT_EQ(path.GetName(), ZTWString(u"one.doc"));
    // A cancelled chooser is reported as 0x70001, here and for saving below, so a caller can tell
    // it from a choice, which gives 0.
    host.CancelChooser(hostsim::ChooserAnswer::kOpenFile);
    EXPECT_EQ(IxFileUtils::ChooseFileToOpen(path, 0), 0x70001);

    // Unlike the file to open, this one is not written first: choosing a name to save under needs
    // no existing file.
    host.AnswerSaveFile(folder.Local("two.doc"));
    EXPECT_EQ(IxFileUtils::ChooseFileToSave(path, ZTWString(u"two.doc")), 0);
    EXPECT_EQ(path.GetName(), ZTWString(u"two.doc"));
    host.CancelChooser(hostsim::ChooserAnswer::kSaveFile);
    EXPECT_EQ(IxFileUtils::ChooseFileToSave(path, ZTWString()), 0x70001);
}

// The window title is the document's name and follows a rename; an item's page is found and
// brought into the front view, on the second spread as on the first.
TEST_F(InDocumentsFacadeRoutinesTest, TheWindowAndPageFacadesFollowTheDocument) {
    IDataBase *db = host.NewDocument("Brochure");
    front = Root(db);
    ASSERT_NE(host.AddSpread(db, 1), kInvalidUID);
    const std::vector<UID> spreads = host.Spreads(db);
    ASSERT_EQ(spreads.size(), 2u);
    double pages[4] = {};
    ASSERT_EQ(InSpreadUtils::GetPagesBounds(Ref(db, spreads[1]), pages), 0);
    const UID first = host.Frame(db, host.LayerOf(db, 0), PMRect(10, 10, 60, 60));
    // The bounds come as top, left and so on, while PMRect takes left, top, right, bottom; hence
    // pages[1] goes into the horizontal values and pages[0] into the vertical ones. With a top of
    // 900 and a left of 0 the frame would be 10, 910, 60, 960, well inside the second spread.
    const UID second =
        host.Frame(db, host.LayerOf(db, 1), PMRect(pages[1] + 10, pages[0] + 10, pages[1] + 60, pages[0] + 60));
    item = Ref(db, second);

    // Pages are counted from 0 through the document: the frame on the second spread is on page 1,
    // the one on the first spread on page 0.
    EXPECT_EQ(IxDocUtils::GetPageOfItem(item), 1);
    EXPECT_EQ(IxDocUtils::GetPageOfItem(Ref(db, first)), 0);
    ZTWString title(u"stale");
    EXPECT_EQ(IxDocUtils::GetDocWindowTitle(title, front), ZTWString(u"Brochure"));
    ExpectTheRoutinesAnswers("named");
    ASSERT_EQ(IxDocUtils::SaveDocumentAs(front, ZTWString(u"Flyer"), ZTWString(u"A")), 0);
    EXPECT_EQ(IxDocUtils::GetDocWindowTitle(title, front), ZTWString(u"Flyer_A"));
    // An item's handle names its document's window too: the title is the database's.
    EXPECT_EQ(IxDocUtils::GetDocWindowTitle(title, item), ZTWString(u"Flyer_A"));

    // The table run above has already brought pages into view, so the record is emptied before the
    // two calls whose order is checked.
    hostsim::HostViews::ShownPages().clear();
    EXPECT_EQ(IxDocUtils::ProcessItemHierarchy(item), 0);
    EXPECT_EQ(IxDocUtils::ProcessItemHierarchy(Ref(db, first)), 0);
    // The pages appear in the order of the calls, second spread first. The last call therefore
    // decides the current spread, which must be the first one.
    EXPECT_EQ(hostsim::HostViews::ShownPages(),
              (std::vector<UID>{host.Pages(db, spreads[1])[0], host.Pages(db, spreads[0])[0]}));
    IxUIDRef shown;
    ASSERT_EQ(InDocUtils::GetCurrentSpread(shown), 1);
    EXPECT_EQ(shown, Ref(db, spreads[0]));
    // The failure must be taken back before the table runs again below, since its cases call
    // ProcessItemHierarchy too.
    host.SetCommandClassResult(hostid::kClass_53A, kFailure);
    EXPECT_EQ(IxDocUtils::ProcessItemHierarchy(item), 0x90005);
    host.SetCommandClassResult(hostid::kClass_53A, kSuccess);
    EXPECT_EQ(IxDocUtils::ProcessItemHierarchy(IxUIDRef()), 0x90002);
    // No page is -1 because 0 is a valid answer, the first page.
    EXPECT_EQ(IxDocUtils::GetPageOfItem(IxUIDRef()), -1);
    ExpectTheRoutinesAnswers("renamed");
}

TEST_F(InDocumentsFacadeRoutinesTest, WithoutTheHostTheFacadesGiveTheirNoHostAnswers) {
    // A real document with a selected frame is set up while the host is connected, so that the
    // empty answers below come from the empty slot and not from a lack of documents.
    IDataBase *db = host.NewDocument("kept");
    const UID frame = host.Frame(db, host.LayerOf(db), PMRect(0, 0, 10, 10));
    IxUIDRefList selection;
    ASSERT_EQ(selection.Add(Ref(db, frame)), 0);
    (void)InLayoutUtils::SetSelection(selection);
    // Cleared so that the later SetModified with 1 would show if it reached the document.
    InDocUtils::SetDocDirty(Root(db), 0);
    slot.Clear();

    // The outputs start filled here and below, since without the host most of them have to be
    // reset and not left stale.
    IxUIDRef out(4, 4);
    EXPECT_EQ(IxDocUtils::GetFrontDocument(out), 0);
    EXPECT_TRUE(out.IsNull());
    out = IxUIDRef(4, 4);
    EXPECT_EQ(IxDocUtils::GetDocAt(0, out), 0);
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(IxDocUtils::GetDocCount(), 0);
    // Both limits are the same as with the host, so callers may use them in either state.
    EXPECT_EQ(IxDocUtils::GetMaxPageCount(), 999999);
    EXPECT_EQ(IxDocUtils::GetMaxSpreadCount(), 9999);
    // The same code as for a null document with the host connected, so the code alone does not
    // tell the two cases apart.
    EXPECT_EQ(IxDocUtils::ActivateLayout(Root(db)), 0xA0003);
    EXPECT_EQ(IxDocUtils::DeleteItem(Ref(db, frame)), 0x90002);
    EXPECT_TRUE(db->IsValidUID(frame));
    IxUIDRefList items;
    (void)items.Add(IxUIDRef(4, 4));
    EXPECT_EQ(IxDocUtils::GetSelectedItems(items), 0);
    EXPECT_EQ(items.GetCount(), 0);
    (void)items.Add(IxUIDRef(4, 4));
    IxDocUtils::GetOpenDocuments(items);
    EXPECT_EQ(items.GetCount(), 0);
    ZTWPath path = PathOf("x.doc");
    EXPECT_EQ(IxDocUtils::GetDocFilePath(Root(db), path), 0x90002);
    EXPECT_EQ(path.GetPartCount(), 0);
    ZTWString name(u"stale");
    EXPECT_EQ(IxDocUtils::GetDocName(Root(db), name), 0x90002);
    EXPECT_TRUE(name.IsEmpty());
    IxDocUtils::SetModified(Root(db), 1);
    // Asked through the routine, which does not go through the slot and so still sees the real
    // document.
    EXPECT_EQ(InDocUtils::IsDocDirty(Root(db)), 0);

    // The path was emptied by the failed read above and is filled again, so that the next check
    // has something to see cleared.
    path = PathOf("x.doc");
    EXPECT_EQ(IxFileUtils::GetPluginPath(path).GetPartCount(), 0);
    EXPECT_EQ(IxFileUtils::ChooseFileToOpen(path, 0), 0x90002);
    EXPECT_EQ(IxPrintUtils::ImportPrintPresets(path), 0x90002);
    name = ZTWString(u"stale");
    EXPECT_TRUE(IxPrintUtils::GetLastPresetName(name).IsEmpty());
    // The wait cursor reports success without the host, so code that sets it needs no special
    // case.
    EXPECT_EQ(IxUIUtils::SetWaitCursor(1), 0);

    name = ZTWString(u"stale");
    EXPECT_TRUE(IxDocUtils::GetDocWindowTitle(name, Root(db)).IsEmpty());
    EXPECT_EQ(IxDocUtils::GetPageOfItem(Ref(db, frame)), -1);
    EXPECT_EQ(IxDocUtils::ProcessItemHierarchy(Ref(db, frame)), 0x90002);
    EXPECT_EQ(IxDocUtils::SetDocName(Root(db)), 0x90002);
    int32_t id = -5;
    EXPECT_EQ(IxDocUtils::GetDocID(Root(db), id), 0x90002);
    // The identity is an exception among the outputs: it keeps its old value, just as it does for
    // a null handle.
    EXPECT_EQ(id, -5);
    EXPECT_EQ(IxDocUtils::CheckDocProperty(Root(db)), 0x90002);
    (void)items.Add(IxUIDRef(4, 4));
    IxVorgaben defaults(1);
    EXPECT_EQ(IxDocUtils::CreatePages(Root(db), defaults), 0x90002);
    EXPECT_EQ(IxDocUtils::PutLayersIntoDoc(Root(db), defaults, items), 0x90002);
    // The list held one entry before the call, so a count of 0 shows that the failing call empties
    // it.
    EXPECT_EQ(items.GetCount(), 0);
    EXPECT_EQ(IxDocUtils::GetDocumentDefaults(Root(db), defaults), 0x90002);
}

} // namespace in_documents_facade_routines_test
