/*
 * Gives page items a text that runs on their path, and lets commands and script requests read or
 * change its settings. MakePathText creates a text-on-path object and its text content, then links
 * item and object both ways through PathTextLink and PathTextData. The five options live in
 * PathTextOptions and the two brackets in PathTextData; GetValues joins them. A script request is
 * made by ScriptManager, filled by the caller and carried out by ScriptRequestRunner on the target
 * object. Run count, open request count and probe are shared by the whole process.
 */
#include "platform/hostsim/model/text/HostPathText.h"

#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/SuppressProgressBarDisplay.h"

namespace hostsim {

namespace host_path_text {

// The element chooses the bracket, and a set request must then name the matching property: 0xB314
// goes with 'sbkt' and 0xB316 with 'ebkt'. A mixed pair fails.
constexpr ScriptID kStartBracketElement = 0xB314;
constexpr ScriptID kEndBracketElement = 0xB316;
constexpr ScriptID kStartBracketProperty = 0x73626B74; // 'sbkt'
constexpr ScriptID kEndBracketProperty = 0x65626B74;   // 'ebkt'

// Commands return nothing from Do, so their failures are reported through the global error code
// with this text.
void PathTextFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// The cast is unchecked: the boss must be a HostObject.
IDataBase *DBOf(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetDataBase();
}
UID UIDOf(const IPMUnknown *boss) {
    return static_cast<const HostObject *>(boss)->GetUID();
}

// Returned by reference so that the runner can raise the count in place; nothing here sets it
// back, so compare counts before and after a step.
int32_t &Runs() {
    static int32_t runs = 0;
    return runs;
}
// BeginRequest raises it and EndRequest lowers it, whichever request they are called on. When each
// begin has had its end it is back at 0.
int32_t &OpenRequests() {
    static int32_t open = 0;
    return open;
}

// The text-on-path object's item and brackets; a script request sets the brackets without a
// command, so that they live apart from the options, which commands set.
class PathTextData final : public CPMUnknown<IScriptTargetObject> {
public:
    using CPMUnknown::CPMUnknown;
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fItem);
        s.XferReal(fStart);
        s.XferReal(fEnd);
    }
    // Writes both brackets at once; to change one, pass the current value of the other.
    void SetBrackets(double start, double end) {
        PreDirty();
        fStart = start;
        fEnd = end;
    }
    void SetItem(UID item) {
        PreDirty();
        fItem = item;
    }
    UID fItem = kInvalidUID;
    double fStart = 0.0;
    double fEnd = 0.0;
};

// Its five options, by name.
class PathTextOptions final : public CPMUnknown<IPathTextOptionStore> {
public:
    using CPMUnknown::CPMUnknown;
    // PathTextValues also has start and end, but they are left out here because PathTextData saves
    // the brackets.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fValues.first);
        s.XferInt32(fValues.second);
        s.XferInt32(fValues.third);
        s.XferInt16(fValues.fourth);
        s.XferInt16(fValues.fifth);
    }
    // Copies the whole struct, start and end included. Those two copies are not the ones in force,
    // and GetValues replaces them.
    void Set(const PathTextValues &values) {
        PreDirty();
        fValues = values;
    }
    PathTextValues fValues;
};

// Null for no database, an invalid UID or an object of another class, so callers need to test only
// the pointer.
PathTextData *DataAt(IDataBase *db, UID pathText) {
    return db && db->IsValidUID(pathText) && db->GetClass(pathText) == kPathTextClass
               ? ImplAt<PathTextData>(db, pathText, IScriptTargetObject::kDefaultIID)
               : nullptr;
}
// Same conditions as DataAt, for the options of the same object.
PathTextOptions *OptionsAt(IDataBase *db, UID pathText) {
    return db && db->IsValidUID(pathText) && db->GetClass(pathText) == kPathTextClass
               ? ImplAt<PathTextOptions>(db, pathText, IPathTextOptionStore::kDefaultIID)
               : nullptr;
}

