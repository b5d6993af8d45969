/*
 * Deactivates an object a fixed delay after it touches the dead zone.
 */
#include "core/DestroyDeadLine.h"

#include "core/Tags.h"
#include "engine/physics/Collider2D.h"

namespace rb {

using namespace eng;

namespace {
constexpr double kRemovalDelaySeconds = 12.0;
}  // namespace

void DestroyDeadLine::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag(Tags::Deadzone)) StartRoutine(DeactivateLater());
}

Routine DestroyDeadLine::DeactivateLater() {
    co_await WaitForSeconds(kRemovalDelaySeconds);
    // Deactivating rather than destroying lets an ObjectPooler hand the copy out again.
    gameObject().SetActive(false);
}

}  // namespace rb
