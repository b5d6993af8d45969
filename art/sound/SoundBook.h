#pragma once
// SoundBook: every sound of the game, found by name; the names are those of the SoundM sources
// they are meant for. Effects are synthesized on first request and kept for the whole process;
// a music track's clip is made on demand (engine/audio/AudioClip.h): its samples exist while it
// plays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rb {

namespace SoundNames {
// --- effects (mono) ---
inline constexpr char AttSound[] = "attSound";            ///< a sword hit
inline constexpr char AttSound01[] = "attSound01";        ///< the other sword hit
inline constexpr char StepSound[] = "stepSound";          ///< a footstep of the running girl
inline constexpr char UISound[] = "uISound";              ///< screen and menu buttons
inline constexpr char UISoundButton[] = "uISoundButton";  ///< reward and action buttons
inline constexpr char CoinSound[] = "coinSound";          ///< a coin picked up
inline constexpr char CoinSound01[] = "coinSound01";      ///< gold paid out
inline constexpr char ItemEat[] = "itemEat";              ///< an item taken
inline constexpr char SuJump[] = "suJump";                ///< the super jump
// --- music (stereo loops) ---
inline constexpr char BgmSound01[] = "bgmSound01";        ///< run track 1
inline constexpr char BgmSound02[] = "bgmSound02";        ///< run track 2
inline constexpr char BgmSound03[] = "bgmSound03";        ///< run track 3
inline constexpr char BgmSoundLobby[] = "bgmSoundLobby";  ///< the lobby's track
}  // namespace SoundNames

class SoundBook {
public:
    /// The clip named `name`, made on the first request (thread-safe); null, with a logged
    /// error, for a name that is not a sound of the game.
    static eng::AudioClipPtr Get(std::string_view name);
    /// Makes every clip now, so that no scene waits for one later (a track's samples apart).
    static void Preload();
    /// Makes every clip on another thread, after `first` returns (start-up: once the art is
    /// painted, so the two never hold their buffers together); a Get meanwhile waits for the
    /// clip or makes it.
    static void PreloadMeanwhile(std::function<void()> first);

    /// Makes a new clip every time, bypassing the cache (the same samples as Get).
    static eng::AudioClipPtr Synthesize(std::string_view name);

    // --- catalogue ---
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();
    static bool IsMusic(std::string_view name);  ///< a looping stereo track
};

}  // namespace rb
