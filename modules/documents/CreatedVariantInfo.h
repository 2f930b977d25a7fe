// The variant the interactive side last created from the open document: the variant file it was
// made from, the new variant file and the path of the copy written for it. The holder deletes it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"

class CreatedVariantInfo {
public:
    CreatedVariantInfo(const dvfKeyObj &sourceFile, const dvfKeyObj &newFile, const ZTWString &copyPath)
        : m_sourceFile(sourceFile), m_newFile(newFile), m_copyPath(copyPath) {}

    dvfKeyObj GetSourceFileKey() const { return m_sourceFile; }
    dvfKeyObj GetNewFileKey() const { return m_newFile; }
    ZTWString GetCopyPath() const { return m_copyPath; }

private:
    dvfKeyObj m_sourceFile;
    dvfKeyObj m_newFile;
    ZTWString m_copyPath;
};
