#pragma once

class ZTObjHashTable;
class ZTUnknown;

// A maker of a registered manager written by hand above this library, because it works on
// business objects: start-up fills one slot per library above with its makers (ObjectManagerMakers,
// managers/objects/ObjectManagerMakers.h; DomainManagerMakers, managers/domain/DomainManagerMakers.h),
// and an entry of a list without a maker of its own takes the slots' maker of its
// implementation's name.
struct UpperManagerMaker {
    const char *implementation;
    ZTUnknown *(*make)(ZTUnknown *registry, ZTObjHashTable *cache);
};