// Holds nothing itself: it looks up PathTextData on its own object, so the item's UID is stored in
// one place.
class PathTextOwner final : public CPMUnknown<IPathTextSource> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetPathItemUID() const override {
        const PathTextData *data = DataAt(DBOf(GetBoss()), UIDOf(GetBoss()));
        return data ? data->fItem : kInvalidUID;
    }
};

// A page item's text-on-path object.
class PathTextLink final : public CPMUnknown<IPathTextRelations> {
public:
    using CPMUnknown::CPMUnknown;
    // Gives the text-on-path object by its hierarchy interface, or null while the item has none.
    IPMUnknown *QueryRelatedItem() const override {
        return fPathText != kInvalidUID ? DBOf(GetBoss())->Instantiate(fPathText, IPageItemTree::kDefaultIID) : nullptr;
    }
    void GetTextItemUID(UID &uid) const override { uid = fPathText; }
    // A text frame's own text content; kInvalidUID on other frames.
    UID GetTextContentUID() const override { return HostText::ContentOfFrame(DBOf(GetBoss()), ::GetUID(GetBoss())); }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fPathText); }
    void Set(UID pathText) {
        PreDirty();
        fPathText = pathText;
    }
    UID fPathText = kInvalidUID;
};

// Unlike DataAt this asks for no particular class, since items of various classes can carry the
// link.
PathTextLink *LinkAt(IDataBase *db, UID item) {
    return db && db->IsValidUID(item) ? ImplAt<PathTextLink>(db, item, IPathTextRelations::kDefaultIID) : nullptr;
}

// For item 40 this might make text-on-path object 57 and text content 58: 57 gets parent 40 and
// child 58, 58 gets parent 57, the data of 57 names 40 and the link of 40 names 57.
UID MakePathText(IDataBase *db, UID item) {
    PathTextLink *link = LinkAt(db, item);
    // An item carries at most one text on its path; a second call returns kInvalidUID and leaves
    // the first in place.
    if (!link || link->fPathText != kInvalidUID)
        return kInvalidUID;
    const UID pathText = db->NewUID(kPathTextClass);
    const UID text = pathText != kInvalidUID ? db->NewUID(kTextContentClass) : kInvalidUID;
    Hierarchy *top = ImplAt<Hierarchy>(db, pathText, IPageItemTree::kDefaultIID);
    Hierarchy *child = ImplAt<Hierarchy>(db, text, IPageItemTree::kDefaultIID);
    PathTextData *data = DataAt(db, pathText);
    // All three parts are fetched before any is changed, so on this exit the item's link is still
    // unset.
    if (!top || !child || !data)
        return kInvalidUID;
    // The item becomes the parent but is not given the new object as a child here, so code that
    // starts from the item must go by its link.
    top->SetParent(item);
    top->InsertChild(text, -1);
    child->SetParent(pathText);
    HostText::SetUpTextContent(db, text);
    data->SetItem(item);
    // Set last, so PathTextOf reports the object only once its hierarchy, text and data are in
    // place.
    link->Set(pathText);
    return pathText;
}

// The command's options in both directions: DoSetOptions reads them as input, DoGetOptions leaves
// its answer in them.
class PathTextOptionsData final : public CPMUnknown<IPathTextOptions> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetFirst() const override { return fValues.first; }
    int32_t GetSecond() const override { return fValues.second; }
    int32_t GetThird() const override { return fValues.third; }
    int16_t GetFourth() const override { return fValues.fourth; }
    int16_t GetFifth() const override { return fValues.fifth; }
    // The parameters do not come in the order of the fields: SetOptions(10, 20, 30, 4, 5) stores
    // first 30, second 10 and third 20.
    void SetOptions(int32_t second, int32_t third, int32_t first, int16_t fourth, int16_t fifth) override {
        fValues.first = first;
        fValues.second = second;
        fValues.third = third;
        fValues.fourth = fourth;
        fValues.fifth = fifth;
        // Tells options that were set from ones still at their defaults, which the values alone
        // cannot show. DoSetOptions refuses to run without it.
        fGiven = true;
    }
    PathTextValues fValues;
    bool fGiven = false;
};

