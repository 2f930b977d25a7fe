// Text frames and text on a path: the conversion of a page item into a text frame, and the text on
// path of a page item read from and written into the host.
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/ZTRealPointArr.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InScriptQuietScope.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InTextOnPath.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ScriptTypes.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

// Runs a single host command with the item as its whole item list. The runner's result is handed
// back, and a command that can't be created gives UNKNOWN_ERROR.
int32_t InLayObjUtils::ConvertToTextFrame(const UIDRef &item) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kCommand_2C37));
    if (!cmd)
        return InErr::UNKNOWN_ERROR;
    cmd->SetItemList(UIDList(item));
    return InCmdRunner::Process(cmd.Get(), 0);
}

namespace in_lay_obj_utils_text_path {

// Element and property belong together: a request names the element as its target and, when
// setting, the property as the key of the value.
constexpr ScriptID kStartBracketElement = 0xB314;
constexpr ScriptID kEndBracketElement = 0xB316;
constexpr ScriptID kStartBracketProperty = 0x73626B74; // 's', 'b', 'k', 't'
constexpr ScriptID kEndBracketProperty = 0x65626B74;   // 'e', 'b', 'k', 't'
// The scripting service and the class that provides it.
constexpr uint32_t kScriptService = 0x7701;
constexpr ClassID kScriptProvider = 0x15F01;

// One bracket request on the script object, run quietly. A get request writes the returned real
// into value; the request's own result is not passed on.
void RunBracketRequest(IPMUnknown *script, int32_t kind, ScriptID element, ScriptID property, double &value) {
    HostInterfacePtr<IServiceLookup> services(
        QueryHostInterface(GetExecutionContextSession(), IServiceLookup::kDefaultIID));
    if (!script || !services)
        return;
    HostInterfacePtr<IPMUnknown> provider(services->QueryServiceProvider(kScriptService, kScriptProvider));
    HostInterfacePtr<IScriptCallFactory> manager(QueryHostInterface(provider.Get(), IScriptCallFactory::kDefaultIID));
    if (!manager)
        return;
    // The context takes its locale from the current setting at the time of the call, so it is
    // built anew for each request.
    const ScriptInfo::RequestContext context(manager.Get(), ScriptInfo::kCS2ScriptVersion, WLocaleSetting::GetLocale());
    HostInterfacePtr<IScriptCall> request(manager->CreateScriptRequest(kind));
    HostInterfacePtr<IScriptCallData> data(request ? request->QueryRequestData() : nullptr);
    HostInterfacePtr<IScriptRoutines> utils(UtilsBoss::QueryUtils(IScriptRoutines::kDefaultIID));
    HostInterfacePtr<IScriptCallRunner> runner(utils ? utils->QueryRequestRunner(context) : nullptr);
    // Checked together before anything is put into the request, so either the whole request runs
    // or none of it.
    if (!request || !data || !runner)
        return;
    data->SetElement(element);
    // A get request goes out with its element alone; only a set request carries the value along.
    if (kind == ScriptInfo::kSetRequest)
        data->AppendProperty(property, ScriptData(value));
    {
        // The quiet scope is confined to this block, so it has ended before the answer is read.
        InScriptQuietScope quiet(request.Get());
        ZTDiscard(runner->RunRequest(script, element, data.Get()),
                  "the request's answer is read from the returned data");
    }
    ScriptReturnData returned;
    double real = 0.0;
    // All three conditions must hold before value is overwritten: a get request, a returned entry
    // at index 0 and an entry that converts to a real. A half-read answer can't reach the caller
    // this way.
    if (kind == ScriptInfo::kGetRequest && data->GetReturnData(returned, 0) &&
        returned.GetReturnValue().GetPMReal(real))
        value = real;
}

// The text-on-path object's first child; a null reference without one.
UIDRef FirstChildOf(IPageItemTree *tree) {
    HostInterfacePtr<IPageItemTree> child(tree ? tree->QueryChild(0) : nullptr);
    return child ? GetUIDRef(child.Get()) : UIDRef();
}

// The command with the item as its item list; null when it cannot be made.
HostInterfacePtr<ICommand> MakeItemCommand(ClassID cls, const UIDRef &item) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (cmd)
        cmd->SetItemList(UIDList(item));
    return cmd;
}

} // namespace in_lay_obj_utils_text_path

