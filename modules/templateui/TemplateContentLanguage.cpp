/*
 * Reads the content language from the module context and falls back to a default-constructed key
 * without one.
 */
#include "modules/templateui/TemplateContentLanguage.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"

lanKeyObj TemplateContentLanguage() {
    ModContextPtr context;
    if (!context)
        return lanKeyObj();
    LanguageContext language;
    context->GetLanguage(language);
    return language.m_contentLanguage;
}