class PathTextCommand final : public Command {
public:
    explicit PathTextCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.IsEmpty()) {
            PathTextFail("text on path takes page items");
            return;
        }
        // One implementation serves three command classes, so the class of the boss decides which
        // job is done.
        switch (GetClass(GetBoss())) {
        case hostid::kClass_B328:
            DoCreate(db, items);
            break;
        case hostid::kClass_B32A:
            DoSetOptions(db, items);
            break;
        case hostid::kClass_B329:
            DoGetOptions(db, items);
            break;
        default:
            PathTextFail("unknown text-on-path command");
        }
    }

private:
    PathTextOptionsData *Options() {
        InterfacePtr<IPathTextOptions> face(GetBoss(), IPathTextOptions::kDefaultIID);
        return static_cast<PathTextOptionsData *>(face.get());
    }
    // The first loop checks every item before the second makes anything, so one unsuitable item
    // stops the command with no objects made.
    void DoCreate(IDataBase *db, const UIDList &items) {
        for (int32_t i = 0; i < items.Length(); ++i) {
            PathTextLink *link = LinkAt(db, items.At(i));
            if (!link || link->fPathText != kInvalidUID) {
                PathTextFail("the item cannot carry text on its path or carries it already");
                return;
            }
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (MakePathText(db, items.At(i)) == kInvalidUID) {
                PathTextFail("the text on path cannot be made");
                return;
            }
        }
    }
    void DoSetOptions(IDataBase *db, const UIDList &items) {
        PathTextOptionsData *options = Options();
        if (!options || !options->fGiven) {
            PathTextFail("setting text-on-path options takes options");
            return;
        }
        // Targets are gathered first and written afterwards, so if the third item has no text on
        // path, the first two keep their options.
        std::vector<PathTextOptions *> targets;
        for (int32_t i = 0; i < items.Length(); ++i) {
            PathTextOptions *target = OptionsAt(db, HostPathText::PathTextOf(db, items.At(i)));
            if (!target) {
                PathTextFail("the item has no text on path");
                return;
            }
            targets.push_back(target);
        }
        // Replaces the five options of each target; the brackets in force stay as they are.
        for (PathTextOptions *target : targets)
            target->Set(options->fValues);
    }
    void DoGetOptions(IDataBase *db, const UIDList &items) {
        PathTextOptionsData *options = Options();
        // There is room for one answer only. With none or several items pathText stays invalid and
        // the command fails below.
        const UID pathText = items.Length() == 1 ? HostPathText::PathTextOf(db, items.At(0)) : kInvalidUID;
        if (!options || !OptionsAt(db, pathText)) {
            PathTextFail("reading text-on-path options takes one item with text on path");
            return;
        }
        // The answer includes start and end, though the getters of IPathTextOptions show only the
        // five options. fGiven is not raised, as that is left to SetOptions.
        options->fValues = HostPathText::GetValues(db, pathText);
    }
};

// Scripting.

class ScriptRequestData final : public CPMUnknown<IScriptCallData> {
public:
    using CPMUnknown::CPMUnknown;
    // Properties are kept in the order given and not checked here; the runner looks at the first
    // one only.
    void AppendProperty(ScriptID property, const ScriptData &data) override {
        fProperties.emplace_back(property, data);
    }
    void SetElement(ScriptID element) override { fElement = element; }
    // An index outside the results returns 0 and leaves data untouched, so a caller can count up
    // from 0 until it gets 0 back.
    bool16 GetReturnData(ScriptReturnData &data, int32_t index) const override {
        if (index < 0 || index >= static_cast<int32_t>(fReturned.size()))
            return 0;
        data = fReturned[static_cast<size_t>(index)];
        return 1;
    }
    ScriptID fElement = 0;
    std::vector<ScriptReturnData> fProperties;
    std::vector<ScriptReturnData> fReturned;
    // Set by ScriptManager, and the only thing that tells the runner whether to read or to write.
    int32_t fKind = 0;
};

