// Whether the user may create, edit and delete elements and apply element layouts.
#pragma once

#include "managers/impl/IElementRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

// Implements the element rights interface without any state of its own beyond the context taken by
// the constructor. Clone therefore only needs Registry() to make an equal manager. The methods
// return nonzero for yes and 0 for no, and those with an out pointer pass it on to the rights
// core.
class ElementRightsMgrImpl : public MgrImplBase<IElementRightsMgr> {
public:
    explicit ElementRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~ElementRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new ElementRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MayCreateElement(const dvfKeyObj &file, int32_t *out) override;
    [[nodiscard]] int32_t MayEditElement(const dvfKeyObj &file, int32_t privileged, int32_t *out) override;
    [[nodiscard]] int32_t MayDeleteElementLogically(const proKeyObj &element, int32_t *out) override;
    [[nodiscard]] int32_t MayEditElementData(const proKeyObj &element, int32_t *out) override;
    [[nodiscard]] int32_t MayApplyEleLayout() override;
    [[nodiscard]] int32_t MayApplyEleLayout(const dvfKeyObj &file, int32_t *out) override;
};