// An item without path text relations or without a text item is a normal case and returns 0 with
// the value untouched. Once a text item is found, anything missing is an error, and by then the
// value may already hold the new points or the second reference.
int32_t InLayObjUtils::ReadTextOnPath(const IxUIDRef &item, InTextOnPath &value) {
    using namespace in_lay_obj_utils_text_path;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IPathTextRelations> link(InstantiateInterface(ref, IPathTextRelations::kDefaultIID));
    if (!link)
        return 0;
    UID pathText = kInvalidUID;
    link->GetTextItemUID(pathText);
    HostInterfacePtr<IPageItemTree> tree(
        QueryInterfaceIntoPtr(ref.GetDataBase(), pathText, IPageItemTree::kDefaultIID));
    if (!tree)
        return 0;
    HostInterfacePtr<IPMUnknown> script(QueryHostInterface(tree.Get(), IScriptTargetObject::kDefaultIID));
    // These zeros are the result if a bracket request yields nothing, because RunBracketRequest
    // then leaves its argument alone.
    double start = 0.0;
    double end = 0.0;
    RunBracketRequest(script.Get(), ScriptInfo::kGetRequest, kStartBracketElement, kStartBracketProperty, start);
    RunBracketRequest(script.Get(), ScriptInfo::kGetRequest, kEndBracketElement, kEndBracketProperty, end);
    // The host keeps the brackets in single precision.
    value.points.SetSize(0);
    // The brackets travel as the x of two points with y at 0, start first. The cast rounds to what
    // a float can hold: 0.1 becomes about 0.1000000015. The array was emptied before, so exactly
    // two points remain, the count PutTextOnPathIntoDoc looks for.
    if (value.points.Add(ZTRealPoint(static_cast<float>(start), 0.0)) != 0 ||
        value.points.Add(ZTRealPoint(static_cast<float>(end), 0.0)) != 0)
        return InErr::UNKNOWN_ERROR;
    const UIDRef child = FirstChildOf(tree.Get());
    if (!child.GetDataBase())
        return InErr::UNKNOWN_ERROR;
    value.SetSecondRef(UIDRefToIxUIDRef(child));
    // Here a command serves for reading: it is run on the item, and afterwards its own options
    // interface is read. Reading the options before Process would miss what the run puts there.
    HostInterfacePtr<ICommand> cmd = MakeItemCommand(hostid::kCommand_B329, ref);
    HostInterfacePtr<IPathTextOptions> options(QueryHostInterface(cmd.Get(), IPathTextOptions::kDefaultIID));
    if (!cmd || !options || InCmdRunner::Process(cmd.Get(), 0) != 0)
        return InErr::UNKNOWN_ERROR;
    value.values[0] = options->GetFirst();
    value.values[1] = options->GetSecond();
    value.values[2] = options->GetThird();
    value.flags[0] = options->GetFourth();
    value.flags[1] = options->GetFifth();
    return 0;
}

// Works in a fixed order: run the create command, run the options command, look up the text item,
// then set the brackets. The brackets come last because they go to the script object of the text
// item, which is looked up only after both commands have run. An error in a later step doesn't
// undo the earlier ones.
int32_t InLayObjUtils::PutTextOnPathIntoDoc(const IxUIDRef &item, InTextOnPath &value) {
    using namespace in_lay_obj_utils_text_path;
    if (value.IsEmpty())
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<ICommand> create = MakeItemCommand(hostid::kCommand_B328, ref);
    HostInterfacePtr<IBooleanValue> flag(QueryHostInterface(create.Get(), IBooleanValue::kDefaultIID));
    HostInterfacePtr<IPointListCmdData> points(QueryHostInterface(create.Get(), IPointListCmdData::kDefaultIID));
    // Tested before the first command runs, so a failure here leaves the document as it was.
    if (!create || !flag || !points)
        return InErr::UNKNOWN_ERROR;
    // The brackets as they were asked for, whatever the commands do to the value.
    const bool pair = value.points.GetCount() == 2;
    // Only a count of exactly two is taken as a start and end pair. With one point, or with three,
    // both brackets are set to 0.
    double start = pair ? value.points[0].x : 0.0;
    double end = pair ? value.points[1].x : 0.0;
    flag->Set(1);
    if (InCmdRunner::Process(create.Get(), 0) != 0)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ICommand> set = MakeItemCommand(hostid::kCommand_B32A, ref);
    HostInterfacePtr<IPathTextOptions> options(QueryHostInterface(set.Get(), IPathTextOptions::kDefaultIID));
    if (!set || !options)
        return InErr::UNKNOWN_ERROR;
    // The arguments go in as values 1, 2, 0, not in the order of the array that ReadTextOnPath
    // fills from first, second and third. Keep both places in mind when changing either.
    options->SetOptions(value.values[1], value.values[2], value.values[0], value.flags[0], value.flags[1]);
    if (InCmdRunner::Process(set.Get(), 0) != 0)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<IPathTextRelations> link(InstantiateInterface(ref, IPathTextRelations::kDefaultIID));
    UID pathText = kInvalidUID;
    // Without relations the UID stays invalid, and the missing child further down then ends the
    // call with an error.
    if (link)
        link->GetTextItemUID(pathText);
    HostInterfacePtr<IPageItemTree> tree(
        QueryInterfaceIntoPtr(ref.GetDataBase(), pathText, IPageItemTree::kDefaultIID));
    const UIDRef child = FirstChildOf(tree.Get());
    // Comes before the bracket requests, so they run only when the text item has a child to refer
    // to.
    if (!child.GetDataBase())
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<IPMUnknown> script(QueryHostInterface(tree.Get(), IScriptTargetObject::kDefaultIID));
    // These requests report nothing back, so a bracket the host refuses still leaves the result at
    // 0.
    RunBracketRequest(script.Get(), ScriptInfo::kSetRequest, kStartBracketElement, kStartBracketProperty, start);
    RunBracketRequest(script.Get(), ScriptInfo::kSetRequest, kEndBracketElement, kEndBracketProperty, end);
    // Records the same child that ReadTextOnPath would report, so a value that was written and one
    // that was read refer to the same object.
    value.SetSecondRef(UIDRefToIxUIDRef(child));
    return 0;
}
