#pragma once

#include "runtime/core/Component.h"
#include "runtime/localization/Language.h"

namespace keepsake {

/// What holds for the game as a whole: its speed, and the two switches for working on content.
class BaseComponent : public Component {
public:
    void Bind(Binder& layout) override;

    float GameSpeed() const;
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return GameSpeed() <= 0; }
    /// Stops scaled time. Pauses do not nest: one resume undoes any number of them.
    void PauseGame();
    /// Goes back to the speed from before the pause.
    void ResumeGame();

    /// Assets are read unpacked, with no version check and no update.
    bool EditorResourceMode() const { return _editorResourceMode; }
    /// In that mode, the language to start in, unless it is `Unspecified`.
    Language EditorLanguage() const { return _editorLanguage; }

private:
    void OnShutdown() override { ResumeGame(); }

    float _speedBeforePause = 1;
    bool _editorResourceMode = false;
    Language _editorLanguage = Language::Unspecified;
};

}  // namespace keepsake
