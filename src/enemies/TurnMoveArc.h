#pragma once

#include <optional>

namespace game {

// What the turn-move states share: degrees of heading per unit flown, summed until the sum
// would pass the end angle. The sum restarts when the arc ends, so it can be flown again.
class TurnMoveArc {
  public:
    TurnMoveArc(float turnDegree, float turnEndDegree)
        : _turnDegree(turnDegree), _turnEndDegree(turnEndDegree) {}

    // The degrees to turn this frame after flying distance, or nullopt once the arc is over
    // (that last step is not turned).
    std::optional<float> Advance(float distance) {
        const float step = _turnDegree * distance;
        _moveDegree += step;
        if (_moveDegree > _turnEndDegree) {
            _moveDegree = 0;
            return std::nullopt;
        }
        return step;
    }
    float MoveDegree() const { return _moveDegree; }

  private:
    float _turnDegree;
    float _turnEndDegree;
    float _moveDegree = 0;
};

} // namespace game
