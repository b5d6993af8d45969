#include "art/UiArt.h"
namespace art {
std::vector<ArtPiece> UiPieces() { return {}; }
}  // namespace art
