// What the element search asks of the layers above this library: two of the user's global
// rights and the word index of the full-text search. Those layers fill the entries in at
// start-up; a missing right answers 0, as a proxy without implementation does.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class kvtKeyObj;
class lanKeyObj;
class LBArray2;
class ZTObjArr;
class ZTUnknown;
class ZTWStrArr;

struct ElementSearchServices {
    // The user may see projects in planning.
    int32_t (*maySeeCatalogsInPlanning)(ZTUnknown *registry) = nullptr;
    // The user may access every document.
    int32_t (*mayAccessAllDocumentsGlobal)(ZTUnknown *registry) = nullptr;
    // The word as the word index stores it; empty when nothing of it is indexed.
    ZTWString (*normalizeIndexWord)(const ZTWString &word, int32_t flag) = nullptr;
    // A parenthesised sub-select of (element key, variant key) pairs of the elements whose
    // indexed words match, for the object kinds (empty key objects) and the words (keyed by
    // position); empty without a word. The words never reach the text: it compares them with
    // the markers :firstMarker, :firstMarker + 1, ..., and binds receives the texts to bind
    // under them, in that order.
    ZTWString (*buildWordIndexQuery)(const lanKeyObj &language, const ZTObjArr &kinds, const LBArray2 &words,
                                     const kvtKeyObj &variantType, int32_t firstMarker, ZTWStrArr &binds) = nullptr;
};

// Filled at start-up by the libraries above that answer them; unfilled entries are null.
extern ZTHookSlot<ElementSearchServices> ElementSearchServicesSlot;
const ElementSearchServices &GetElementSearchServices();
