// The image folders on the hierarchy manager of the session.
#include "modules/picturesui/ModPictUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/picturesui/ImageFolders.h"

namespace mod_pict_ui_folders {

// Master and detail type always go together: listing the top folders, creating one and saving all
// name the pair 4 and 15. A folder created with another pair would be missed by both the listing
// and the save.
constexpr int16_t kMasterType = 4;
constexpr int16_t kDetailType = 15;
// Equal to kDetailType in value but used elsewhere: this one goes into the type of an assignment
// (ohztyps), the other into the detail type of a hierarchy row (hirdtys). Changing one must not
// drag the other along.
constexpr int16_t kAssignmentType = 15;

// Translates the plain keys of ImageFolders into hirKeyObj and ohzKeyObj calls on one
// HierarchyMgr. Each module method below builds its own source, so nothing found or changed in the
// manager object is carried from one operation to the next through it.
class HierarchySource : public ImageFolders::Source {
public:
    HierarchySource(DataModelFactory *factory, int32_t edit) : m_hierarchies(factory), m_edit(edit) {}

    // A parent key of 0 stands for the top level, where the names come from the hierarchies of the
    // type pair. With another key they are the names of that folder's children.
    int32_t SiblingNames(const ImageFolders::Key &parent, LBArray2 &names) override {
        if (parent.key != 0)
            return m_hierarchies.GetChildNames(hirKeyObj(parent.key, parent.variant), m_edit, names, 0);
        return m_hierarchies.GetHierarchyNames(HierarchySelector(kMasterType, kDetailType, 0), m_edit, names, 0);
    }
    // The name is written after a dialog closed without OK too, so the caller has to look at
    // confirmed before using it. On an error confirmed is false and name is left as it was.
    int32_t AskName(int32_t titleId, const ZTWString &preset, const LBArray2 &refused, bool &confirmed,
                    ZTWString &name) override {
        confirmed = false;
        DlgEditText dialog(DlgEditText::kTextMode);
        dialog.titleTextId = titleId;
        dialog.text = preset;
        dialog.maxLength = 40;
        if (const int32_t rc = dialog.forbidden.CopyFrom(refused))
            return rc;
        if (const int32_t rc = dialog.DoModal())
            return rc;
        confirmed = dialog.GetResult() == dialog.GetOkButtonId();
        name = dialog.text;
        return 0;
    }
    // False means either no such folder or children or assignments that could not be read. In the
    // second case name and parent are already filled in, so the folder must not be used after
    // false.
    bool FindFolder(const ImageFolders::Key &key, ImageFolders::Folder &folder) override {
        HierarchyTree *node = m_hierarchies.FindHierarchy(hirKeyObj(key.key, key.variant), m_edit);
        if (!node)
            return false;
        const hirData &row = node->GetData();
        folder.name = row.hirbezc;
        // The row stores its parent as a key alone, so the variant is taken from the folder
        // itself: folder {12, 3} with hirhirkeyi 5 gets the parent {5, 3}.
        folder.parent = {row.hirhirkeyi, key.variant};
        ZTObjArr children, assignments;
        if (node->GetChildren(children) != 0 || node->GetAssignments(assignments) != 0)
            return false;
        for (int32_t i = 0; i < children.GetCount(); ++i) {
            // The cast is unchecked; it relies on GetChildren filling the list with objects that
            // are or derive from hirKeyObj. The assignments below rely on ohzKeyObj in the same
            // way.
            const auto *child = static_cast<const hirKeyObj *>(children.GetAt(i));
            folder.children.push_back({child->hirkeyi, child->hirvarkeyi});
        }
        for (int32_t i = 0; i < assignments.GetCount(); ++i)
            folder.images.push_back(static_cast<const ohzKeyObj *>(assignments.GetAt(i))->ohzobjkeyi);
        return true;
    }
    // The new folder takes the variant of its parent. The manager hands the key back through its
    // second argument, and created is written only after success.
    int32_t CreateFolder(const ImageFolders::Key &parent, const ZTWString &name, ImageFolders::Key &created) override {
        hirData row;
        row.hirvarkeyi = parent.variant;
        row.hirhirkeyi = parent.key;
        row.hirbezc = name;
        row.hirmaskeyi = 0;
        row.hirmtys = kMasterType;
        row.hirdtys = kDetailType;
        hirKeyObj key;
        if (const int32_t rc = m_hierarchies.CreateHierarchy(row, &key))
            return rc;
        created = {key.hirkeyi, key.hirvarkeyi};
        return 0;
    }
    // A folder that is not found also gives 0, so the result reports no difference between a
    // changed name and a missing node. SetParent answers in the same way.
    int32_t SetName(const ImageFolders::Key &key, const ZTWString &name) override {
        HierarchyTree *node = m_hierarchies.FindHierarchy(hirKeyObj(key.key, key.variant), m_edit);
        if (node)
            node->SetName(name);
        return 0;
    }
    int32_t SetParent(const ImageFolders::Key &key, int32_t parent) override {
        HierarchyTree *node = m_hierarchies.FindHierarchy(hirKeyObj(key.key, key.variant), m_edit);
        if (node)
            node->SetParent(parent);
        return 0;
    }
    int32_t DeleteFolder(const ImageFolders::Key &key) override {
        return m_hierarchies.DeleteHierarchy(hirKeyObj(key.key, key.variant));
    }
    bool HasAssignment(const ImageFolders::Key &folder, int32_t image) override {
        // Assignments are keyed with variant 0, whatever variant the folder has: for image 70,
        // folders {12, 3} and {12, 0} lead to the same assignment.
        return m_hierarchies.FindAssignment(ohzKeyObj(folder.key, 0, image, kAssignmentType), m_edit) != nullptr;
    }
    // The four fields must match the key built in HasAssignment and DeleteAssignment. A different
    // variant or type here would store a row that neither of them finds.
    int32_t AddAssignment(const ImageFolders::Key &folder, int32_t image) override {
        ohzData row;
        row.ohzhirkeyi = folder.key;
        row.ohzvarkeyi = 0;
        row.ohzobjkeyi = image;
        row.ohztyps = kAssignmentType;
        return m_hierarchies.AddAssignment(row);
    }
    int32_t DeleteAssignment(const ImageFolders::Key &folder, int32_t image) override {
        return m_hierarchies.DeleteAssignment(ohzKeyObj(folder.key, 0, image, kAssignmentType));
    }
    int32_t Save() override { return m_hierarchies.SaveHierarchiesOfType(kMasterType, kDetailType, m_edit); }

private:
    HierarchyMgr m_hierarchies;
    // The variantFlag of the module method. Name lists, lookups and the save receive it; creating,
    // deleting and adding an assignment do not.
    int32_t m_edit;
};

DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

} // namespace mod_pict_ui_folders

