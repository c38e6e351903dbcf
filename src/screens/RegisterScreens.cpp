/*
 * Ties the strings that content uses to the C++ classes and their members. Each add names a
 * behaviour, and the calls chained to it pair a field or method name with a member pointer.
 * Private members can be listed because classes such as TitleManager and RecordsPanel make this
 * function a friend. A string does not follow its member when that is renamed, so the strings have
 * to stay as they are for existing content to go on matching.
 */
#include "screens/RegisterScreens.h"

#include "engine/Registry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ControlsManager.h"
#include "screens/EndingManager.h"
#include "screens/HighScoreText.h"
#include "screens/OptionControls.h"
#include "screens/OptionsManager.h"
#include "screens/PracticePanel.h"
#include "screens/RecordsPanel.h"
#include "screens/SaveReplayButton.h"
#include "screens/SettingManager.h"
#include "screens/TitleManager.h"

namespace game {

void registerScreens(engine::Registry& registry) {
    // GameStart takes the difficulty as a number, so the button that calls it has to supply 0, 1
    // or 2; GameStart turns away other values itself.
    registry.add<TitleManager>("TitleManager")
        .field("difficultyPanel", &TitleManager::difficultyPanel)
        .field("_fadePanel", &TitleManager::_fadePanel)
        .field("_privacyPolicyAddress", &TitleManager::_privacyPolicyAddress)
        .method("ShowDifficultyPanel", &TitleManager::ShowDifficultyPanel)
        .method("HideDifficultyPanel", &TitleManager::HideDifficultyPanel)
        .method("GameStart", &TitleManager::GameStart)
        .method("ClickSetting", &TitleManager::ClickSetting)
        .method("ClickOptions", &TitleManager::ClickOptions)
        .method("OpenPrivacyPolicy", &TitleManager::OpenPrivacyPolicy);
    // Only names are given here, so their position ties them to the values: the list has to follow
    // the enumeration's order, Easy 0, Normal 1, Hard 2.
    registry.add<HighScoreText>("HighScoreText")
        .enumField("_difficulty", &HighScoreText::_difficulty, {"Easy", "Normal", "Hard"});
    // The flag starts as false in the class, so the button stays visible without a replay unless
    // the flag is set.
    registry.add<SaveReplayButton>("SaveReplayButton")
        .field("_hideWithoutReplay", &SaveReplayButton::_hideWithoutReplay)
        .method("Save", &SaveReplayButton::Save);
    // What every panel of difficulty tabs is set up with and answers.
    const auto tabbed = [](auto builder) {
        using Panel = DifficultyTabsPanel;
        // The pointers are taken from DifficultyTabsPanel, where these members are declared, while
        // the builder is the one of the derived panel. The parameter is auto because each add
        // works on a different class.
        builder.field("_tabs", &Panel::_tabs)
            .field("_litColor", &Panel::_litColor)
            .field("_labelColor", &Panel::_labelColor)
            .field("_dimColor", &Panel::_dimColor)
            .method("Open", &Panel::Open)
            .method("Close", &Panel::Close)
            .method("ShowDifficulty", &Panel::ShowDifficulty);
        // The builder is handed back so that a panel can chain its own fields after the shared
        // ones.
        return builder;
    };
    // These texts have initial values in the class, such as "AREA " and "ALL"; being registered
    // lets content change the wording without a change to the code.
    tabbed(registry.add<RecordsPanel>("RecordsPanel"))
        .field("_rows", &RecordsPanel::_rows)
        .field("_areaPrefix", &RecordsPanel::_areaPrefix)
        .field("_clearedText", &RecordsPanel::_clearedText)
        .field("_continuedMark", &RecordsPanel::_continuedMark)
        .field("_assistedMark", &RecordsPanel::_assistedMark)
        .field("_emptyScore", &RecordsPanel::_emptyScore);
    tabbed(registry.add<PracticePanel>("PracticePanel"))
        .field("_areaButtons", &PracticePanel::_areaButtons)
        .field("_titleManager", &PracticePanel::_titleManager)
        .field("_returnPanel", &PracticePanel::_returnPanel)
        .method("StartArea", &PracticePanel::StartArea);
    // The check is passed as a function and not run here; it stands next to the panel whose
    // buttons it looks at.
    registry.addContentCheck(PracticePanel::CheckAreaButtons);
    registry.add<SettingManager>("SettingManager")
        .field("_fadePanel", &SettingManager::_fadePanel)
        .field("_slider", &SettingManager::_slider)
        .field("_player", &SettingManager::_player)
        .method("ChangedSlider", &SettingManager::ChangedSlider)
        .method("ClickOk", &SettingManager::ClickOk)
        .method("ClickCancel", &SettingManager::ClickCancel)
        .method("ClickOptions", &SettingManager::ClickOptions);
    registry.add<OptionsManager>("OptionsManager")
        .field("_fadePanel", &OptionsManager::_fadePanel)
        .method("ClickBack", &OptionsManager::ClickBack)
        .method("ClickControls", &OptionsManager::ClickControls);
    registry.add<ControlsManager>("ControlsManager")
        .field("_fadePanel", &ControlsManager::_fadePanel)
        .field("_prompt", &ControlsManager::_prompt)
        .method("ClickReset", &ControlsManager::ClickReset)
        .method("ClickBack", &ControlsManager::ClickBack);
    registry.add<ControlBinding>("ControlBinding")
        .enumField("_action", &ControlBinding::_action, ActionNames())
        .field("_pad", &ControlBinding::_pad)
        .field("_label", &ControlBinding::_label)
        .field("_manager", &ControlBinding::_manager)
        .method("Choose", &ControlBinding::Choose);
    // The choice and the slider both take their option names from PlayerOptionKeys(), so an option
    // goes by the same name in either control and a new one has to be added to one list only.
    registry.add<OptionChoice>("OptionChoice")
        .enumField("_option", &OptionChoice::_option, PlayerOptionKeys())
        .field("_label", &OptionChoice::_label)
        .method("Cycle", &OptionChoice::Cycle);
    registry.add<OptionSlider>("OptionSlider")
        .enumField("_option", &OptionSlider::_option, PlayerOptionKeys())
        .field("_caption", &OptionSlider::_caption)
        .field("_label", &OptionSlider::_label)
        .field("_slider", &OptionSlider::_slider)
        .method("Changed", &OptionSlider::Changed);
    registry.add<EndingManager>("EndingManager")
        .field("_endCreditsPanel", &EndingManager::_endCreditsPanel)
        .field("_fadePanel", &EndingManager::_fadePanel)
        .method("ReturnTitle", &EndingManager::ReturnTitle);
}

} // namespace game
