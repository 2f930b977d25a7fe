#include "managers/objects/FieldEvaluation.h"

namespace {

FieldEvaluation g_evaluation;

} // namespace

void SetFieldEvaluation(const FieldEvaluation &evaluation) {
    g_evaluation = evaluation;
}

const FieldEvaluation &GetFieldEvaluation() {
    return g_evaluation;
}