class ScriptRequest final : public CPMUnknown<IScriptCall> {
public:
    using CPMUnknown::CPMUnknown;
    // The reference obtained here is the caller's to release; CreateScriptRequest puts it into an
    // InterfacePtr for that.
    IScriptCallData *QueryRequestData() const override {
        return static_cast<IScriptCallData *>(GetBoss()->QueryInterface(IScriptCallData::kDefaultIID));
    }
    void BeginRequest() override { ++OpenRequests(); }
    void EndRequest() override { --OpenRequests(); }
    bool16 GetShowAlerts() const override { return fShowAlerts ? 1 : 0; }
    bool16 IsInteractive() const override { return fInteractive ? 1 : 0; }
    void SetShowAlerts(bool16 show) override { fShowAlerts = show != 0; }
    void SetInteractive(bool16 interactive) override { fInteractive = interactive != 0; }

private:
    // A request a plug-in makes runs without the user, as a script run from a file does.
    bool fShowAlerts = false;
    bool fInteractive = false;
};

class ScriptManager final : public CPMUnknown<IScriptCallFactory> {
public:
    using CPMUnknown::CPMUnknown;
    // Makes get and set requests only; any other kind gives null.
    IScriptCall *CreateScriptRequest(int32_t kind) const override {
        if (kind != ScriptInfo::kGetRequest && kind != ScriptInfo::kSetRequest)
            return nullptr;
        auto *request = static_cast<IScriptCall *>(::CreateObject(kPathTextRequestClass, IScriptCall::kDefaultIID));
        if (!request)
            return nullptr;
        // The kind goes into the data and not the request, because RunRequest is handed only the
        // data.
        InterfacePtr<IScriptCallData> data(request->QueryRequestData());
        static_cast<ScriptRequestData *>(data.get())->fKind = kind;
        return request;
    }
    static constexpr ClassID kPathTextRequestClass = hostid::kClass_7F1171;
};

// A snapshot of what a running script would find: alerts, dialogs, interaction and progress bars.
ScriptRunState CurrentRunState() {
    ScriptRunState state;
    state.alertsShown = CAlert::GetShowAlerts();
    IPMUnknown *session = GetExecutionContextSession();
    InterfacePtr<IDialogMgr> dialogs(session, IDialogMgr::kDefaultIID);
    state.dialogsSuppressed = dialogs && dialogs->AreDialogsSuppressed();
    InterfacePtr<IScriptContextState> context(session, IScriptContextState::kDefaultIID);
    // Without a context state the session counts as interactive, and without a dialog manager
    // dialogs count as not suppressed, so a missing interface reads as an ordinary session with a
    // user.
    state.interactive = !context || context->IsInteractive();
    state.progressSuppressed = SuppressProgressBarDisplay::GetDepth();
    return state;
}

