/*
 * Holds a text variable's name and shown text, and supplies the routines by which the
 * inline-object factory creates, copies and compares such objects. Both strings live here, while
 * the value member streams them through a reference back to this object.
 */
#include "host/values/text/IxTextVariableImpl.h"

#include <new>

IxTextVariableImpl::IxTextVariableImpl() : value(*this) {}

// The value member is bound to the new object and not copied from the other, whose reference would
// lead back to the source.
IxTextVariableImpl::IxTextVariableImpl(const IxTextVariableImpl &other)
    : IIxInlineObj(), value(*this), variableName(other.variableName), resultText(other.resultText) {}

IxTextVariableImpl::~IxTextVariableImpl() = default;

// Only the strings are assigned; value stays bound to this object.
IxTextVariableImpl &IxTextVariableImpl::operator=(const IxTextVariableImpl &other) {
    if (this != &other) {
        variableName = other.variableName;
        resultText = other.resultText;
    }
    return *this;
}

bool IxTextVariableImpl::operator==(const IxTextVariableImpl &other) const {
    return variableName == other.variableName && resultText == other.resultText;
}

int32_t IxTextVariableImpl::Clear() {
    variableName = ZTWString();
    resultText = ZTWString();
    return 0;
}

// A variable with a name but no shown text is not empty.
bool IxTextVariableImpl::IsEmpty() const {
    return variableName.GetLength() == 0 && resultText.GetLength() == 0;
}

IxInlineObjFactory::Routines IxTextVariableImplInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return new (std::nothrow) IxTextVariableImpl(); };
    // The casts here and in equals do not check the class, so both routines must be given text
    // variables only. A failed allocation gives null.
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) IxTextVariableImpl(static_cast<const IxTextVariableImpl &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxTextVariableImpl &>(a) == static_cast<const IxTextVariableImpl &>(b);
    };
    return routines;
}
