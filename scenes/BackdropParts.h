#pragma once
// Builders of the backdrop in the run and in the lobby: a pool of tiles for every layer of every
// backdrop the art defines, the sun or moon of each kept still on the camera, and the backdrop
// controller wired to them (BGController, BGUpdate).
#include "art/BackdropArt.h"
#include "engine/Engine.h"

namespace rb {

class BGController;
class BGUpdate;

namespace BackdropParts {

/// Scene values of the backdrop.
struct Def {
    float standingY =
        art::kGroundSurface;  ///< the girl's height standing on the ground, world units
    /// How far the sky reaches on beyond its picture, above and below, in its own edge colour,
    /// world units. More than the view's height, so that no height of the girl or of the camera
    /// shows the clear colour through a gap (a super jump lifts the view over the sky's lower
    /// edge).
    float skyFill = 48;
    eng::Vector2 view{64, 36};  ///< the camera's view, world units (orthographic size 18, 16:9)
    float orbDistance = 10;     ///< the sun or moon this far in front of the camera, world units
    int orbOrder = -35;  ///< sorting order of the sun or moon: over the sky, under the far layer
};

struct RunBackdrop {
    BGController* controller = nullptr;
    BGUpdate* update = nullptr;
};
/// The run's backdrop: the controller and its parallax, with the suns and moons under `camera`.
/// Build it after the stage manager, so its start reads the stage's map.
RunBackdrop BuildRunBackdrop(eng::GameObject* camera, const Def& def = {});

/// The map whose backdrop the run shows (the ground takes its art from it): known once the
/// backdrop controller has started, so templates instantiated by pools built after the backdrop
/// see it; 0 before.
int ShownMap();

struct LobbyBackdrop {
    eng::GameObject* camera = nullptr;   ///< the main camera, framed as the still view of a run
    eng::GameObject* panel = nullptr;    ///< lobbyBGpanel: the tiles are laid under it
    BGController* controller = nullptr;  ///< set its mapNameText; the arrows call LobbyBgSet(1 / 0)
};
/// The lobby's backdrop: the main camera and the backdrop of the chosen map in front of it, the
/// map's ground included. The controller shows the furthest map at its start.
LobbyBackdrop BuildLobbyBackdrop(const Def& def = {});

}  // namespace BackdropParts
}  // namespace rb
