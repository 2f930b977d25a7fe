// Making objects by class id.
#pragma once

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/RsrcSpec.h"

class IObjectModel {
public:
    // A new object of the class that belongs to no database, as its interface iid (counted), or null
    // when the class is unknown or lacks the interface.
    virtual IPMUnknown *CreateObject(ClassID cls, PMIID iid) = 0;
    virtual bool IsClassKnown(ClassID cls) const = 0;
    // The class's name from the class tables; empty when unknown.
    virtual PMString GetClassName(ClassID cls) const = 0;
    // Whether objects of the class answer the interface.
    virtual bool ClassHasInterface(ClassID cls, PMIID iid) const = 0;

protected:
    ~IObjectModel() = default;
};

IObjectModel *GetObjectModelInstance();
// The same as GetObjectModelInstance()->CreateObject.
IPMUnknown *CreateObject(ClassID cls, PMIID iid);
// A new object of the class in the database's side (widgets of a panel: they do not live in it), as
// its interface iid (counted); null when the class is unknown or lacks the interface.
IPMUnknown *CreateObject(IDataBase *db, ClassID cls, PMIID iid);
// A new widget tree made from the plug-in's view resource that the spec names (a 'VIEW' of the plug-in,
// found for the spec's locale, else for every locale), as its interface iid (counted), belonging to
// no database and to no parent until a panel takes it; null with the reason in the headless widgets'
// errors (platform/hostsim/ui) when the resource is missing, cannot be read or names an unknown kind or
// class. The database is kept for the widgets' owner; the widgets do not live in it.
IPMUnknown *CreateObject(IDataBase *db, const RsrcSpec &spec, PMIID iid);
