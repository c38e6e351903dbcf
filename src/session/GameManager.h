#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "playfield/Borders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Registry;
class Store;
class Text;
struct Template;
} // namespace engine

namespace game {

class PlayerController;

// The game scene's session: the playfield's fixed geometry, the camera's scroll and pan, the
// sky area that flying things live under, the stages, the counters with their texts, the
// gauge of spare helicopters, the messages, the tally, the fades and game over.
class GameManager : public engine::Behaviour {
  public:
    enum class GameDifficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

    static constexpr float BorderX = playfield::BorderX;
    static constexpr float BorderY = playfield::BorderY;
    static constexpr float AppearanceBorderX = playfield::AppearanceBorderX;
    static constexpr float AppearanceBorderY = playfield::AppearanceBorderY;
    // The camera's world y at which a stage ends and the next one is laid out.
    static constexpr float StageChangePositionY = 290;
    static constexpr float DisappearBorderX = playfield::DisappearBorderX;
    static constexpr float DisappearBorderY = playfield::DisappearBorderY;

    // The live session, or nullptr while no game scene is loaded.
    static GameManager* Instance();
    // Kept across scene loads; the title screen sets it before it loads the game scene.
    static GameDifficulty Difficulty();
    static void SetDifficulty(GameDifficulty difficulty);
    // The area a practice game starts at, or 0 for a whole game; kept across scene loads like
    // the difficulty; one past the last area practises the last. A practice score enters
    // neither the records nor the high score.
    static int PracticeArea();
    static void SetPracticeArea(int area);
    // "Easy", "Normal" or "Hard".
    static const char* DifficultyName(GameDifficulty difficulty);
    // The store key of the high score of a difficulty: "HighScore" + its name.
    static std::string HighScoreKey(GameDifficulty difficulty);
    // The high score stored for a difficulty, or the score to beat before there is one.
    static int StoredHighScore(const engine::Store& store, GameDifficulty difficulty);

    engine::GameObject* SkyArea() const { return _skyArea.get(); }
    engine::GameObject* Player() const { return _player.get(); }
    engine::GameObject* MainCamera() const { return _mainCamera.get(); }
    PlayerController* GetPlayerController() const { return _playerController.get(); }

    int Stage() const { return _stageNumber; }
    // The game's last area, the stage list's last but the landing: the tally after it leads
    // to the ending.
    int LastArea() const { return static_cast<int>(_stagePrefabs.size()) - 1; }
    void SetStage(int stage) { _stageNumber = stage; }
    int BonusCount() const { return _bonusCount; }
    void SetBonusCount(int count) { _bonusCount = count; }
    int Score() const { return _score; }
    // Shows the score in seven digits and raises the high score when it is passed.
    void SetScore(int score);
    // Score + points, held at the largest int rather than wrapping.
    void AddScore(int points);
    int HighScore() const { return _highScore; }
    void SetHighScore(int highScore);
    // Medals taken in the current stage, not yet counted by the tally.
    int StageBonusCount() const { return _stageBonusCount; }
    float ScrollSpeedNow() const { return _scrollSpeed; }
    bool IsGameOver() const { return _gameStatus == GameStatus::GameOver; }
    bool IsPractice() const { return _isPractice; }
    engine::GameObject* CurrentStage() const { return _stage.get(); }

    void MoveScroll();
    void StopScroll();
    // A bonus medal: counted for the stage and the game, and 500 points.
    void TakeBonus();
    // Replaces the stage instance by the next template and raises Stage.
    void NextStage();
    void ShowPlayerRemaining();
    // The per-frame step of the camera and the stage.
    void Scroll();

    void GameOver();
    void Continue();
    void ReStart();
    void GameEnd();

    engine::Sequence ShowMessageCoroutine(int areaNo, std::string message);
    engine::Sequence ShowResultCoroutine();
    engine::Sequence FadeInCoroutine();
    engine::Sequence FadeOutCoroutine(std::string sceneName);

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;

  private:
    friend void registerSession(engine::Registry& registry);

    enum class GameStatus : std::int32_t { Play = 0, GameOver = 1 };

    static constexpr float ScreenWidthRate = 0.8f;
    static constexpr float ScrollSpeed = 1.6f;

    void setScrollSpeed(float speed);
    // The high score and the records at the end of a game, unless it is practice.
    void storeResult();
    // A game that ran below full speed at any point is marked assisted in the records.
    void noteAssist();
    // The first stage under --stage and --at: the named template, the camera's height.
    const engine::Template* firstStage();
    void startPartWayUp(float y);

    static GameManager* _instance;
    GameStatus _gameStatus = GameStatus::Play;
    int _stageNumber = 0;
    int _bonusCount = 0;
    std::vector<const engine::Template*> _stagePrefabs;
    engine::Ref<engine::GameObject> _stage;
    engine::Ref<engine::GameObject> _resultPanel;
    engine::Ref<engine::Text> _bonusCountText;
    engine::Ref<engine::Text> _bonusScoreText;
    engine::Ref<engine::GameObject> _gameOverPanel;
    engine::Ref<engine::GameObject> _messagePanel;
    engine::Ref<engine::Text> _areaText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Image> _playerRemainingImage;
    bool _isShowMessage = false;
    engine::Ref<engine::GameObject> _skyArea;
    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<PlayerController> _playerController;
    float _scrollSpeed = 0;
    engine::Ref<engine::GameObject> _fadePanel;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _highScoreText;
    // Shown through a practice game.
    engine::Ref<engine::GameObject> _practiceLabel;
    int _score = 0;
    int _highScore = 0;
    int _stageBonusCount = 0;
    bool _isPractice = false;
    bool _continued = false;
    bool _assisted = false;
};

} // namespace game
