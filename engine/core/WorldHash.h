#pragma once
// A fingerprint of the world, for telling two runs apart: every object's name, tag, layer, active
// flag, transform and components (kind and enabled flag) in hierarchy order, the game clock and
// the random generator's state. Two runs that give the same hash after the same frame are, as
// far as any component can tell, in the same state; floats are hashed bit for bit.
#include <cstdint>
#include <functional>

namespace eng {

class Engine;
class GameObject;

/// Objects (with their subtrees) for which `skip` answers true are left out: a tool that watches
/// the game from inside it, such as a bot, is not part of the game's state.
uint64_t WorldHash(Engine& engine, const std::function<bool(const GameObject&)>& skip = {});

}  // namespace eng
