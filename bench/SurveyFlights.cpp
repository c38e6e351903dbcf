/*
 * Flies the game with a bot and measures how it goes. flyWholeGame hands playWholeGame two
 * callbacks that feed one AreaWatcher: events move it through an area's phases and book waits,
 * losses and fight times, while the call after each frame tracks the camera, the nearest threat
 * and how long the view stays empty. flyBossFight runs its own engine frame by frame and reads the
 * recorded events itself. Both use findNearestThreat to tell what was close when a helicopter was
 * lost.
 */
#include "SurveyFlights.h"

#include "ads/AdMobManager.h"
#include "app/Autoplay.h"
#include "app/WholeGame.h"
#include "bosses/BossController.h"
#include "enemies/EnemyController.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/LaunchOptions.h"
#include "ground/GroundCannonController.h"
#include "ground/GroundEnemyController.h"
#include "player/PlayerController.h"
#include "playfield/Borders.h"
#include "session/GameManager.h"
#include "weapons/BulletController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace survey {

namespace {

// Half the view: the camera shows 8 x 14.25 world units.
constexpr float ViewHalfWidth = 4;

bool isUnit(const engine::GameObject& object) {
    return object.getComponent<game::EnemyController>() != nullptr ||
           object.getComponent<game::GroundEnemyController>() != nullptr ||
           object.getComponent<game::GroundCannonController>() != nullptr ||
           object.getComponent<game::BossController>() != nullptr;
}

// How far a unit reaches out from its position: its collider's, or half a unit.
float reach(const engine::GameObject& object) {
    if (const auto* circle = object.getComponent<engine::CircleCollider>()) {
        return circle->radius;
    }
    if (const auto* box = object.getComponent<engine::BoxCollider>()) {
        // Half the longer side, so a box of 2 by 3 reaches 1.5 in both directions.
        return 0.5f * std::max(box->size.x, box->size.y);
    }
    return 0.5f;
}

// Any part of it in view: a unit shot down as it comes in has still been seen.
bool unitInView(const engine::GameObject& object, engine::Vec3 camera) {
    // An inactive or dying object hides its whole subtree from the search.
    if (!object.activeSelf() || object.destroyRequested()) {
        return false;
    }
    // A unit answers for its whole branch: when it is out of view its children are not searched.
    // With a radius of 0.5 it counts while it is less than 4.5 from the camera sideways.
    if (isUnit(object)) {
        const engine::Vec3 p = object.position();
        const float r = reach(object);
        return std::abs(p.x - camera.x) < ViewHalfWidth + r &&
               std::abs(p.y - camera.y) < game::playfield::BorderY + r;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (unitInView(object.child(i), camera)) {
            return true;
        }
    }
    return false;
}

bool anyUnitInView(engine::Engine& engine) {
    const game::GameManager* session = game::GameManager::Instance();
    const engine::GameObject* camera = session != nullptr ? session->MainCamera() : nullptr;
    // Without a session, a camera or a scene the answer is false, which the caller cannot tell
    // from an empty view.
    return camera != nullptr && engine.scene() != nullptr &&
           unitInView(engine.scene()->root(), camera->position());
}

// What was nearest the helicopter: the "Enemy"-tagged projectile and the unit (enemy, vehicle,
// turret, boss), each with its distance; an empty name when there was none.
struct Nearest {
    std::string projectile;
    float projectileDistance = 0;
    std::string unit;
    float unitDistance = 0;

    std::string describe() const {
        char line[160];
        // Cuts the text at 159 characters. With no projectile found it reads "nothing 0.00 away",
        // the distance being only the default.
        std::snprintf(line, sizeof line, "%s %.2f away, nearest unit %s %.2f away",
                      projectile.empty() ? "nothing" : projectile.c_str(),
                      static_cast<double>(projectileDistance), unit.empty() ? "none" : unit.c_str(),
                      static_cast<double>(unitDistance));
        return line;
    }
};

void findNearestThreat(const engine::GameObject& object, engine::Vec3 at, Nearest& nearest) {
    if (!object.activeSelf() || object.destroyRequested()) {
        return;
    }
    const engine::Vec3 p = object.position();
    const float d = std::hypot(p.x - at.x, p.y - at.y);
    if (object.getComponent<game::BulletController>() != nullptr) {
        // The empty name marks that nothing has been found yet. Without that test the starting
        // distance of 0 would beat every candidate.
        if (nearest.projectile.empty() || d < nearest.projectileDistance) {
            nearest.projectile = object.name();
            nearest.projectileDistance = d;
        }
        return;
    }
    if (isUnit(object)) {
        if (nearest.unit.empty() || d < nearest.unitDistance) {
            nearest.unit = object.name();
            nearest.unitDistance = d;
        }
    }
    // Unlike unitInView, the walk goes on below a unit, so units nested under another compete with
    // their own distances.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        findNearestThreat(object.child(i), at, nearest);
    }
}

