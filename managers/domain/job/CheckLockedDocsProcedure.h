/*
 * The message is a reference to the caller's string, so that string must outlive the procedure;
 * Run fills it or empties it.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "managers/domain/job/JobKeysProcedure.h"

#include <cstdint>

class CheckLockedDocsProcedure : public JobKeysProcedure {
public:
    CheckLockedDocsProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTWString &message)
        : JobKeysProcedure(context, jobs), m_message(message) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTWString &m_message;
};
