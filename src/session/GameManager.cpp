/*
 * Runs one game from the first stage to the ending or the game over. The camera climbs through the
 * stage in Scroll; at the top the stage is swapped for the next, the camera goes back to 0, and a
 * timed sequence counts the medals into the score. When the last area is done, that sequence also
 * stores the result and fades to the ending. Difficulty and practice area live in function statics
 * and outlast the scene, while score, stage and medals belong to this object.
 */
#include "session/GameManager.h"

#include "ads/AdMobManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Saturating.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/LaunchOptions.h"
#include "game/PlayerOptions.h"
#include "player/PlayerController.h"
#include "playfield/ScreenFade.h"
#include "playfield/Spawner.h"
#include "session/Records.h"
#include "session/ScoreText.h"
#include "sound/AudioManager.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {
constexpr int DefaultHighScore = 68000;
constexpr int StartRemaining = 2;
constexpr float GaugeIconSize = 16;
// Paid when a medal is taken; the tally after the stage pays TallyScorePerMedal for it again, so a
// medal is worth 1500 once counted.
constexpr int MedalScore = 500;
constexpr int TallyScorePerMedal = 1000;
// Camera heights between which the "GOOD LUCK!" message and the area's music are started. A frame
// that scrolled further than the window's 0.5 could jump over it.
constexpr float MessageWindowLow = 1;
constexpr float MessageWindowHigh = 1.5f;
constexpr float MessageSeconds = 5;
// Longer than MessageSeconds, so the tally opens 3 seconds after a "CLEAR!" message started with
// it has gone.
constexpr float TallyDelaySeconds = 8;
constexpr float TallyFirstCountSeconds = 1;
constexpr float TallyStepSeconds = 0.1f;
constexpr float TallyHoldSeconds = 3;
// Count times alpha has to come to 1, here 5 x 0.2, or a fade stops part way.
constexpr int FadeStepCount = 5;
constexpr float FadeStepAlpha = 0.2f;
constexpr float FadeStepSeconds = 0.1f;

// Set from the command line when first read, then by the title screen; kept across scenes.
GameManager::GameDifficulty& difficulty() {
    static auto value =
        static_cast<GameManager::GameDifficulty>(LaunchOptions::current().difficulty);
    return value;
}

// 0 is a normal game, 1 and up the area to practise. Kept across scenes, so it holds until it is
// set again.
int& practiceArea() {
    static int value = 0;
    return value;
}

AudioManager* audio() {
    return AudioManager::Instance();
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.get()) {
        t->text = std::move(text);
    }
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) {
        o->setActive(active);
    }
}
} // namespace

GameManager* GameManager::_instance = nullptr;

GameManager* GameManager::Instance() {
    return _instance;
}
GameManager::GameDifficulty GameManager::Difficulty() {
    return difficulty();
}
void GameManager::SetDifficulty(GameDifficulty value) {
    difficulty() = value;
}

int GameManager::PracticeArea() {
    return practiceArea();
}
void GameManager::SetPracticeArea(int area) {
    practiceArea() = std::max(area, 0);
}

const char* GameManager::DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::Easy:
        return "Easy";
    case GameDifficulty::Normal:
        return "Normal";
    case GameDifficulty::Hard:
        return "Hard";
    }
    // Reached only by a value outside the enumeration, which a cast from a number can produce.
    return "Easy";
}

std::string GameManager::HighScoreKey(GameDifficulty difficulty) {
    // The result, such as "HighScoreHard", is the key in the store, so changing a name in
    // DifficultyName would cut players off from their saved scores.
    return std::string("HighScore") + DifficultyName(difficulty);
}

int GameManager::StoredHighScore(const engine::Store& store, GameDifficulty difficulty) {
    return store.getInt(HighScoreKey(difficulty), DefaultHighScore, 0, INT_MAX);
}

void GameManager::onCreated() {
    _instance = this;
    _player = scene().find("Player");
    _playerController = _player ? _player->getComponent<PlayerController>() : nullptr;
    _skyArea = &scene().createObject("SkyArea");
    if (engine::Camera* camera = engine::Camera::main(scene())) {
        _mainCamera = &camera->gameObject();
    }
    // Read before SetScore is called, since SetScore decides by it whether the high score may
    // follow.
    _isPractice = PracticeArea() > 0;
    setActive(_practiceLabel, _isPractice);
    SetScore(0);
    SetHighScore(StoredHighScore(engine().store(), Difficulty()));
    noteAssist();
    // The speed assist slows the real-time pace of the steps, not the steps themselves.
    engine().setPace(static_cast<float>(ReadOption(engine().store(), PlayerOption::GameSpeed)) /
                     100.0f);
}

