#pragma once
// LocalizedText: a label that names its text by key instead of holding it, so the same screen
// shows every language without code of its own. Bind writes the text of the key into the Text of
// its object at once, and again when it starts (so an argument set after Bind shows), unless code
// has written another text into it meanwhile. After a language restart every scene is built anew,
// so each label reads the new language. Code that changes the value of a template calls
// SetArgument (which shows it at once) rather than writing the Text.
//   LocalizedText::Bind(*label, "rwText");                        // a caption
//   LocalizedText::Bind(*label, "systemText", 12).SetArgument(gold);  // "Received {###} gold."
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace rb {

class LocalizedText : public eng::Component {
public:
    // --- settings ---
    std::string key;                      ///< a text key, or a table's name when index >= 0
    int index = -1;                       ///< entry of the table `key`; -1: `key` is the whole key
    std::optional<std::string> argument;  ///< put in place of every "{###}" when set

    // --- lifecycle ---
    void Start() override;  ///< Refresh, unless code replaced the text

    // --- operations ---
    /// Writes the text of the key, in the current language, into this object's Text.
    void Refresh();
    /// Sets the value of the "{###}" placeholder and shows it at once.
    void SetArgument(std::string value);
    /// The key as the tables know it ("systemText.12", "rwText").
    std::string FullKey() const;

    // --- scene assembly ---
    /// Gives a text object its key and shows the text at once (the label is right from the
    /// first frame); returns the component for an argument.
    static LocalizedText& Bind(eng::GameObject& textObject, std::string key, int index = -1);

private:
    std::string written_;  // what Refresh last wrote: a start leaves a text that code replaced
    int writtenIn_ = -1;   // the language it was written in
    bool writtenPlain_ = false;  // written without an argument
};

}  // namespace rb