// The caller's key is reset first, so it holds a folder only if one was made. A result of 0 with
// an empty key is possible: without a factory, or when ImageFolders ends without error and without
// a new key.
int32_t ModPictUI::CreateImageFolder(const hirKeyObj &parent, int32_t variantFlag, hirKeyObj &created) {
    created = hirKeyObj();
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    ImageFolders::Key made;
    const int32_t rc = ImageFolders(source).CreateImageFolder({parent.hirkeyi, parent.hirvarkeyi}, made);
    if (rc == 0 && made.key != 0)
        created = hirKeyObj(made.key, made.variant);
    return rc;
}

// Zeroed before the factory is asked for, so the early return also reports no change.
int32_t ModPictUI::RenameImageFolder(const hirKeyObj &folder, int32_t variantFlag, int32_t &changed) {
    changed = 0;
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    return ImageFolders(source).RenameImageFolder({folder.hirkeyi, folder.hirvarkeyi}, changed);
}

int32_t ModPictUI::MoveImageFolder(const hirKeyObj &folder, const hirKeyObj &parent, int32_t variantFlag) {
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    // The source is a named local because it has to outlive the ImageFolders object that works
    // through it.
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    return ImageFolders(source).MoveImageFolder({folder.hirkeyi, folder.hirvarkeyi}, {parent.hirkeyi, parent.hirvarkeyi});
}

int32_t ModPictUI::DeleteImageFolder(const hirKeyObj &folder, int32_t variantFlag) {
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    return ImageFolders(source).DeleteImageFolder({folder.hirkeyi, folder.hirvarkeyi});
}

int32_t ModPictUI::AssignImageToFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) {
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    return ImageFolders(source).AssignImageToFolder(image, {folder.hirkeyi, folder.hirvarkeyi});
}

int32_t ModPictUI::RemoveImageFromFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) {
    DataModelFactory *factory = mod_pict_ui_folders::FactoryOf(GetApp());
    if (!factory)
        return 0;
    mod_pict_ui_folders::HierarchySource source(factory, variantFlag);
    return ImageFolders(source).RemoveImageFromFolder(image, {folder.hirkeyi, folder.hirvarkeyi});
}
