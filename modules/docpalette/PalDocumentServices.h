// What the documents palette asks of the documents module and its interactive side, which live
// in a library above the palette: the module's maker hands the palette an implementation. The
// palette never changes the database itself; every change goes through these operations.
#pragma once

#include <cstdint>

class DocParam;
class ZTObjArr;
class dvaKeyObj;
class dvfKeyObj;

class PalDocumentServices {
public:
    virtual ~PalDocumentServices() = default;

    // The lock test of the file: noLock 1 says it is to be opened without the lock.
    [[nodiscard]] virtual int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock,
                                                      int32_t &alreadyLoaded) = 0;
    // The open through the interactive side, which shows the document in the palette.
    [[nodiscard]] virtual int32_t OpenDocument(const DocParam &param) = 0;
    virtual void AddRecentDocument(const DocParam &param) = 0;
    // These report their own errors.
    [[nodiscard]] virtual int32_t CreateDocument(DocParam &param) = 0;
    [[nodiscard]] virtual int32_t CreateDocumentVariant(DocParam &param) = 0;
    [[nodiscard]] virtual int32_t RecoverDocumentVariant(DocParam &param) = 0;
    [[nodiscard]] virtual int32_t DeleteDocument(const DocParam &param) = 0;
    [[nodiscard]] virtual int32_t DeleteDocumentVariant(const DocParam &param) = 0;
    // The listed documents (dokKeyObj) that are out of date, each with its log line.
    [[nodiscard]] virtual int32_t DescribeOutOfDate(const ZTObjArr &documents, ZTObjArr &outOfDate) = 0;
    // 1 when a file of a layout variant of the documents is locked; error gets the check's failure.
    [[nodiscard]] virtual int32_t AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) = 0;
    // The server's compression of the documents (dokKeyObj); nothing while a file of theirs is locked.
    [[nodiscard]] virtual int32_t CompressDocuments(const ZTObjArr &documents) = 0;
    virtual int32_t IsDocumentVariantOpen(const dvaKeyObj &variant) = 0;
    virtual int32_t IsSingleVariantOpen() = 0;
    // 1 when an open host document carries the file.
    virtual int32_t IsFileOpen(const dvfKeyObj &file) = 0;
};
