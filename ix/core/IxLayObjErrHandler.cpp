#include "ix/core/IxLayObjErrHandler.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"

namespace ix_lay_obj_err_handler {

// The error code of each name kind, 1 to 8.
constexpr int32_t kKindCodes[IxLayObjErrHandler::KindCount] = {
    IxErr::MISSING_FONT,       IxErr::MISSING_CHARSTYLE,        IxErr::MISSING_PARASTYLE, IxErr::MISSING_COLOR,
    IxErr::MISSING_TABLESTYLE, IxErr::MISSING_OBJECTSTYLESTYLE, IxErr::MISSING_HANDJ,     IxErr::MISSING_FRAMESTYLE,
};

// Texts handed to the error handler are cut to 1000 characters.
constexpr uint16_t kMaxText = 1000;

ZTString Cut(const ZTString &text) {
    return text.GetLength() > kMaxText ? text.Mid(0, kMaxText) : text;
}

} // namespace ix_lay_obj_err_handler

IxLayObjErrHandler::IxLayObjErrHandler(int32_t interactive) : m_interactive(interactive) {}

IxLayObjErrHandler::~IxLayObjErrHandler() = default;

int32_t IxLayObjErrHandler::Clear() {
    for (ZTWStrArr &names : m_reported)
        names.SetSize(0);
    return 0;
}

int32_t IxLayObjErrHandler::Substitute(int32_t, const ZTWString &, ZTWString &) {
    return 0;
}

void IxLayObjErrHandler::ReportMissing(int32_t kind, const ZTWString &name) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler || kind < 1 || kind > KindCount)
        return;
    ZTWStrArr &names = m_reported[kind - 1];
    if (names.Find(name) >= 0)
        return;
    if (names.Add(name) != 0)
        return;
    const int32_t code = ix_lay_obj_err_handler::kKindCodes[kind - 1];
    handler->SetErrorText(ix_lay_obj_err_handler::Cut(ZTWideToString(name, 0)), code);
    handler->Reserved1(code);
    if (m_interactive) {
        IxErrorAlert(code);
        return;
    }
    ZTString message;
    ZTDiscard(handler->GetMessage(code, message, nullptr), "without a text the code alone is logged");
    if (!m_context.IsEmpty()) {
        ZTString line = ix_lay_obj_err_handler::Cut(ZTWideToString(m_context, 0));
        line += ": ";
        line += message;
        message = line;
    }
    ZTDiscard(handler->WriteLogA(message), "the log is the last resort; nothing to tell if it fails");
}

int32_t IxLayObjErrHandler::AskContinue(int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler || !m_interactive)
        return code;
    handler->Reserved1(code);
    ZTString question, message;
    ZTDiscard(handler->GetMessage(IxErr::PUTINTODOC_CONTINUE, question, nullptr),
              "without a text the question stays empty");
    ZTDiscard(handler->GetMessage(code, message, nullptr), "without a text the message stays empty");
    question = ix_lay_obj_err_handler::Cut(question);
    question.Replace("%1", ix_lay_obj_err_handler::Cut(message), 1);
    const int32_t answer = IxModalAlert(ZTStringToWide(question, 0), IxAlertYes | IxAlertNo, 2, 0);
    return answer == IxAlertYes ? 0 : code;
}
