/*
 * Holds the songs as plain data: each function builds a new SongDef of text patterns for
 * ChipTracker to render. Fields left out keep the struct's defaults, and those given must stay in
 * its declaration order. With eight chords and the default two steps per token, each lead needs 64
 * tokens; a bass needs 8, and arpeggios, drums and fills need 16 characters.
 */
#include "art/sound/MusicTracks.h"

namespace rb::music {

// Leads are written in eighth notes, one bar per group.

SongDef RunDawn() {
    // The closing E major contains G#, which pulls back to the opening Am when the loop repeats.
    return {
        .name = "bgmSound01",
        .bpm = 150,
        .chords = {"Am", "F", "C", "G", "Am", "F", "G", "E"},
        .lead =
            "E5 - A5 - G5 E5 - C5 | D5 - C5 - A4 - C5 - | E5 - G5 - C6 - B5 G5 | D5 - - - B4 - D5 "
            "- |"
            "E5 - A5 - G5 E5 - C5 | F5 - E5 - D5 - C5 - | B4 - D5 - G5 - F5 D5 | G#5 - - - E5 - B4 "
            ".",
        .leadDuty = 0.25,
        .bass = "R R O R F R O R",
        .arp = "0123012301230123",
        .drums = "x.h.y.h.x.x.y.h.",
        .fill = "x.h.y.h.x.s.ssss",
    };
}

// The crash opens each bar except the last, where the fill starts with kick and hat.
SongDef RunRush() {
    return {
        .name = "bgmSound02",
        .bpm = 160,
        .chords = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Gm", "A"},
        .lead =
            "D5 . D5 F5 A5 - F5 D5 | E5 F5 E5 D5 C5 - A4 - | D5 - F5 - Bb5 - A5 F5 | G5 - E5 - C5 "
            "- E5 G5 |"
            "A5 . A5 G5 F5 - E5 D5 | F5 - E5 - D5 - A4 - | Bb4 - D5 - G5 - F5 D5 | C#5 - E5 - A5 - "
            "- .",
        .leadDuty = 0.125,
        .leadVibrato = 0.2,
        .echo = 0.25,
        .bass = "R O R O R O R O",
        .arp = "0.1.2.0.1.2.0.1.",
        .drums = "c.h.y.hxx.h.y.h.",
        .fill = "x.h.y.hxs.s.ssss",
    };
}

// On B7 the arpeggio's 3 is the seventh, A, not the octave.
SongDef RunNight() {
    return {
        .name = "bgmSound03",
        .bpm = 140,
        .chords = {"Em", "C", "D", "B7", "Em", "C", "Am", "B7"},
        .lead =
            "B4 - E5 - G5 - F#5 E5 | G5 - - E5 C5 - E5 - | F#5 - A5 - D6 - C6 A5 | B5 - - - F#5 - "
            "D#5 - |"
            "E5 G5 B5 G5 E5 G5 B5 E6 | C6 - B5 - G5 - E5 - | A5 - C6 - B5 - A5 G5 | F#5 - D#5 - B4 "
            "- - .",
        .leadDuty = 0.25,
        .leadVibrato = 0.3,
        .echo = 0.35,
        .bass = "R . R . F . R O",
        .arp = "0123321001233210",
        .drums = "x.h.y.hhx.hxy.ho",
        .fill = "x.h.y.h.yyy.yyyy",
    };
}

// Each held bass token fills two eighths, making four quarter notes a bar, and drumGain softens
// the kit.
SongDef LobbyBreeze() {
    return {
        .name = "bgmSoundLobby",
        .bpm = 120,
        .chords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G"},
        .lead =
            "G4 - C5 - E5 - - D5 | C5 - - - A4 - - - | A4 - C5 - F5 - E5 D5 | D5 - - - B4 - G4 - |"
            "G4 - C5 - E5 - G5 - | A5 - G5 - E5 - C5 - | D5 - F5 - A5 - G5 F5 | D5 - - - B4 - - .",
        .leadDuty = 0.5,
        .leadVibrato = 0.15,
        .echo = 0.4,
        .bass = "R - F - O - F -",
        .arp = "0.1.2.1.0.1.2.1.",
        .drums = "k...h.h.s...h.h.",
        .fill = "k...h.h.s...s.ss",
        .drumGain = 0.7,
    };
}

}  // namespace rb::music