class ScriptRequestRunner final : public CPMUnknown<IScriptCallRunner> {
public:
    using CPMUnknown::CPMUnknown;
    ErrorCode RunRequest(IPMUnknown *target, ScriptID element, IScriptCallData *data) override {
        // Counting and probing come before the checks, so a request that is refused below is seen
        // as well.
        ++Runs();
        // The probe is tested first because calling an empty std::function throws.
        if (HostPathText::RunProbe())
            HostPathText::RunProbe()(CurrentRunState());
        // Unchecked cast: data must be a ScriptRequestData, as in the requests ScriptManager
        // makes.
        auto *request = static_cast<ScriptRequestData *>(data);
        InterfacePtr<IScriptTargetObject> script(target, IScriptTargetObject::kDefaultIID);
        const bool start = element == kStartBracketElement;
        if (!request || !script || (!start && element != kEndBracketElement))
            return kFailure;
        // Relies on PathTextData being the implementation behind the target's IScriptTargetObject,
        // as registered at the end.
        auto *object = static_cast<PathTextData *>(script.get());
        const ScriptID property = start ? kStartBracketProperty : kEndBracketProperty;
        if (request->fKind == ScriptInfo::kGetRequest) {
            // assign drops the results of an earlier run, so a get request leaves exactly one
            // value, at index 0.
            request->fReturned.assign(1, ScriptReturnData(property, ScriptData(start ? object->fStart : object->fEnd)));
            return kSuccess;
        }
        // The body returns on its first pass either way, so the first property decides and later
        // ones are not looked at. With no property the loop is skipped and the request fails.
        for (const ScriptReturnData &given : request->fProperties) {
            double value = 0.0;
            if (given.GetPropertyID() != property || !given.GetReturnValue().GetPMReal(value))
                return kFailure;
            // The other bracket is passed back unchanged: with brackets 10 and 90, setting the end
            // to 75 calls SetBrackets(10, 75). The order of the two is not checked.
            object->SetBrackets(start ? value : object->fStart, start ? object->fEnd : value);
            return kSuccess;
        }
        return kFailure;
    }
};

class ScriptUtils final : public CPMUnknown<IScriptRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // The manager only has to be present; the runner itself is a new object for each call and
    // keeps nothing of the context.
    IScriptCallRunner *QueryRequestRunner(const ScriptInfo::RequestContext &context) const override {
        InterfacePtr<IScriptCallFactory> manager(context.GetManager(), IScriptCallFactory::kDefaultIID);
        if (!manager)
            return nullptr;
        return static_cast<IScriptCallRunner *>(::CreateObject(hostid::kClass_7F1172, IScriptCallRunner::kDefaultIID));
    }
};

class ServiceRegistry final : public CPMUnknown<IServiceLookup> {
public:
    using CPMUnknown::CPMUnknown;
    // Tries two ways. If the provider's class carries the service ID itself as an interface, a new
    // object of that class is returned. Otherwise the shared provider object is asked which
    // service IDs it offers, and it is returned only if the wanted one is among them.
    IPMUnknown *QueryServiceProvider(uint32_t serviceID, ClassID provider) const override {
        IObjectModel *model = GetObjectModelInstance();
        if (model->ClassHasInterface(provider, serviceID))
            return ::CreateObject(provider, serviceID);
        if (!model->ClassHasInterface(provider, IK2ServiceProvider::kDefaultIID))
            return nullptr;
        InterfacePtr<IK2ServiceProvider> service(HostRuntime::Get().QuerySharedServiceProvider(provider));
        if (!service)
            return nullptr;
        // A provider with one ID and one with several end up in the same list, so a single search
        // covers both.
        ServiceIDList ids;
        if (service->HasMultipleIDs())
            service->GetServiceIDs(ids);
        else
            ids.push_back(service->GetServiceID());
        for (uint32_t id : ids) {
            if (id == serviceID) {
                // The added reference is for the caller, since service gives up its own when the
                // function returns.
                service->AddRef();
                return service.get();
            }
        }
        return nullptr;
    }
};

class ExecutionContextState final : public CPMUnknown<IScriptContextState> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 IsInteractive() const override { return fInteractive ? 1 : 0; }
    void SetInteractive(bool16 interactive) override { fInteractive = interactive != 0; }

private:
    // A context is interactive until told otherwise, the opposite of a new ScriptRequest.
    bool fInteractive = true;
};

} // namespace host_path_text

namespace hpt = host_path_text;

// kInvalidUID both for an item without text on its path and for one that cannot carry any.
UID HostPathText::PathTextOf(IDataBase *db, UID item) {
    const hpt::PathTextLink *link = hpt::LinkAt(db, item);
    return link ? link->fPathText : kInvalidUID;
}

