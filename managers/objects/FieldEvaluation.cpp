#include "managers/objects/FieldEvaluation.h"

constinit ZTHookSlot<FieldEvaluation> FieldEvaluationSlot("FieldEvaluation");

const FieldEvaluation &GetFieldEvaluation() {
    return FieldEvaluationSlot.Get();
}
