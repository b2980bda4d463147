#pragma once
#include <memory>
// The menu "Mini-CheckersMenu": play against the computer or two players on one device, the options, the
// menu music, back to the hub and the settings control. Playing stores "VsCPU", plays the title's
// "PlayGame" animation with the music fading, and then loads the game.
#include "games/checkers/ui/MenuAudio.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb {
class ObserverParam;
}

namespace qb::checkers {

class OptionsPanel;

class CheckersMenuScene : public Scene, public ObserverReceiver {
  public:
    static constexpr float kPlayGameSeconds = 0.6f;

    CheckersMenuScene();
    ~CheckersMenuScene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    // MainMenu.Play
    void Play(bool vsCPU);
    // PlaySceneLoader: called from the title animation.
    void LoadPlayScene();
    void FadeMenuMusic() { _audio.FadeMenuMusic(); }
    void OnClickOptions();
    void OnClickBack();

    MenuAudio& Audio() { return _audio; }
    OptionsPanel& Options() { return *_options; }

  private:
    void RefreshSummary();
    void OfferSavedGame();

    MenuAudio _audio;
    GameFrame* _frame = nullptr;
    Node* _title = nullptr;  // the block the "PlayGame" animation moves
    Label* _txtSummary = nullptr;
    OptionsPanel* _options = nullptr;
    float _playAge = -1;
    float _lift = 0;  // how far the title block has risen
    std::shared_ptr<int> _life =
        std::make_shared<int>(0);  // the continue offer answers while the screen lives
};

}  // namespace qb::checkers
