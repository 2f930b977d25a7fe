// The template folders: hir rows of content kind 17, owned by a cluster or a catalogue type, and
// the ohz links that file a template into one.
#include "modules/templates/ModVgb.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/ohzData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

#include <set>

namespace mod_vgb_folders {

constexpr int32_t kTextMoveIntoItself = 0x60378;
constexpr int32_t kTextMoveIntoChild = 0x60379;
constexpr int32_t kFolderNameLength = 40;

// Builds the link row used both to file a template and to remove it, so the two always address the
// same row. Only the folder's hirkeyi goes in; the variant part is fixed at 0 whatever the
// folder's own hirvarkeyi is.
ohzData Link(const hirKeyObj &folder, const vgbKeyObj &templ) {
    ohzData link;
    link.ohzhirkeyi = folder.hirkeyi;
    link.ohzvarkeyi = 0;
    link.ohzobjkeyi = templ.vgbkeyi;
    link.ohztyps = ModVgb::kTemplateContent;
    return link;
}

// Only hirkeyi counts; a key with 0 there means no folder, or the top level when it stands for a
// parent.
bool IsEmpty(const hirKeyObj &folder) {
    return folder.hirkeyi == 0;
}

void ShowText(IModuleApp *app, int32_t textId) {
    ZTWString text;
    if (app)
        ZTDiscard(app->GetText(textId, text), "a missing text shows an empty message");
    ZTDiscard(IxModalAlert(text, IxAlertOk, 3, IxAlertOk), "OK alone");
}

// The names of the folders beside which a folder of that parent and owner stands, without the
// one of key own.
int32_t SiblingNames(DataModelFactory *factory, const hirData &row, const hirKeyObj &own, LBArray2 &names) {
    ZTObjArr rows;
    // A folder with a parent has that parent's children as siblings. One at the top level has no
    // parent to ask for, so the rows of its owner and content kind are loaded instead.
    int32_t rc = row.hirhirkeyi != 0
                     ? ClientHirMgr(factory).LoadMatching(hirKeyObj(row.hirhirkeyi, row.hirvarkeyi), rows)
                     : ClientHirMgr(factory).LoadByMaster(row.hirmaskeyi, row.hirmtys, row.hirdtys, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *sibling = dynamic_cast<const hirData *>(rows.GetAt(i));
        // Loading by owner can also bring nested folders; these are dropped for a top-level row,
        // since their names do not clash with it.
        if (!sibling || (row.hirhirkeyi == 0 && sibling->hirhirkeyi != 0))
            continue;
        // Leaving out the folder itself lets a rename keep its present name without the dialog
        // refusing it as taken.
        if (sibling->hirkeyi == own.hirkeyi && sibling->hirvarkeyi == own.hirvarkeyi)
            continue;
        rc = names.Add(sibling->hirbezc, sibling->hirkeyi);
    }
    return rc;
}

// The name dialog under the worker's own title.
class FolderNameDialog : public DlgEditText {
public:
    explicit FolderNameDialog(const char16_t *title) : DlgEditText(kTextMode), m_title(title) {}
    void InitControls() override {
        // The base sets up its controls first, so the title given here is the last one set.
        DlgEditText::InitControls();
        SetTitle(m_title);
    }

private:
    ZTWString m_title;
};

// The one-line name dialog; 0x70001 on Cancel.
int32_t AskFolderName(const char16_t *title, ZTWString &name, const LBArray2 &taken, int32_t maxLength) {
    FolderNameDialog dialog(title);
    dialog.text = name;
    dialog.maxLength = maxLength;
    for (int32_t i = 0; i < taken.GetCount(); ++i)
        ZTDiscard(dialog.forbidden.Add(*taken.GetTextAt(i), taken.GetKeyAt(i)), "a short list refuses fewer names");
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    // name is written only after OK; on Cancel or a failed dialog the caller's text is unchanged.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return ZTErr::CMDCANC;
    name = dialog.text;
    return 0;
}

} // namespace mod_vgb_folders

using namespace mod_vgb_folders;

