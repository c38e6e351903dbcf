// The bot's results on the whole game at three skills on the three difficulties: per area, the
// helicopters it lost, the continues it took, the score at the area's end and the seconds of
// game time it spent there (pad to pad; a game-over panel stops the clock). Prints a
// Markdown table; `bot_survey [SEED [FIRST_STAGE]]` (the first area on another stage, such as
// the air-combat test stage).
#include "app/WholeGame.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Areas = 8;

struct AreaResult {
    int lost = 0;
    int continues = 0;
    int score = 0;
    double seconds = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const std::string firstStage = argc > 2 ? argv[2] : "";
    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    engine::Content content;
    const auto faults = engine::loadContent(SKYROTOR_SOURCE_DIR "/content", registry, content);
    if (!faults.empty()) {
        std::fprintf(stderr, "%s\n", faults.front().c_str());
        return 1;
    }
    const char* difficulties[] = {"Easy", "Normal", "Hard"};
    std::printf("| skill | difficulty | per area 1-8: lost / continues / score at its end / "
                "seconds |\n");
    std::printf("|---|---|---|\n");
    for (const float skill : {0.0f, 0.5f, 1.0f}) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            std::array<AreaResult, Areas + 1> areas{};
            int area = 0;
            int score = 0;
            double areaStart = 0;
            const auto onEvent = [&](const nlohmann::json& e, engine::Engine&) {
                const std::string name = e["event"];
                if (name == "stage") {
                    const double time = e["time"];
                    if (area >= 1 && area <= Areas) {
                        areas[static_cast<std::size_t>(area)].score = score;
                        areas[static_cast<std::size_t>(area)].seconds = time - areaStart;
                    }
                    area = e["stage"];
                    areaStart = time;
                } else if (area >= 1 && area <= Areas) {
                    auto& now = areas[static_cast<std::size_t>(area)];
                    now.lost += name == "hit" ? 1 : 0;
                    now.continues += name == "continue" ? 1 : 0;
                }
                if (name == "score") {
                    score = e["value"];
                }
            };
            app::WholeGameOptions options;
            options.seed = seed;
            options.skill = skill;
            options.difficulty = difficulty;
            options.invincible = false;
            options.firstStage = firstStage;
            const app::WholeGameResult result =
                app::playWholeGame(content, registry, options, onEvent);
            std::string cells;
            for (int a = 1; a <= Areas; ++a) {
                const AreaResult& r = areas[static_cast<std::size_t>(a)];
                cells += (a > 1 ? ", " : "") + std::to_string(r.lost) + "/" +
                         std::to_string(r.continues) + "/" + std::to_string(r.score) + "/" +
                         std::to_string(static_cast<int>(r.seconds + 0.5));
            }
            std::printf("| %.1f | %s | %s%s |\n", static_cast<double>(skill),
                        difficulties[difficulty], cells.c_str(),
                        result.backOnTitle ? "" : " (did not finish)");
        }
    }
    return 0;
}
