// The element-type scope manager: for each element type the columns of the element row that
// its catalogue variants share, by scope code, as the element manager writes changes.
#pragma once

#include "datamodel/etyData.h"
#include "managers/domain/elements/TypeScopeMgrFrame.h"
#include "managers/impl/IElementTypeScopeMgr.h"
#include "managers/objects/ElementTypeScope.h"

class ElementTypeScopeMgrImpl : public TypeScopeMgrFrame<IElementTypeScopeMgr, ElementTypeScope, etyKeyObj> {
public:
    using TypeScopeMgrFrame::TypeScopeMgrFrame;
};
