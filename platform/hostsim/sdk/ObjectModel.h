// Making objects by class id.
#pragma once

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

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