bool isUnitSpawn(const nlohmann::json& event) {
    const std::string kind = event.value("kind", "");
    return kind == "enemy" || kind == "vehicle" || kind == "boat" || kind == "turret";
}

// Follows one area after another through a game's events: the take-off, the flight to the
// boss, the fight and the way to the next pad.
class AreaWatcher {
  public:
    explicit AreaWatcher(GameFlight& game) : game_(&game) {}

    // Expects events in the order they happened, as each is judged by the phase the earlier ones
    // left. A stage event must come first: until then there is no area to book to.
    void onEvent(const nlohmann::json& e) {
        const std::string name = e["event"];
        const double time = e["time"];
        if (name == "stage") {
            area_ = e["stage"];
            phase_ = Phase::TakeOff;
            return;
        }
        AreaFlight* area = current();
        // Counted for the whole game, so it comes before the check for a current area.
        if (name == "continue") {
            ++game_->continues;
        }
        if (area == nullptr) {
            return;
        }
        // Only the first forward scroll after take-off starts the flight; later speed changes find
        // the phase already moved on. Both clocks start here, so the time on the pad counts
        // neither as waiting nor as empty view.
        if (name == "scroll" && phase_ == Phase::TakeOff && e["speed"].get<double>() > 0) {
            phase_ = Phase::Flight;
            lastSpawn_ = time;
            emptySince_ = time;
            emptySinceCamera_ = cameraY_;
        } else if (name == "spawn" && phase_ == Phase::Flight && isUnitSpawn(e)) {
            // Scrolling from 5 s with units at 9 s and 21 s gives waits of 4 and 12, and 12 is
            // kept.
            area->longestWaitForUnit = std::max(area->longestWaitForUnit, time - lastSpawn_);
            lastSpawn_ = time;
        } else if (name == "boss" && e["action"] == "spawn") {
            // The boss ends the last wait and the last empty stretch. No later unit would close
            // them, so the gap just before the boss would go missing.
            if (phase_ == Phase::Flight) {
                area->longestWaitForUnit = std::max(area->longestWaitForUnit, time - lastSpawn_);
                noteEmptyView(*area, time);
                closeEmptyStretch(*area, time);
            }
            phase_ = Phase::Boss;
            bossSpawned_ = time;
        } else if (name == "boss" && e["action"] == "destroyed") {
            area->fightSeconds = time - bossSpawned_;
            area->bossBeaten = true;
            phase_ = Phase::AfterBoss;
        } else if (name == "hit" && phase_ == Phase::Boss) {
            ++area->lostAtBoss;
        } else if (name == "hit") {
            ++area->lostBeforeBoss;
            char camera[40];
            std::snprintf(camera, sizeof camera, "camera at %.1f: ", static_cast<double>(cameraY_));
            // Both the camera's height and nearest_ date from the latest afterFrame call, not from
            // the moment of the hit.
            area->lossesOnTheWay.push_back(camera + nearest_.describe());
        }
    }

    // After each frame: whether the view holds an enemy unit, while flying to the boss.
    void afterFrame(engine::Engine& engine, double time) {
        const game::GameManager* session = game::GameManager::Instance();
        // With no player or camera the last known height and threat stay in place for a hit
        // reported later.
        if (session != nullptr && session->Player() != nullptr && session->MainCamera() &&
            engine.scene() != nullptr) {
            cameraY_ = session->MainCamera()->position().y;
            // Cleared first, since the search only replaces a find with a closer one and would
            // otherwise keep objects from earlier frames.
            nearest_ = {};
            findNearestThreat(engine.scene()->root(), session->Player()->position(), nearest_);
        }
        AreaFlight* area = current();
        if (area == nullptr || phase_ != Phase::Flight) {
            return;
        }
        // The stretch is closed before its start is overwritten. While a unit stays in view the
        // start moves along every frame, so the next close sees only a frame's time and notes
        // nothing.
        if (anyUnitInView(engine)) {
            closeEmptyStretch(*area, time);
            emptySince_ = time;
            emptySinceCamera_ = cameraY_;
        } else {
            noteEmptyView(*area, time);
        }
    }

  private:
    enum class Phase { TakeOff, Flight, Boss, AfterBoss };

    AreaFlight* current() {
        // Areas count from 1 and the array from 0: area 1 is areas[0], and the initial 0 gives
        // null.
        return area_ >= 1 && area_ <= Areas ? &game_->areas[static_cast<std::size_t>(area_ - 1)]
                                            : nullptr;
    }

    void noteEmptyView(AreaFlight& area, double time) const {
        area.longestEmptyView = std::max(area.longestEmptyView, time - emptySince_);
    }

    void closeEmptyStretch(AreaFlight& area, double time) const {
        // Empty from 30 s to 42.4 s is noted as "12 s"; 9.9 s is dropped here, though
        // noteEmptyView may still have kept it as the longest.
        if (time - emptySince_ >= EmptyViewNoted) {
            char stretch[80];
            std::snprintf(stretch, sizeof stretch, "%.0f s from camera %.1f to %.1f",
                          time - emptySince_, static_cast<double>(emptySinceCamera_),
                          static_cast<double>(cameraY_));
            area.emptyStretches.emplace_back(stretch);
        }
    }