void GameManager::onStart() {
    if (AudioManager* a = audio()) {
        a->Play(0, true);
    }
    startSequence(FadeInCoroutine());
    if (auto* player = _playerController.get()) {
        // Has to come before ShowPlayerRemaining, which reads the number back from the player.
        player->SetRemaining(StartRemaining);
    }
    ShowPlayerRemaining();
    NextStage();
}

void GameManager::onUpdate() {
    // Asked every frame, so that an assist switched on in the middle of a game is noticed too.
    noteAssist();
    if (_gameStatus == GameStatus::Play) {
        Scroll();
    }
}

void GameManager::onDestroyed() {
    // Another GameManager may already have taken the place by the time this one goes; its pointer
    // must not be cleared.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GameManager::SetScore(int score) {
    _score = score;
    setText(_scoreText, formatScore(score));
    engine().events().emit("score", {{"value", score}});
    // The high score climbs along with the score: at 67800 against 68000, a medal makes both
    // 68300. This changes only the value in memory and on screen; storeResult writes the store.
    // Practice leaves the high score alone.
    if (!_isPractice && _highScore < _score) {
        SetHighScore(_score);
    }
}

void GameManager::SetHighScore(int highScore) {
    _highScore = highScore;
    setText(_highScoreText, formatScore(highScore));
    engine().events().emit("high_score", {{"value", highScore}});
}

void GameManager::setScrollSpeed(float speed) {
    // The event goes out only on a real change, so calling MoveScroll or StopScroll repeatedly is
    // harmless to listeners.
    if (speed != _scrollSpeed) {
        _scrollSpeed = speed;
        engine().events().emit("scroll", {{"speed", speed}});
    }
}

void GameManager::MoveScroll() {
    setScrollSpeed(ScrollSpeed);
}
void GameManager::StopScroll() {
    setScrollSpeed(0);
}

void GameManager::AddScore(int points) {
    SetScore(engine::saturatingAdd(_score, points));
}

void GameManager::TakeBonus() {
    // Two counts of the same medals: this one is emptied after each tally, the other runs on until
    // ReStart.
    _stageBonusCount = engine::saturatingAdd(_stageBonusCount, 1);
    _bonusCount = engine::saturatingAdd(_bonusCount, 1);
    AddScore(MedalScore);
}

void GameManager::NextStage() {
    if (auto* old = _stage.get()) {
        scene().destroy(*old);
    }
    _stage = nullptr;
    // Noted before firstStage, which may change _stageNumber.
    const bool first = _stageNumber == 0;
    const engine::Template* next = first ? firstStage() : nullptr;
    // _stageNumber is the index of the stage to create until it is raised below, and from then on
    // the number of the stage being flown: a 2 on entry creates the third entry and ends as 3.
    // Past the end of the list no stage is created, but the number still rises.
    const auto index = static_cast<std::size_t>(_stageNumber);
    if (next == nullptr && index < _stagePrefabs.size()) {
        next = _stagePrefabs[index];
    }
    if (next != nullptr) {
        _stage = &scene().instantiate(*next);
    }
    ++_stageNumber;
    engine().events().emit("stage", {{"stage", _stageNumber}});
    if (!first) {
        // The stage a game starts on is not noted, only those entered from the one before.
        NoteAreaReached(engine().store(), Difficulty(), _stageNumber, LastArea());
    }
    if (first && LaunchOptions::current().at) {
        startPartWayUp(*LaunchOptions::current().at);
    }
}

const engine::Template* GameManager::firstStage() {
    if (_isPractice && LastArea() >= 1) {
        // One less than the area, because NextStage raises it afterwards. With LastArea() 5, a
        // wish for area 9 gives index 4 and is flown as area 5.
        _stageNumber = std::min(PracticeArea(), LastArea()) - 1;
        return _stagePrefabs[static_cast<std::size_t>(_stageNumber)];
    }
    const std::string& name = LaunchOptions::current().stage;
    const engine::Template* named = name.empty() ? nullptr : engine().content().findTemplate(name);
    // A stage of the game goes on to the stages after it.
    const auto it = std::find(_stagePrefabs.begin(), _stagePrefabs.end(), named);
    if (it != _stagePrefabs.end()) {
        _stageNumber = static_cast<int>(it - _stagePrefabs.begin());
    }
    // Null when no stage was asked for, and NextStage then takes the first of the list. A named
    // template outside the list leaves the number at 0, so it is flown as area 1 and the list's
    // second entry follows.
    return named;
}

