// The evaluation of placeholder fields for the field caches of articles, prices and attribute
// values. The fields module evaluates (formulas, other objects) and fills the slot with its
// evaluators at start-up; without one a field evaluates to an empty text.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class Element;
class aflKeyObj;
class artKeyObj;
class prsKeyObj;

struct FieldEvaluation {
    // The article field of the key, for the element or (null) without one.
    int32_t (*article)(ZTWString &text, ZTObject *context, void *arguments, const Element *element, int32_t language,
                       const artKeyObj &key, int32_t field) = nullptr;
    // The price field of the key for the element key.
    int32_t (*price)(ZTWString &text, ZTObject *context, int32_t language, int32_t element, const prsKeyObj &key,
                     int32_t field) = nullptr;
    // The attribute field of the key for the object key; language null: without language.
    int32_t (*attribute)(ZTWString &text, ZTObject *context, const int32_t *language, int32_t option,
                         const ZTObject &object, const aflKeyObj &key, int32_t field) = nullptr;
    // The article and price fields in a field display mode (0: scripts not calculated); used in
    // place of the two above when set.
    int32_t (*articleInMode)(ZTWString &text, ZTObject *context, const Element *element, int32_t language,
                             int32_t mode, const artKeyObj &key, int32_t field) = nullptr;
    int32_t (*priceInMode)(ZTWString &text, ZTObject *context, int32_t language, int32_t element, int32_t mode,
                           const prsKeyObj &key, int32_t field) = nullptr;
};

extern ZTHookSlot<FieldEvaluation> FieldEvaluationSlot;
const FieldEvaluation &GetFieldEvaluation();
