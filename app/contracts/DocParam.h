// What a piece of document work is about and how the document is to be opened: the catalogue path
// down to the document variant file, the page range, a file path and the switches the open obeys.
// Choosers, palettes, the command file, the automation and the batch jobs fill one and hand it to
// the documents module, which opens or queues it. A plain value: queues keep copies.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class DocParam {
public:
    DocParam() : _aPath(ZTWPath::PLATFORM_PATH_TYPE) { Reset(); }
    DocParam(const DocParam &other) : _aPath(ZTWPath::PLATFORM_PATH_TYPE) { Assign(other); }
    DocParam &operator=(const DocParam &other) { return Assign(other); }
    virtual ~DocParam() = default;

    // Member-wise copy; the name, path and lists are copied as values.
    DocParam &Assign(const DocParam &other) {
        if (&other == this)
            return *this;
        _nAction = other._nAction;
        _nKtyKey = other._nKtyKey;
        _nKatKey = other._nKatKey;
        _nStrKey = other._nStrKey;
        _nDokKey = other._nDokKey;
        _nKavKey = other._nKavKey;
        _nContentKavKey = other._nContentKavKey;
        _nAquKavKey = other._nAquKavKey;
        _nDvaKey = other._nDvaKey;
        _nDvfKey = other._nDvfKey;
        _nVgbKey = other._nVgbKey;
        _nAbpKey = other._nAbpKey;
        _nWorkflowState = other._nWorkflowState;
        _nPavKey = other._nPavKey;
        _nCltKey = other._nCltKey;
        _nHirKey = other._nHirKey;
        _nFirstPage = other._nFirstPage;
        _nLastPage = other._nLastPage;
        _nPosNrContext = other._nPosNrContext;
        _nVersion = other._nVersion;
        _aName = other._aName;
        _aPath = other._aPath;
        _nUseVersion = other._nUseVersion;
        _nNewDocument = other._nNewDocument;
        _nSilentOpen = other._nSilentOpen;
        _nLockVariant = other._nLockVariant;
        _nKeepLock = other._nKeepLock;
        _nLoadDocument = other._nLoadDocument;
        _nNoVersionQuestion = other._nNoVersionQuestion;
        _nJobType = other._nJobType;
        _nJseKey = other._nJseKey;
        _nFileKind = other._nFileKind;
        _nOpenFileKind = other._nOpenFileKind;
        _nSaiKey = other._nSaiKey;
        _nSinglePages = other._nSinglePages;
        // The automation's save job.
        _nDocStatusToSet = other._nDocStatusToSet;
        // The batch print's font switches.
        _nIgnoreMissingFonts = other._nIgnoreMissingFonts;
        _nMissingFontsShown = other._nMissingFontsShown;
        // A failed copy of a list leaves it empty: the keys are then missing, never wrong.
        if (_aDokKeys.AssignKeys(other._aDokKeys) != 0)
            _aDokKeys.FreeBlock();
        if (_aFieldValues.CopyFrom(other._aFieldValues) != 0)
            _aFieldValues.SetSize(0);
        _aDocInfo = other._aDocInfo;
        return *this;
    }

    // Every field to its default; the file version stays.
    void Reset() {
        _nAction = _nKtyKey = _nKatKey = _nStrKey = _nDokKey = _nKavKey = 0;
        _nContentKavKey = _nAquKavKey = _nDvaKey = _nDvfKey = _nVgbKey = _nAbpKey = 0;
        _nWorkflowState = _nPavKey = _nCltKey = _nFirstPage = _nLastPage = 0;
        _nHirKey = 0;
        _nPosNrContext = 0;
        _aName = ZTWString();
        _aPath.Clear();
        _nUseVersion = _nNewDocument = _nSilentOpen = 0;
        _nLockVariant = 1;
        _nKeepLock = 0;
        _nLoadDocument = 1;
        _nNoVersionQuestion = 0;
        _nJobType = 0;
        _nJseKey = 0;
        _nFileKind = _nOpenFileKind = _nSaiKey = _nSinglePages = 0;
        // The automation's save job.
        _nDocStatusToSet = 0;
        // The batch print's font switches.
        _nIgnoreMissingFonts = _nMissingFontsShown = 0;
        _aDokKeys.FreeBlock();
        _aFieldValues.SetSize(0);
        _aDocInfo = ZTWString();
    }

    int32_t _nAction = 0;        // the producer's action code
    int32_t _nKtyKey = 0;        // catalogue type
    int32_t _nKatKey = 0;        // catalogue
    int32_t _nStrKey = 0;        // the document's structure entry
    int32_t _nDokKey = 0;        // document
    int32_t _nKavKey = 0;        // the document's catalogue variant
    int32_t _nContentKavKey = 0; // the catalogue variant whose content the document shows
    int32_t _nAquKavKey = 0;     // a second content variant
    int32_t _nDvaKey = 0;        // document variant
    int32_t _nDvfKey = 0;        // document variant file: the file that is opened
    int32_t _nVgbKey = 0;        // document template
    int32_t _nAbpKey = 0;        // working plan
    int32_t _nWorkflowState = 0;
    int32_t _nPavKey = 0; // pagination
    int32_t _nCltKey = 0; // cluster
    int32_t _nHirKey = 0; // the folder a new template is filed into
    int32_t _nFirstPage = 0;
    int32_t _nLastPage = 0;
    int16_t _nPosNrContext = 0; // position numbers per page (0), double page (1), document (2)
    uint16_t _nVersion = 0;     // the file version opened while _nUseVersion is set; Reset keeps it
    ZTWString _aName;           // name of a variant to be created
    ZTWPath _aPath;
    int32_t _nUseVersion = 0;
    int32_t _nNewDocument = 0;
    int32_t _nSilentOpen = 0;  // 1: the host opens the file without user interface
    int32_t _nLockVariant = 1; // 1: open for editing; 0: read-only, without a lock
    int32_t _nKeepLock = 0;    // 1: the lock stays when the document closes
    int32_t _nLoadDocument = 1;
    int32_t _nNoVersionQuestion = 0;
    int16_t _nJobType = 0; // the automation job's type, 0 outside the automation
    int32_t _nJseKey = 0;  // the job's settings (jse) for an entry that becomes an automation job
    int32_t _nFileKind = 0;
    int32_t _nOpenFileKind = 0;
    int32_t _nSaiKey = 0;
    int32_t _nSinglePages = 0;
    // The automation's save job: the workflow status the document gets once saved, 0 none.
    int32_t _nDocStatusToSet = 0;
    // The batch print: 1 opens the document without asking about missing fonts; the second is
    // set once the missing fonts were reported for the job.
    int32_t _nIgnoreMissingFonts = 0;
    int32_t _nMissingFontsShown = 0;
    ZTKeyArr _aDokKeys;      // the documents of a request over several documents
    ZTWStrArr _aFieldValues; // the ten free document field texts of a new document
    ZTWString _aDocInfo;
};
