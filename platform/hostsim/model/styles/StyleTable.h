// A document's table of one kind of style: the root group of its style tree and the built-in
// styles, made on first use and kept by reference.
#pragma once

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

// The document whose style tables the workspace holds.
inline IDataBase *StyleWorkspaceDataBase(IStyleTablesHolder *workspace) {
    return workspace
               ? static_cast<const HostObject *>(static_cast<CPMUnknown<IStyleTablesHolder> *>(workspace)->GetBoss())
                     ->GetDataBase()
               : nullptr;
}

// BuiltIns::Make(db, root, rootStyle, basic) makes the kind's built-in styles below the new root;
// a kind without a basic style leaves basic invalid.
template <class Face, class BuiltIns> class StyleTable final : public CPMUnknown<Face> {
public:
    using Catalog = Face;
    using CPMUnknown<Face>::CPMUnknown;
    IStyleGroupTree *QueryRootNode() const override {
        SetUp();
        return static_cast<IStyleGroupTree *>(DataBase()->Instantiate(fRoot, IStyleGroupTree::kDefaultIID));
    }
    UID GetRootStyleUID() const override {
        SetUp();
        return fRootStyle;
    }
    UID FindByName(const PMString &name, int32_t) const override {
        SetUp();
        return ObjectStyles::FindByPath(DataBase(), fRoot, name.GetUTF16());
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fRoot);
        s.XferReference(fRootStyle);
        s.XferReference(fBasic);
    }
    UID Root() const {
        SetUp();
        return fRoot;
    }
    UID Basic() const {
        SetUp();
        return fBasic;
    }

private:
    IDataBase *DataBase() const { return static_cast<const HostObject *>(this->GetBoss())->GetDataBase(); }
    void SetUp() const {
        if (fRoot != kInvalidUID)
            return;
        IDataBase *db = DataBase();
        // The built-in styles are part of every document, not an edit of it.
        fRoot = db->NewUID(ObjectStyles::GroupClass());
        if (fRoot == kInvalidUID)
            return;
        BuiltIns::Make(db, fRoot, fRootStyle, fBasic);
    }
    mutable UID fRoot = kInvalidUID;
    mutable UID fRootStyle = kInvalidUID;
    mutable UID fBasic = kInvalidUID;
};

// The document's table of the kind, on its root under the catalogue's interface; null without a
// document.
template <class Table> Table *StyleTableOf(IDataBase *document) {
    return document ? ImplAt<Table>(document, document->GetRootUID(), Table::Catalog::kDefaultIID) : nullptr;
}

} // namespace hostsim
