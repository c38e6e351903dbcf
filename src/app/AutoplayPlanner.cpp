#include "app/AutoplayPlanner.h"

#include "engine/PortableMath.h"
#include "engine/Random.h"
#include "player/DragSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

constexpr float PlayerRadius = 0.3125f;
// What a careful finger keeps between the helicopter and a threat.
constexpr float Margin = 0.25f;
// Where the helicopter likes to be: low enough to see what comes, clear of the range's edges.
constexpr float RestY = -3.5f;
constexpr float LowestY = -5.2f;
constexpr float HighestY = 1.5f;
constexpr float SideX = 2.9f;
// How far below a target it flies while shooting it.
constexpr float BelowTarget = 4.5f;
constexpr int Directions = 16;
constexpr int Samples = 5;
constexpr int FramesPerAim = 90;

// The unit steps of the compass the planner tries, worked out once rather than every frame.
const std::array<engine::Vec2, Directions>& compass() {
    static const std::array<engine::Vec2, Directions> steps = [] {
        std::array<engine::Vec2, Directions> unit{};
        for (int d = 0; d < Directions; ++d) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(d) / Directions;
            unit[static_cast<std::size_t>(d)] = {engine::portable::cos(angle),
                                                 engine::portable::sin(angle)};
        }
        return unit;
    }();
    return steps;
}

// The session pans the camera to this share of the helicopter's x, so the helicopter's
// sideways move over the ground is its own plus the camera's.
constexpr float CameraPan = 0.8f;

engine::Vec2 clampToRange(engine::Vec2 p) {
    return {std::clamp(p.x, -game::DragSteering::MoveRangeX, game::DragSteering::MoveRangeX),
            std::clamp(p.y, -game::DragSteering::MoveRangeY, game::DragSteering::MoveRangeY)};
}

// Where the helicopter at a local position is, in the sight's coordinates.
engine::Vec2 seen(engine::Vec2 local) {
    return {local.x * (1 + CameraPan), local.y};
}

engine::Vec2 toLocal(engine::Vec2 sighted) {
    return {sighted.x / (1 + CameraPan), sighted.y};
}

float length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float edgeCost(engine::Vec2 p) {
    const float side = std::max(0.0f, std::abs(p.x) - SideX);
    const float low = std::max(0.0f, LowestY - p.y);
    const float high = std::max(0.0f, p.y - HighestY);
    return 4 * (side + low + high);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

AutoplaySkill::AutoplaySkill(float skill) {
    // Measured on the air test stage, the bot stops being hit at all once its settings are
    // 40 % of the way from a beginner's to its best; the square spreads that climb over the
    // whole scale.
    const float share = skill * skill;
    reactionFrames = 4 + static_cast<int>(std::lround((1 - share) * 12));
    lookAheadFrames = static_cast<int>(std::lround(lerp(8, 20, share)));
    aimError = lerp(1.5f, 0, share);
    mostStep = lerp(0.06f, 0.15f, share);
}

engine::Vec2 AutoplayPlanner::move(engine::Vec2 player, const AutoplaySight& sight,
                                   engine::Random& random) {
    if (--framesToNewAim_ <= 0) {
        framesToNewAim_ = FramesPerAim;
        aimOffset_ = random.range(-skill_.aimError, skill_.aimError);
    }
    if (--framesToDecision_ <= 0) {
        framesToDecision_ = skill_.reactionFrames;
        aim_ = decide(player, sight);
    }
    // Towards the point chosen, never faster than the finger goes, and no further.
    engine::Vec2 step = aim_ - player;
    if (const float d = length(step); d > skill_.mostStep) {
        step = step * (skill_.mostStep / d);
    }
    velocity_ = step;
    return step;
}

engine::Vec2 AutoplayPlanner::goal(engine::Vec2 player, const AutoplaySight& sight) const {
    const auto ahead = static_cast<float>(skill_.lookAheadFrames);
    const Sighting* pickup = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Sighting& p : sight.pickups()) {
        const float d = length(p.at - seen(player));
        if (d < nearest && std::abs(toLocal(p.at).x) < SideX && p.at.y > LowestY) {
            nearest = d;
            pickup = &p;
        }
    }
    if (pickup != nullptr) {
        return toLocal(pickup->at + pickup->velocity * std::min(ahead, nearest / skill_.mostStep));
    }
    const Sighting* target = nullptr;
    nearest = std::numeric_limits<float>::max();
    for (const Sighting& t : sight.targets()) {
        const float dx = std::abs(toLocal(t.at).x - player.x);
        if (t.at.y > player.y + 1 && std::abs(toLocal(t.at).x) < SideX + 1 && dx < nearest) {
            nearest = dx;
            target = &t;
        }
    }
    if (target == nullptr) {
        return {aimOffset_, RestY};
    }
    const engine::Vec2 at = toLocal(target->at + target->velocity * ahead * 0.5f);
    return {std::clamp(at.x + aimOffset_, -SideX, SideX),
            std::clamp(at.y - BelowTarget, LowestY, RestY + 2)};
}

float AutoplayPlanner::danger(engine::Vec2 player, engine::Vec2 velocity,
                              const AutoplaySight& sight) const {
    float cost = 0;
    for (int k = 1; k <= Samples; ++k) {
        const float t = static_cast<float>(skill_.lookAheadFrames * k) / Samples;
        const engine::Vec2 p = seen(clampToRange(player + velocity * t));
        // What is near comes first.
        const float weight = 1.0f / static_cast<float>(k);
        for (const Sighting& threat : sight.threats()) {
            const engine::Vec2 q = threat.at + threat.velocity * t;
            const float gap = length(p - q) - (threat.radius + PlayerRadius + Margin);
            cost += weight * (gap < 0 ? 100 - 20 * gap : engine::portable::exp(-3 * gap));
        }
    }
    return cost;
}

engine::Vec2 AutoplayPlanner::decide(engine::Vec2 player, const AutoplaySight& sight) const {
    const engine::Vec2 wanted = goal(player, sight);
    engine::Vec2 best;
    float bestCost = std::numeric_limits<float>::max();
    for (int i = 0; i <= Directions * 2; ++i) {
        engine::Vec2 v;
        if (i > 0) {
            const engine::Vec2 unit = compass()[static_cast<std::size_t>(i % Directions)];
            const float speed = i > Directions ? skill_.mostStep : skill_.mostStep * 0.4f;
            v = {speed * unit.x, speed * unit.y};
        }
        // The goal pulls on the next position only: the look-ahead is for what comes.
        const engine::Vec2 next = clampToRange(player + v);
        const float cost = danger(player, v, sight) + 0.6f * length(next - wanted) +
                           edgeCost(next) + 0.05f * length(v - velocity_);
        if (cost < bestCost) {
            bestCost = cost;
            best = v;
        }
    }
    // Within reach before the next decision and no more dangerous: it goes there and stops.
    const engine::Vec2 toGoal = wanted - player;
    const auto frames = static_cast<float>(skill_.reactionFrames);
    if (length(toGoal) <= skill_.mostStep * frames &&
        danger(player, toGoal * (1 / frames), sight) <= danger(player, best, sight)) {
        return wanted;
    }
    return player + best * frames;
}

} // namespace app
