// The stand-in common library: the context, locales with their date conversion format, and the
// conversion of dates into text.
#include "platform/ctlib/CtContext.h"

#include <cstring>
#include <new>
#include <string>

CS_RETCODE cs_ctx_alloc(CS_INT version, CS_CONTEXT **context) {
    if (!context)
        return CS_FAIL;
    *context = nullptr;
    if (version != CS_CURRENT_VERSION)
        return CS_FAIL;
    auto *c = new (std::nothrow) CS_CONTEXT;
    if (!c)
        return CS_MEM_ERROR;
    c->version = version;
    *context = c;
    return CS_SUCCEED;
}

CS_RETCODE cs_ctx_drop(CS_CONTEXT *context) {
    // The client library must have let go of the context first (ct_exit).
    if (!pct::IsContext(context) || context->client)
        return CS_FAIL;
    context->magic = 0;
    delete context;
    return CS_SUCCEED;
}

CS_RETCODE cs_loc_alloc(CS_CONTEXT *context, CS_LOCALE **locale) {
    if (!pct::IsContext(context) || !locale)
        return CS_FAIL;
    auto *l = new (std::nothrow) CS_LOCALE;
    if (!l)
        return CS_MEM_ERROR;
    l->context = context;
    l->dateFormat = context->dateFormat;
    *locale = l;
    return CS_SUCCEED;
}

CS_RETCODE cs_loc_drop(CS_CONTEXT *context, CS_LOCALE *locale) {
    if (!pct::IsContext(context) || !locale || locale->context != context)
        return CS_FAIL;
    delete locale;
    return CS_SUCCEED;
}

CS_RETCODE cs_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT, CS_INT *) {
    if (!pct::IsContext(context) || property != CS_LOC_PROP || !buffer)
        return CS_FAIL;
    auto *locale = static_cast<CS_LOCALE *>(buffer);
    if (locale->context != context)
        return CS_FAIL;
    if (action == CS_GET)
        locale->dateFormat = context->dateFormat;
    else if (action == CS_SET)
        context->dateFormat = locale->dateFormat;
    else
        return CS_FAIL;
    return CS_SUCCEED;
}

CS_RETCODE cs_dt_info(CS_CONTEXT *context, CS_INT action, CS_LOCALE *locale, CS_INT type, CS_INT, CS_VOID *buffer,
                      CS_INT buflen, CS_INT *outlen) {
    if (!pct::IsContext(context) || type != CS_DT_CONVFMT || !buffer || buflen < static_cast<CS_INT>(sizeof(CS_INT)))
        return CS_FAIL;
    CS_INT *format = locale ? &locale->dateFormat : &context->dateFormat;
    if (action == CS_SET) {
        CS_INT value;
        std::memcpy(&value, buffer, sizeof value);
        if (value != 0 && value != CS_DATEFMT_ISO)
            return CS_FAIL;
        *format = value;
    } else if (action == CS_GET) {
        std::memcpy(buffer, format, sizeof *format);
        if (outlen)
            *outlen = sizeof *format;
    } else {
        return CS_FAIL;
    }
    return CS_SUCCEED;
}

CS_RETCODE cs_convert(CS_CONTEXT *context, CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt, CS_VOID *destdata,
                      CS_INT *resultlen) {
    if (resultlen)
        *resultlen = 0;
    if (!pct::IsContext(context) || !srcfmt || !srcdata || !destfmt || !destdata)
        return CS_FAIL;
    // Only what the back end asks for: a date into text.
    if (srcfmt->datatype != CS_DATETIME_TYPE || destfmt->datatype != CS_CHAR_TYPE)
        return CS_FAIL;
    CS_DATETIME value;
    std::memcpy(&value, srcdata, sizeof value);
    if (value.dttime < 0 || value.dttime >= 300 * 86400)
        return CS_FAIL;
    const std::string text = pct::FormatDateTime(value, context->dateFormat);
    const bool terminate = destfmt->format == CS_FMT_NULLTERM;
    const size_t need = text.size() + (terminate ? 1 : 0);
    if (destfmt->maxlength < 0 || need > static_cast<size_t>(destfmt->maxlength))
        return CS_FAIL;
    std::memcpy(destdata, text.data(), text.size());
    if (terminate)
        static_cast<char *>(destdata)[text.size()] = '\0';
    if (resultlen)
        *resultlen = static_cast<CS_INT>(text.size());
    return CS_SUCCEED;
}

CS_RETCODE cs_setnull(CS_CONTEXT *context, CS_DATAFMT *, CS_VOID *, CS_INT) {
    return pct::IsContext(context) ? CS_SUCCEED : CS_FAIL;
}