void GameManager::startPartWayUp(float y) {
    if (auto* stage = _stage.get()) {
        // Spawners below the starting height belong to the part that is skipped.
        playfield::removeSpawnersBelow(*stage, y);
    }
    if (auto* camera = _mainCamera.get()) {
        camera->setPosition({camera->position().x, y, camera->position().z});
    }
    if (auto* sky = _skyArea.get()) {
        sky->setPosition({0, y, 0});
    }
    // Above the window Scroll will not start the area's music any more, so it is started here.
    if (y > MessageWindowHigh) {
        if (AudioManager* a = audio()) {
            a->Play((_stageNumber - 1) % 2, true);
        }
    }
    MoveScroll();
}

void GameManager::ShowPlayerRemaining() {
    engine::Image* gauge = _playerRemainingImage.get();
    engine::UiRect* rect =
        gauge != nullptr ? gauge->gameObject().getComponent<engine::UiRect>() : nullptr;
    const PlayerController* player = _playerController.get();
    if (rect != nullptr && player != nullptr) {
        // One icon's width for each one remaining: 2 give 32 by 16.
        rect->size = {static_cast<float>(player->Remaining()) * GaugeIconSize, GaugeIconSize};
    }
}

void GameManager::Scroll() {
    engine::GameObject* camera = _mainCamera.get();
    if (camera == nullptr) {
        return;
    }
    camera->translate({0, _scrollSpeed * engine().clock().delta(), 0}, engine::Space::Self);
    const float px = _player ? _player->localPosition().x : 0;
    float y = camera->position().y;
    if (y >= StageChangePositionY) {
        if (AudioManager* a = audio()) {
            a->Stop();
        }
        // The number is passed before NextStage raises it, so the message names the area just
        // finished.
        startSequence(ShowMessageCoroutine(_stageNumber, "CLEAR!"));
        startSequence(ShowResultCoroutine());
        setScrollSpeed(0);
        NextStage();
        if (auto* player = _playerController.get()) {
            player->Landing();
        }
        // The next stage starts from the bottom again; the position is written below, together
        // with the sky's.
        y = 0;
    } else if (y >= MessageWindowLow && y <= MessageWindowHigh) {
        // Called in every frame the camera spends inside the window; ShowMessageCoroutine turns
        // away the repeats while the message is up.
        startSequence(ShowMessageCoroutine(_stageNumber, "GOOD LUCK!"));
        if (AudioManager* a = audio()) {
            // Areas alternate between two tracks: area 1 plays 0, area 2 plays 1, area 3 plays 0
            // again.
            a->Play((_stageNumber - 1) % 2, true);
        }
    }
    // The camera follows a share of the player's sideways position, so the view shifts less or
    // more than the player by ScreenWidthRate.
    camera->setPosition({px * ScreenWidthRate, y, camera->position().z});
    if (auto* sky = _skyArea.get()) {
        sky->setPosition({0, y, 0});
    }
}

engine::Sequence GameManager::ShowMessageCoroutine(int areaNo, std::string message) {
    // A message that comes while another is on show is dropped, not queued.
    if (_isShowMessage) {
        co_return;
    }
    _isShowMessage = true;
    setText(_areaText, "AREA " + std::to_string(areaNo));
    setText(_messageText, message);
    setActive(_messagePanel, true);
    engine().events().emit("message", {{"area", areaNo}, {"text", message}});
    co_await engine::WaitSeconds{MessageSeconds};
    setActive(_messagePanel, false);
    _isShowMessage = false;
}

