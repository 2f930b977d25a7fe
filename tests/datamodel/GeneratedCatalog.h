// Every generated table class, as the generator lists them for the tests (the list itself is
// generated from the schema data into the build tree).
#pragma once

#include <cstdint>

class ZTDataSet2;

namespace dmtest {

struct GeneratedClass {
    const char *name;
    ZTDataSet2 *(*make)(); // a new object made by the default constructor
    bool isKey;
    const char *registeredAs; // null when the registry does not create the class
    bool inDdl;               // the class describes a database table
    // The copy constructor and the assignment of the concrete class.
    ZTDataSet2 *(*copy)(const ZTDataSet2 &source);
    int32_t (*assign)(ZTDataSet2 &target, const ZTDataSet2 &source);
    // Key classes: the key-value constructor fed with the source's key members.
    ZTDataSet2 *(*fromValues)(const ZTDataSet2 &source);
    // The column whose value HashValue gives; -1 for the computed hash of the record base.
    int32_t hashValueColumn;
};

extern const GeneratedClass kGeneratedClasses[];
extern const int32_t kGeneratedClassCount;

} // namespace dmtest
