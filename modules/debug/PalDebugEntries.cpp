// The entries of the debug palette's three lists; the fixed ones are the generated tables of
// PalDebugEntries.table.
#include "modules/debug/PalDebug.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxPlugin.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/settings/DebugUiSwitches.h"
#include "modules/debug/PalDebugEntryTables.h"

#include <initializer_list>

namespace pal_debug_entries {

// Fills the palette's lists, where the choice in one list decides what the next one offers:
// categories first, then the options of a category, then the items of an option. Each of the three
// methods clears the list it is given before filling it, and hands back the first error from
// adding an entry. Most entries come from fixed tables through AddAll, while modules, switches and
// users are gathered at run time. Key 0 belongs to the "<None>" or "<All>" row put in front of an
// option list.
template <std::size_t N> int32_t AddAll(LBArray2 &out, const Entry (&entries)[N]) {
    int32_t rc = 0;
    for (const Entry &entry : entries)
        if (rc == 0)
            rc = out.Add(ZTWString(entry.text), entry.key);
    return rc;
}

// "<All>" with key 0 in front of a list that has no "<None>".
int32_t PutAllInFront(LBArray2 &out) {
    return out.InsertAt(0, ZTWString(u"<All>"), 0);
}

} // namespace pal_debug_entries

using namespace pal_debug_entries;

int32_t PalDebug::CategoryEntries(LBArray2 &out) {
    out.Clear();
    return AddAll(out, kCategories);
}

int32_t PalDebug::OptionEntries(int32_t category, LBArray2 &out) const {
    out.Clear();
    // These categories return from here and so never get the "<None>" row that is added below for
    // the rest.
    switch (category) {
    case kCatSql:
        return AddAll(out, kSql);
    case kCatModules: {
        // Without a plugin the list consists of "<All>" alone.
        if (IxPlugin *plugin = IxPlugin::Get())
            plugin->GetImplementations(out);
        return PutAllInFront(out);
    }
    case kCatSwitches: {
        const int32_t rc = DebugUiSwitches::FillList(out);
        return rc != 0 ? rc : PutAllInFront(out);
    }
    default:
        break;
    }
    // Goes in before the second switch, so it stands first and is also the whole list for a
    // category that switch doesn't know.
    int32_t rc = out.Add(ZTWString(u"<None>"), 0);
    if (rc != 0)
        return rc;
    switch (category) {
    case kCatUtility:
        return AddAll(out, kUtilityClasses);
    case kCatCommand:
        return AddAll(out, kCommands);
    case kCatScript:
        return AddAll(out, kScript);
    case 14: {
        // Every user with an address, keyed by place in the list.
        DataModelFactory *factory = m_app.GetDataModelFactory();
        // Without a factory no users can be loaded; the list keeps just "<None>" and this is no
        // error.
        if (!factory)
            return 0;
        ZTObjArr users;
        if ((rc = ClientBnuMgr(factory).LoadAll(users)) != 0)
            return rc;
        // Counts listed users only, so keys run from 1 without gaps. If the first of three users
        // has no address, the second gets key 1 and the third key 2; the key is therefore no index
        // into users.
        int32_t place = 0;
        for (int32_t i = 0; i < users.GetCount() && rc == 0; ++i) {
            const auto *user = dynamic_cast<const bnuData *>(users.GetAt(i));
            if (!user || user->bnuemac.IsEmpty())
                continue;
            ZTWString text = user->bnunamc;
            text += u" [";
            text += user->bnuemac;
            text += u"]";
            rc = out.Add(text, ++place);
        }
        return rc;
    }
    case 15:
        return AddAll(out, kExport);
    case kCatLimitLayout:
        return AddAll(out, kLimit);
    case 17:
        return AddAll(out, kBlobs);
    case 18:
        return AddAll(out, kBlobsSql);
    case 22:
        // Here the whole slug table is offered; ItemEntries takes only the rows flagged for the
        // utility list, under the same keys.
        for (const SlugKind &slug : kSlugs)
            if (rc == 0)
                rc = out.Add(ZTWString(slug.text), slug.key);
        return rc;
    case 23:
        return AddAll(out, kMarks);
    case 25:
        return AddAll(out, kModels);
    case 26:
        return AddAll(out, kRights);
    case 27:
        return AddAll(out, kObjects);
    case kCatSolvane:
        return AddAll(out, kSolvane);
    default:
        return 0;
    }
}

int32_t PalDebug::ItemEntries(int32_t category, int32_t option, LBArray2 &out) {
    out.Clear();
    // Commands have items for a few options only; any other option leaves the list empty, whereas
    // categories other than command and utility get the kNoItem rows.
    if (category == kCatCommand) {
        if (option == 32 || option == 33)
            return AddAll(out, kImageLoads);
        if (option == 36)
            return AddAll(out, kFittings);
        if (option == kOptSetColor2White)
            return AddAll(out, kColourModes);
        return 0;
    }
    if (category != kCatUtility)
        return AddAll(out, kNoItem);
    switch (option) {
    case 5:
        return AddAll(out, kLayoutFunctions);
    case 6:
        return AddAll(out, kPageFunctions);
    case 7:
        return AddAll(out, kTextFunctions);
    case 8: {
        int32_t rc = 0;
        // Rows without the utility flag are skipped, but the others keep their table keys, so gaps
        // in the keys are normal here.
        for (const SlugKind &slug : kSlugs)
            if (slug.utility && rc == 0)
                rc = out.Add(ZTWString(slug.text), slug.key);
        return rc;
    }
    case 9:
        return AddAll(out, kMarks);
    case 10:
        return AddAll(out, kDocFunctions);
    case 11:
        return AddAll(out, kSpreadFunctions);
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
        return AddAll(out, kReadModes);
    // An option without items, key 0 for "<None>" included, leaves the list empty and returns 0.
    default:
        return 0;
    }
}
