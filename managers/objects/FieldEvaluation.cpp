/*
 * Holds the slot through which the field evaluators are reached.
 */
#include "managers/objects/FieldEvaluation.h"

constinit ZTHookSlot<FieldEvaluation> FieldEvaluationSlot("FieldEvaluationSlot");

const FieldEvaluation &GetFieldEvaluation() {
    return FieldEvaluationSlot.Get();
}