// Takes the link to the previous folder away before adding the new one, and stops if the removal
// fails, so the template does not end up in two folders. Either key may be empty: an empty
// previous only files the template, an empty folder only takes it out, and with both empty nothing
// is written.
int32_t ModVgb::MoveTemplateToFolder(const vgbKeyObj &templ, const hirKeyObj &folder, const hirKeyObj &previous) {
    if (templ.vgbkeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    // A failed insert leaves the template without a folder; it stays listed and can be filed again.
    if (!IsEmpty(previous))
        if (const int32_t rc = ClientOhzMgr(factory).DeleteQuiet(Link(previous, templ)))
            return rc;
    if (!IsEmpty(folder))
        return ClientOhzMgr(factory).InsertChecked(Link(folder, templ));
    return 0;
}

// Moves one folder under another parent, or to the top level for an empty one. A move that would
// break the tree is not an error: the result is 0, nothing is written and refused holds the id of
// the text to show. It opens no transaction and shows nothing itself, so MoveTemplateFolder and
// DeleteTemplateFolder can both use it.
int32_t ModVgb::MoveFolderRow(const hirKeyObj &folder, const hirKeyObj &parent, int32_t &refused) {
    refused = 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    if (!IsEmpty(parent) && parent.hirkeyi == folder.hirkeyi && parent.hirvarkeyi == folder.hirvarkeyi) {
        refused = kTextMoveIntoItself;
        return 0;
    }
    if (!IsEmpty(parent)) {
        // A loop in the stored parents would keep the walk going for ever.
        std::set<int32_t> seen;
        hirData row;
        int32_t rc = ClientHirMgr(factory).LoadByKey(parent, row);
        // Climbs from the new parent to the top, looking for the folder being moved. To move 4
        // under 9, where 9 lies in 6 and 6 in 4: row 9 names 6, row 6 names 4, and the move is
        // refused. Without this the branch would hang below itself, cut off from the top level.
        while (rc == 0) {
            if (row.hirhirkeyi == folder.hirkeyi) {
                refused = kTextMoveIntoChild;
                return 0;
            }
            if (row.hirhirkeyi == 0)
                break;
            if (!seen.insert(row.hirkeyi).second)
                return VESKNGERR_HIR_LOOP;
            const hirKeyObj up(row.hirhirkeyi, row.hirvarkeyi);
            rc = ClientHirMgr(factory).LoadByKey(up, row);
        }
        // A parent row that cannot be loaded ends the move before anything is written, as the
        // chain could not be checked to the top.
        if (rc)
            return rc;
    }
    hirData row;
    if (const int32_t rc = ClientHirMgr(factory).LoadByKey(folder, row))
        return rc;
    // Only the parent changes; the row was just loaded, so the name and owner are written back as
    // stored. An empty parent gives 0, the top level.
    row.hirhirkeyi = parent.hirkeyi;
    return ClientHirMgr(factory).Update(0, row);
}

int32_t ModVgb::MoveTemplateFolder(const hirKeyObj &folder, const hirKeyObj &parent) {
    if (IsEmpty(folder))
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    int32_t refused = 0;
    const int32_t rc =
        RunInSessionTransaction(factory, {"hir"}, [&]() { return MoveFolderRow(folder, parent, refused); });
    // The refusal is shown after the transaction has ended, so it is not held open while the
    // message waits for the user.
    if (rc == 0 && refused)
        ShowText(GetApp(), refused);
    return rc;
}

int32_t ModVgb::NewTemplateFolder(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const hirKeyObj &parent) {
    if (catalogType.ktykeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    hirData row;
    // A cluster takes precedence as owner, yet the catalogue type must be given even then. With
    // cluster 12 and type 3 the folder belongs to 12 as kOwnerCluster; with cluster 0 it belongs
    // to 3 as kOwnerCatalogType.
    if (cluster.cltkeyi > 0) {
        row.hirmaskeyi = cluster.cltkeyi;
        row.hirmtys = kOwnerCluster;
    } else {
        row.hirmaskeyi = catalogType.ktykeyi;
        row.hirmtys = kOwnerCatalogType;
    }
    row.hirhirkeyi = parent.hirkeyi;
    row.hirvarkeyi = parent.hirvarkeyi;
    row.hirdtys = kTemplateContent;
    LBArray2 taken;
    // The row must already hold its parent, owner and content kind here, because SiblingNames
    // chooses and runs its query from them.
    if (const int32_t rc = SiblingNames(factory, row, hirKeyObj(), taken))
        return rc;
    ZTWString name;
    // The name is asked for before the transaction starts. Cancel is turned into 0, so the caller
    // sees no error when the user changes their mind.
    if (const int32_t rc = AskFolderName(u"New folder", name, taken, kFolderNameLength))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    row.hirbezc = name;
    return RunInSessionTransaction(factory, {"hir"}, [&]() {
        ZTObjArr keys;
        return ClientHirMgr(factory).InsertAndKey(row, keys);
    });
}

int32_t ModVgb::RenameTemplateFolder(const hirKeyObj &folder) {
    if (IsEmpty(folder))
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    hirData row;
    if (const int32_t rc = ClientHirMgr(factory).LoadByKey(folder, row))
        return rc;
    LBArray2 taken;
    if (const int32_t rc = SiblingNames(factory, row, folder, taken))
        return rc;
    ZTWString name = row.hirbezc;
    if (const int32_t rc = AskFolderName(u"Edit folder", name, taken, 0))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    // An unchanged name ends here without a transaction or an update.
    if (name.Compare(row.hirbezc) == 0)
        return 0;
    row.hirbezc = name;
    return RunInSessionTransaction(factory, {"hir"}, [&]() { return ClientHirMgr(factory).Update(0, row); });
}

// Deletes a folder but keeps what it holds, moving subfolders and templates one level up. With
// folder 8 in 3, subfolder 9 gets parent 3 and a link from 8 to a template is copied to 3. For a
// top-level folder the subfolders become top-level and the templates are left without this folder.
// The row itself goes last, so a failure on the way leaves the folder there to be deleted again.
int32_t ModVgb::DeleteTemplateFolder(const hirKeyObj &folder) {
    if (IsEmpty(folder))
        return 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    hirData row;
    if (const int32_t rc = ClientHirMgr(factory).LoadByKey(folder, row))
        return rc;
    ZTWString question;
    question.Format(u"Are you sure to delete the folder \"%s\"?", row.hirbezc.GetText());
    // Any answer but Yes leaves everything as it is.
    if (IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
        return 0;
    const hirKeyObj parent(row.hirhirkeyi, row.hirvarkeyi);
    // Each step stands on its own: after a failure the user deletes the folder again.
    ZTObjArr children;
    int32_t rc = ClientHirMgr(factory).LoadMatching(folder, children);
    for (int32_t i = 0; rc == 0 && i < children.GetCount(); ++i) {
        const auto *child = dynamic_cast<const hirData *>(children.GetAt(i));
        if (!child)
            continue;
        int32_t refused = 0;
        rc =
            MoveFolderRow(hirKeyObj(child->hirkeyi, child->hirvarkeyi), row.hirhirkeyi ? parent : hirKeyObj(), refused);
    }
    ZTObjArr links;
    if (rc == 0)
        rc = ClientOhzMgr(factory).LoadByHir(folder, links);
    ZTObjArr keys;
    for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
        const auto *link = dynamic_cast<const ohzData *>(links.GetAt(i));
        if (!link)
            continue;
        // The old link's key is only collected here; the old links are removed together once every
        // copy has been inserted, so a failure in this loop leaves them all in place.
        rc = keys.Add(ohzKeyObj(link->ohzhirkeyi, link->ohzvarkeyi, link->ohzobjkeyi, link->ohztyps));
        if (rc == 0 && row.hirhirkeyi != 0) {
            ohzData moved(*link);
            moved.ohzhirkeyi = row.hirhirkeyi;
            rc = ClientOhzMgr(factory).InsertChecked(moved);
        }
    }
    if (rc == 0 && keys.GetCount() > 0)
        rc = ClientOhzMgr(factory).DeleteMany(keys);
    if (rc == 0)
        rc = ClientHirMgr(factory).DeleteByKey(folder);
    return rc;
}
