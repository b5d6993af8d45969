/*
 * Passes text requests on to TranslationManager: System builds a table key from its index first,
 * while Caption and Fill hand their arguments straight over.
 */
#include "run/RunTexts.h"

#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb::RunTexts {

std::string System(int index) {
    return TranslationManager::TextOf(texts::TableKey("systemText", index));
}

std::string Caption(std::string_view key) {
    return TranslationManager::TextOf(key);
}

std::string Fill(const std::string& text, const std::string& value) {
    return TranslationManager::ReplacePlaceholder(text, value);
}

}  // namespace rb::RunTexts