engine::Sequence GameManager::ShowResultCoroutine() {
    co_await engine::WaitSeconds{TallyDelaySeconds};
    setText(_bonusCountText, formatMedalCount(_stageBonusCount));
    setText(_bonusScoreText, "0");
    setActive(_resultPanel, true);
    engine().events().emit("tally", {{"medals", _stageBonusCount}});
    co_await engine::WaitSeconds{TallyFirstCountSeconds};

    int bonus = 0;
    // For 3 medals the count runs 2, 1, 0 while the bonus runs 1000, 2000, 3000. The limit is read
    // again on each pass, so a ReStart, which sets it to 0, ends the counting.
    for (int i = 1; i <= _stageBonusCount; ++i) {
        AddScore(TallyScorePerMedal);
        bonus = engine::saturatingAdd(bonus, TallyScorePerMedal);
        setText(_bonusCountText, formatMedalCount(_stageBonusCount - i));
        setText(_bonusScoreText, std::to_string(bonus));
        if (AudioManager* a = audio()) {
            a->PlaySoundEffect(SoundEffect::Bonus, 0.5f);
        }
        co_await engine::WaitSeconds{TallyStepSeconds};
    }
    // Cleared only now, as the tally needed the finished stage's count long after NextStage had
    // run.
    _stageBonusCount = 0;
    co_await engine::WaitSeconds{TallyHoldSeconds};
    setActive(_resultPanel, false);
    // NextStage has already raised the number: with LastArea() 5, clearing area 5 makes it 6.
    // Storing waits until here so that the medals' bonus is in the score.
    if (_stageNumber > LastArea()) {
        storeResult();
        startSequence(FadeOutCoroutine("EndingScene"));
    }
}

engine::Sequence GameManager::FadeInCoroutine() {
    co_await FadeSteps(_fadePanel, 1, -FadeStepAlpha, FadeStepCount, FadeStepSeconds);
}

engine::Sequence GameManager::FadeOutCoroutine(std::string sceneName) {
    co_await FadeSteps(_fadePanel, 0, FadeStepAlpha, FadeStepCount, FadeStepSeconds);
    engine().loadScene(sceneName);
}

void GameManager::noteAssist() {
    // Once true it stays true: switching the assist off again, or continuing, does not clear the
    // mark.
    _assisted = _assisted || GameSpeedAssisted(engine().store());
}

void GameManager::storeResult() {
    if (_isPractice) {
        return;
    }
    engine::Store& store = engine().store();
    bool changed = false;
    // SetScore has already lifted _highScore to any score above it, so equal means this game set
    // or matched the best, and less means it did not.
    if (_score >= _highScore) {
        store.setInt(HighScoreKey(Difficulty()), _score);
        changed = true;
    }
    RecordTable records = RecordTable::Read(store, Difficulty(), LastArea());
    // After the last area the stage number is one too high for an area, so 6 with LastArea() 5 is
    // entered as area 5 with the cleared flag set.
    const Record record{_score,
                        engine().today(),
                        std::clamp(_stageNumber, 1, LastArea()),
                        _stageNumber > LastArea(),
                        _continued,
                        _assisted};
    if (const auto place = records.Enter(record)) {
        records.Write(store, Difficulty());
        changed = true;
        // The place counts from 0 in the table and from 1 in the event.
        engine().events().emit("record", {{"place", *place + 1}, {"score", _score}});
    }
    if (changed) {
        store.save();
    }
}

void GameManager::GameOver() {
    AdMobManager::Instance()->RequestBanner(engine(), AdMobManager::Position::Bottom);
    // Stops the game's clock while the panel is up; ReStart and GameEnd set it going again.
    engine().clock().setTimeScale(0);
    _gameStatus = GameStatus::GameOver;
    setActive(_gameOverPanel, true);
    engine().events().emit("game_over");
}

void GameManager::Continue() {
    AdMobManager::Instance()->DestroyBanner(engine());
    engine().events().emit("continue");
    // Stays set for the rest of the game, so its record carries the mark although the score starts
    // over.
    _continued = true;
    ReStart();
}

// Goes on from where the game stopped: stage, camera and enemies are not touched here, only the
// remaining count, the score and the medals are set back.
void GameManager::ReStart() {
    if (AudioManager* a = audio()) {
        a->PlaySoundEffect(SoundEffect::Start, 1);
    }
    _gameStatus = GameStatus::Play;
    if (auto* player = _playerController.get()) {
        player->SetRemaining(StartRemaining);
    }
    ShowPlayerRemaining();
    setActive(_gameOverPanel, false);
    SetScore(0);
    _bonusCount = 0;
    _stageBonusCount = 0;
    engine().clock().setTimeScale(1);
}

void GameManager::GameEnd() {
    // Done first, while the score and stage are still those of the game that ended.
    storeResult();
    AdMobManager::Instance()->DestroyBanner(engine());
    if (AudioManager* a = audio()) {
        a->PlaySoundEffect(SoundEffect::Click, 1);
    }
    // Undoes the stop that GameOver put on the engine's clock before the fade begins.
    engine().clock().setTimeScale(1);
    startSequence(FadeOutCoroutine("TitleScene"));
}

} // namespace game
