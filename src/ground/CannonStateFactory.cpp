/*
 * Builds a fresh state for each caller, except for the end state, which is one static object.
 */
#include "ground/CannonStateFactory.h"

namespace game {

std::unique_ptr<CannonStateSearchPlayer> CannonStateFactory::CreateSearchPlayer(float distance) {
    return std::make_unique<CannonStateSearchPlayer>(distance);
}

std::unique_ptr<CannonStateShootPlayer> CannonStateFactory::CreateShootPlayer() {
    return std::make_unique<CannonStateShootPlayer>();
}

std::unique_ptr<CannonStateBurstShootPlayer>
CannonStateFactory::CreateBurstShootPlayer(const Cannon::Burst& burst) {
    return std::make_unique<CannonStateBurstShootPlayer>(burst);
}

CannonState* CannonStateFactory::CreateTerminate() {
    // Made on the first call and kept until the program ends; no chain that links to it may delete
    // it.
    static CannonStateTerminate terminate;
    return &terminate;
}

} // namespace game