// Takes the UID of the text-on-path object, not of the item. Default values come back if it is not
// such an object, which looks the same as one still at its defaults.
PathTextValues HostPathText::GetValues(IDataBase *db, UID pathText) {
    const hpt::PathTextData *data = hpt::DataAt(db, pathText);
    const hpt::PathTextOptions *options = hpt::OptionsAt(db, pathText);
    if (!data || !options)
        return PathTextValues();
    // Start from the options and then overwrite the brackets: a script request changes only
    // PathTextData, so the copies inside the options may be out of date.
    PathTextValues values = options->fValues;
    values.start = data->fStart;
    values.end = data->fEnd;
    return values;
}

UID HostPathText::Create(IDataBase *db, UID item) {
    return hpt::MakePathText(db, item);
}

// Both parts are looked up before either is written, so false means that nothing changed. Needs
// the text-on-path object's UID, as GetValues does.
bool HostPathText::SetValues(IDataBase *db, UID pathText, const PathTextValues &values) {
    hpt::PathTextData *data = hpt::DataAt(db, pathText);
    hpt::PathTextOptions *options = hpt::OptionsAt(db, pathText);
    if (!data || !options)
        return false;
    data->SetBrackets(values.start, values.end);
    options->Set(values);
    return true;
}

// Returned by reference so that a test can assign its function; assigning an empty one switches
// the probe off. It stays set until then, across runs and documents.
std::function<void(const ScriptRunState &)> &HostPathText::RunProbe() {
    static std::function<void(const ScriptRunState &)> probe;
    return probe;
}

int32_t HostPathText::CountRuns() {
    return hpt::Runs();
}

int32_t HostPathText::CountOpenRequests() {
    return hpt::OpenRequests();
}

// Class and implementation IDs are numbered apart: kClass_7F1171 is the class of a script request,
// while kImpl_7F1171 below is PathTextOptionsData. Each record names the interface under which its
// class is found.
void RegisterPathTextImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<hpt::PathTextData, IScriptTargetObject>(hostid::kImpl_7F1165, "PathTextData"), 0);
    table.Add(MakeFactoryRecord<hpt::PathTextOwner, IPathTextSource>(hostid::kImpl_7F1166, "PathTextOwner"), 0);
    table.Add(MakeFactoryRecord<hpt::ScriptRequest, IScriptCall>(hostid::kImpl_7F1167, "ScriptRequest"), 0);
    table.Add(MakeFactoryRecord<hpt::ScriptRequestData, IScriptCallData>(hostid::kImpl_7F1168, "ScriptRequestData"), 0);
    table.Add(
        MakeFactoryRecord<hpt::ScriptRequestRunner, IScriptCallRunner>(hostid::kImpl_7F1169, "ScriptRequestRunner"), 0);
    table.Add(MakeFactoryRecord<hpt::ScriptManager, IScriptCallFactory>(hostid::kImpl_7F116A, "ScriptManager"), 0);
    table.Add(MakeFactoryRecord<hpt::ScriptUtils, IScriptRoutines>(hostid::kImpl_7F116B, "ScriptUtils"), 0);
    table.Add(MakeFactoryRecord<hpt::ServiceRegistry, IServiceLookup>(hostid::kImpl_7F116C, "ServiceRegistry"), 0);
    table.Add(MakeFactoryRecord<hpt::ExecutionContextState, IScriptContextState>(hostid::kImpl_7F116D,
                                                                                 "ExecutionContextState"),
              0);
    table.Add(MakeFactoryRecord<hpt::PathTextLink, IPathTextRelations>(hostid::kImpl_7F116E, "PathTextLink"), 0);
    table.Add(MakeFactoryRecord<hpt::PathTextCommand, ICommand>(hostid::kImpl_7F116F, "PathTextCommand"), 0);
    table.Add(
        MakeFactoryRecord<hpt::PathTextOptionsData, IPathTextOptions>(hostid::kImpl_7F1171, "PathTextOptionsData"), 0);
    table.Add(MakeFactoryRecord<hpt::PathTextOptions, IPathTextOptionStore>(hostid::kImpl_7F1172, "PathTextOptions"),
              0);
}

} // namespace hostsim
