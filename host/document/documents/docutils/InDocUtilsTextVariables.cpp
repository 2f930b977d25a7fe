#include "host/document/documents/common/InDocUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InTextVariable.h"
#include "host/values/text/InTextVariableArr.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/sys/Memory.h"

namespace in_doc_utils_text_variables {

int16_t Flag(int32_t value) {
    return value != 0 ? 1 : 0;
}

HostInterfacePtr<IDocTextVariableTable> Table(const UIDRef &workspace) {
    return HostInterfacePtr<IDocTextVariableTable>(workspace.GetDataBase(), workspace.GetUID());
}

// The style the escaped name stands for: a character style before a paragraph style of that name.
UID StyleOf(IDataBase *db, const ZTWString &escaped) {
    const ZTWString name = InTextUtils::UnescapeText(escaped);
    if (name.IsEmpty() || !db)
        return kInvalidUID;
    const PMString text = InTextUtils::ToPMString(name);
    UID style = kInvalidUID;
    HostInterfacePtr<ICharacterStyleCatalog> characters(db, db->GetRootUID());
    if (characters)
        style = characters->FindByName(text, 0);
    if (style == kInvalidUID) {
        HostInterfacePtr<IParagraphStyleCatalog> paragraphs(db, db->GetRootUID());
        if (paragraphs)
            style = paragraphs->FindByName(text, 0);
    }
    return style;
}

} // namespace in_doc_utils_text_variables

int32_t InDocUtils::ReadTextVariables(const UIDRef &workspace, InTextVariableArr &variables) {
    using namespace in_doc_utils_text_variables;
    variables.DeleteAll();
    HostInterfacePtr<IDocTextVariableTable> table = Table(workspace);
    if (!table)
        return 0;
    const int32_t count = table->GetVariableCount();
    for (int32_t i = 0; i < count; ++i) {
        HostInterfacePtr<ITextVariableItem> variable(table->QueryVariable(i));
        if (!variable)
            continue;
        InTextVariable *value = psys::New<InTextVariable>();
        if (!value)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = variables.Add(value); rc != 0) {
            psys::Delete(value);
            return rc;
        }
        ReadTextVariable(workspace, variable.Get(), *value);
    }
    return 0;
}

int32_t InDocUtils::ReadTextVariable(const UIDRef &workspace, ITextVariableItem *variable, InTextVariable &value) {
    if (!variable)
        return 0;
    value.name = InTextUtils::ToWString(variable->GetName());
    value.contents = InTextUtils::ToWString(variable->GetContents());
    value.baseTypeId = static_cast<int32_t>(variable->GetBaseTypeID());
    value.formatterId = static_cast<int32_t>(variable->GetFormatterID());
    const UID style = variable->GetStyleUID();
    if (style != kInvalidUID) {
        IDataBase *db = workspace.GetDataBase();
        // A reference to something that is no style ends the reading here.
        HostInterfacePtr<ITextStyleDescription> info(db, style);
        if (!info)
            return 0;
        value.styleName = InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(db, style), 1));
    } else {
        value.styleName = ZTWString();
    }
    value.textBefore = InTextUtils::ToWString(variable->GetTextBefore());
    value.textAfter = InTextUtils::ToWString(variable->GetTextAfter());
    value.scope = static_cast<int16_t>(variable->GetScope());
    value.use = static_cast<int16_t>(variable->GetUse());
    value.deleteEndPunctuation = in_doc_utils_text_variables::Flag(variable->GetDeleteEndPunctuation());
    value.includePath = in_doc_utils_text_variables::Flag(variable->GetIncludePath());
    value.includeExtension = in_doc_utils_text_variables::Flag(variable->GetIncludeExtension());
    value.emperorDate = in_doc_utils_text_variables::Flag(variable->GetEmperorDate());
    return 0;
}

int32_t InDocUtils::PutTextVariables(const UIDRef &workspace, const InTextVariableArr &variables) {
    for (int32_t i = 0; i < variables.GetCount(); ++i) {
        if (const int32_t rc = PutTextVariable(workspace, *variables.GetAt(i)); rc != 0)
            return rc;
    }
    return 0;
}

int32_t InDocUtils::PutTextVariable(const UIDRef &workspace, const InTextVariable &value) {
    using namespace in_doc_utils_text_variables;
    HostInterfacePtr<IDocTextVariableTable> table = Table(workspace);
    if (!table)
        return 0;
    // The table names a variable by its place, counted from 1.
    const UID place = table->FindVariable(InTextUtils::ToPMString(value.name));
    HostInterfacePtr<ITextVariableItem> variable;
    if (place != kInvalidUID)
        variable.Reset(table->QueryVariable(static_cast<int32_t>(place) - 1));
    const UID style = StyleOf(workspace.GetDataBase(), value.styleName);
    const ClassID baseType = static_cast<ClassID>(value.baseTypeId);
    const ClassID formatter = static_cast<ClassID>(value.formatterId);
    if (variable) {
        variable->SetContents(InTextUtils::ToPMString(value.contents));
        variable->SetBaseTypeID(baseType);
        variable->SetFormatterID(formatter);
        variable->SetStyleUID(style);
        variable->SetTextBefore(InTextUtils::ToPMString(value.textBefore));
        variable->SetTextAfter(InTextUtils::ToPMString(value.textAfter));
        variable->SetScope(value.scope);
        variable->SetUse(value.use);
        variable->SetDeleteEndPunctuation(Flag(value.deleteEndPunctuation));
        variable->SetIncludePath(Flag(value.includePath));
        variable->SetIncludeExtension(Flag(value.includeExtension));
        variable->SetEmperorDate(Flag(value.emperorDate));
        return 0;
    }
    AddVariableInfo info;
    info.SetName(InTextUtils::ToPMString(value.name));
    info.SetContents(InTextUtils::ToPMString(value.contents));
    info.SetBaseTypeID(baseType);
    info.SetFormatterID(formatter);
    info.SetUID(style);
    info.SetTextBefore(InTextUtils::ToPMString(value.textBefore));
    info.SetTextAfter(InTextUtils::ToPMString(value.textAfter));
    info.SetScope(value.scope);
    info.SetUse(value.use);
    info.SetDeleteEndPunctuation(Flag(value.deleteEndPunctuation));
    info.SetIncludePath(Flag(value.includePath));
    info.SetIncludeExtension(Flag(value.includeExtension));
    info.SetEmperorDate(Flag(value.emperorDate));
    // The host's answer is not examined.
    ZTDiscard(table->AddVariable(info), "the host's answer is not examined");
    return 0;
}
