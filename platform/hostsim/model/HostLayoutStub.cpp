/*
 * Gives every layout, signal and document-life call a fixed answer without looking at its
 * arguments. Queries return empty lists, kInvalidUID or null, and edits and saves return false, so
 * callers take their paths for an empty document or a failed operation. No state is kept, so the
 * order of calls makes no difference.
 */
#include "platform/hostsim/model/DocumentLife.h"
#include "platform/hostsim/model/HostLayout.h"
#include "platform/hostsim/model/HostSignals.h"

namespace hostsim {

void HostLayout::SetUpNewDocument(IDataBase *) {}
// With no spreads, SetupCommand::Do ends in its error path and HostViews reports no shown spread.
std::vector<UID> HostLayout::GetSpreads(IDataBase *) { return {}; }
std::vector<UID> HostLayout::GetPages(IDataBase *, UID) { return {}; }
std::vector<UID> HostLayout::GetSpreadLayers(IDataBase *, UID) { return {}; }
std::vector<UID> HostLayout::GetChildren(IDataBase *, UID) { return {}; }
UID HostLayout::GetParent(IDataBase *, UID) { return kInvalidUID; }
PMRect HostLayout::GetPasteboardBounds(IDataBase *, UID) { return {}; }
// False is the failure answer, which SetupCommand turns into a global error.
bool HostLayout::ChangePages(IDataBase *, UID, int32_t, int32_t) { return false; }
UID HostLayout::AddSpread(IDataBase *, int32_t) { return kInvalidUID; }
UID HostLayout::CreateFrame(IDataBase *, UID, const PMRect &, int32_t) { return kInvalidUID; }
bool HostLayout::Delete(const UIDList &) { return false; }
UIDList HostLayout::Duplicate(const UIDList &, double, double) { return {}; }
UID HostLayout::Group(const UIDList &) { return kInvalidUID; }
UIDList HostLayout::Ungroup(IDataBase *, UID) { return {}; }
bool HostLayout::Restructure(IDataBase *, UID, const UIDList &) { return false; }
UID HostLayout::NewGuide(IDataBase *, const GuideValues &) { return kInvalidUID; }
bool HostLayout::Copy(const UIDList &) { return false; }
UIDList HostLayout::Paste(IDataBase *, UID) { return {}; }
IDataBase *HostLayout::GetScrap() { return nullptr; }
std::string HostLayout::Dump(IDataBase *) { return {}; }

// The signal is dropped, which agrees with the count of 0 responders below.
void HostSignals::Send(uint32_t, const UIDRef &) {}
int32_t HostSignals::CountResponders(uint32_t) { return 0; }

IDataBase *DocumentLife::New(const std::string &) { return nullptr; }
// A null result comes with a text in error, so a caller has something to report.
IDataBase *DocumentLife::Open(const std::string &, std::string &error) {
    error = "not there yet";
    return nullptr;
}
bool DocumentLife::Save(IDataBase *) { return false; }
bool DocumentLife::SaveAs(IDataBase *, const std::string &) { return false; }
bool DocumentLife::SaveACopy(IDataBase *, const std::string &) { return false; }
bool DocumentLife::Revert(IDataBase *) { return false; }
bool DocumentLife::Close(IDataBase *, bool, int32_t) { return false; }
std::string DocumentLife::GetFile(IDataBase *) { return {}; }
// As with Open, the failure sets the error text; the other calls here fail by their return value
// alone.
bool DocumentLife::WriteTo(IDataBase *, const std::string &, std::string &error) {
    error = "not there yet";
    return false;
}

} // namespace hostsim
