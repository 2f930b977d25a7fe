// The blob manager's interface: the stored binary contents of objects (table blo), in a read
// cache and an editing cache chosen by the edit flag.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LBlob;
class ZTBinary;
class ZTBlob;
class ZTObjArr;
class bloKeyObj;

class IBlobMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4770;

    virtual int32_t SelectBlobs(const ZTSelector2 &selector, int32_t edit, ZTObjArr &keys, int32_t sort) = 0;
    // Deserialises the stored content into the object.
    virtual int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) = 0;
    // The stored bytes as they are.
    virtual int32_t ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) = 0;
    // The blob object (loaded when needed), borrowed, or null.
    virtual LBlob *GetBlobObject(const bloKeyObj &key, int32_t edit) = 0;
    // Puts the bytes into the editing cache; exists: the row may already be stored.
    virtual int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t exists) = 0;
    // Finds or loads the blob object; out may be null.
    virtual int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) = 0;
    // Serialises an object, compressed when the central setting asks for it.
    virtual int32_t WriteObject(ZTBlob &object, ZTBinary &target) = 0;
};
