#include "scenes/ui/LocalizedText.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Text.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

void LocalizedText::Start() {
    // A text that code replaced since the label wrote it is the screen's own: left as it is.
    // One written without an argument in this language stands as it would be written again.
    const Text* label = GetComponent<Text>();
    if (label && label->text == written_ && !argument && writtenPlain_ &&
        writtenIn_ == TranslationManager::CurrentLanguage())
        return;
    if (!label || label->text == written_) Refresh();
}

void LocalizedText::Refresh() {
    Text* label = GetComponent<Text>();
    if (!label) {
        spdlog::error("TRANS: {} has a text key ({}) but no Text to show it", gameObject().name,
                      FullKey());
        return;
    }
    const std::string full = FullKey();
    label->text =
        argument ? TranslationManager::TextOf(full, *argument) : TranslationManager::TextOf(full);
    written_ = label->text;
    writtenIn_ = TranslationManager::CurrentLanguage();
    writtenPlain_ = !argument;
}

void LocalizedText::SetArgument(std::string value) {
    argument = std::move(value);
    Refresh();
}

std::string LocalizedText::FullKey() const {
    return index >= 0 ? texts::TableKey(key, index) : key;
}

LocalizedText& LocalizedText::Bind(GameObject& textObject, std::string key, int index) {
    auto* localized = textObject.GetComponent<LocalizedText>();
    // Binding again reuses the component, and an argument set earlier stays in force.
    if (!localized) localized = textObject.AddComponent<LocalizedText>();
    localized->key = std::move(key);
    localized->index = index;
    localized->Refresh();
    return *localized;
}

}  // namespace rb
