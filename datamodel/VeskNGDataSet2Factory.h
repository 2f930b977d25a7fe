// The table class registry: one prototype of every registered row and key class under its
// fixed, case-sensitive class name. A registry is built whole by its constructor, used as a
// local object for the length of one operation, and answers a name with a fresh copy of the
// prototype. It knows no table code and no class id.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/DBClassData.h"
#include "datamodel/DBClassDataArr.h"
#include "db/ZTDataSet2Factory.h"

#include <cstddef>
#include <cstdint>

class ZTDataSet2;

class VeskNGDataSet2Factory : public ZTDataSet2Factory {
public:
    // Builds and registers the prototypes of the registration list, in its order.
    VeskNGDataSet2Factory();
    ~VeskNGDataSet2Factory() override = default;
    VeskNGDataSet2Factory(const VeskNGDataSet2Factory &) = delete;
    VeskNGDataSet2Factory &operator=(const VeskNGDataSet2Factory &) = delete;

    // The first record whose name equals this one exactly gives a clone of its prototype.
    ZTDataSet2 *CreateByName(const ZTString &name) override;

    // Appends a record that takes over the prototype. An empty name, a null prototype or a
    // record that cannot be stored leaves the list as it was; the prototype is deleted then.
    void AddClass(const ZTString &name, ZTDataSet2 *prototype);

    const DBClassDataArr &GetClasses() const { return m_classes; }

private:
    DBClassDataArr m_classes;
};