    GameFlight* game_;
    int area_ = 0;
    Phase phase_ = Phase::TakeOff;
    double lastSpawn_ = 0;
    // Moves together with emptySinceCamera_; the two describe the same start.
    double emptySince_ = 0;
    double bossSpawned_ = 0;
    float cameraY_ = 0;
    float emptySinceCamera_ = 0;
    Nearest nearest_;
};

} // namespace

GameFlight flyWholeGame(const engine::Content& content, const engine::Registry& registry,
                        float skill, int difficulty, std::uint64_t seed) {
    GameFlight game;
    AreaWatcher watcher(game);
    // Event times count from the scene's start, the clock from the engine's.
    double sceneStart = 0;
    app::WholeGameOptions options;
    options.seed = seed;
    options.skill = skill;
    options.difficulty = difficulty;
    options.invincible = false;
    const auto onEvent = [&](const nlohmann::json& e, engine::Engine& engine) {
        // Worked out afresh at every event, so a new scene corrects it with its first one. An
        // event at 15 s with the clock at 95 puts the start at 80, and a frame at 96.5 is then
        // 16.5 s into the scene.
        sceneStart = engine.clock().time() - e["time"].get<double>();
        watcher.onEvent(e);
    };
    const auto afterFrame = [&](engine::Engine& engine) {
        watcher.afterFrame(engine, engine.clock().time() - sceneStart);
    };
    game.finished = app::playWholeGame(content, registry, options, onEvent, afterFrame).backOnTitle;
    return game;
}

FightFlight flyBossFight(const engine::Content& content, const engine::Registry& registry,
                         const FightOptions& options) {
    // 36,000 frames, ten minutes at 60 a second. Running out leaves beaten false and fightSeconds
    // 0.
    constexpr int MostFrames = 60 * 60 * 10;
    game::LaunchOptions launch;
    launch.stage = "Stage" + std::to_string(options.area);
    launch.at = options.startY;
    launch.invincible = options.invincible;
    launch.autoplay = true;
    // The options outlive this flight, so the old ones are kept to be put back at the end.
    const game::LaunchOptions before = game::LaunchOptions::current();
    game::LaunchOptions::set(launch);
    game::GameManager::SetDifficulty(
        static_cast<game::GameManager::GameDifficulty>(options.difficulty));
    FightFlight fight;
    {
        engine::HeadlessEngine headless(content, registry, options.seed);
        engine::Engine& engine = headless.engine();
        headless.audio().setRecording(false);
        app::Autoplay bot(engine, options.seed, options.skill);
        engine.input().setSource([&bot] { return bot.next(); });
        engine.events().setRecording(true);
        engine.loadSceneNow("GameScene");
        // Negative until the boss appears; hits before that are not counted.
        double spawned = -1;
        for (int frame = 0; frame < MostFrames && !fight.beaten; ++frame) {
            const game::GameManager* session = game::GameManager::Instance();
            game::PlayerController* player = session->GetPlayerController();
            // Set again before every frame, so a level changed in play does not last. The default
            // of -1 leaves the level to the game.
            if (player != nullptr && options.heldPowerLevel >= 0) {
                player->SetPowerUpLevel(options.heldPowerLevel);
            }
            Nearest nearest;
            // Looked up before the frame runs, because the frame that brings the hit may already
            // have removed what caused it.
            findNearestThreat(engine.scene()->root(), session->Player()->position(), nearest);
            headless.frames(1);
            for (const nlohmann::json& e : engine.events().recorded()) {
                const std::string name = e["event"];
                if (name == "boss" && e["action"] == "spawn") {
                    spawned = e["time"];
                    fight.boss = e["type"];
                    fight.powerAtBoss = player != nullptr ? player->PowerUpLevel() : 0;
                } else if (name == "boss" && e["action"] == "destroyed") {
                    fight.fightSeconds = e["time"].get<double>() - spawned;
                    fight.beaten = true;
                } else if (name == "hit" && spawned >= 0) {
                    ++fight.lost;
                    // Whole seconds, cut rather than rounded: a boss at 40.0 and a hit at 52.7
                    // give "12 s: ".
                    fight.losses.push_back(
                        std::to_string(static_cast<int>(e["time"].get<double>() - spawned)) +
                        " s: " + nearest.describe());
                } else if (name == "game_over") {
                    ++fight.gameOvers;
                }
            }
            // Emptied after each frame, or the next pass would count the same events again.
            engine.events().clearRecorded();
        }
        // The source refers to bot, which is destroyed before the engine at the end of this block,
        // so it is detached first.
        engine.input().setSource(nullptr);
        game::AdMobManager::Instance()->DestroyBanner(engine);
    }
    game::LaunchOptions::set(before);
    return fight;
}

} // namespace survey
