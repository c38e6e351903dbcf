#pragma once

#include <string>
#include <vector>

namespace game {

// The scenes the game loads by name; content that lacks one of them cannot be played through.
inline const std::vector<std::string>& GameScenes() {
    static const std::vector<std::string> names{"TitleScene", "GameScene", "SettingScene",
                                                "EndingScene"};
    return names;
}

} // namespace game
