/*
 * Puts the speaker of a dialogue line on display: the displayer switches its object and portrait
 * camera, hides the other characters and passes the expression to the chosen one. That character
 * turns the expression into an animator state hash, looked up in a table built on first use, and
 * plays it unless it is the state asked for last. Hiding forgets that state, so the next show
 * starts it afresh.
 */
#include "ui/dialog/DialogCharacterDisplayer.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

namespace ui {

int DialogCharacter::StateHash(eCharacterExpression faceType)
{
    // The table is filled once, so changes to animatorStates after the first lookup have no
    // effect.
    if (!_hashesBuilt) {
        _hashesBuilt = true;
        // Each expression is listed once; a repeat keeps the first state named for it.
        for (const PairExpressionState& pair : animatorStates)
            _stateHashDictionary.emplace(pair.key, platform::engine::Animator::NameToHash(pair.value));
    }
    auto it = _stateHashDictionary.find(faceType);
    // 0 stands for an unlisted expression, and Show takes it as a missing state.
    return it == _stateHashDictionary.end() ? 0 : it->second;
}

void DialogCharacter::Show(eCharacterExpression faceType)
{
    if (platform::engine::GameObject* model = characterObject.get()) model->SetActive(true);
    const int state = StateHash(faceType);
    // The expression already playing is not restarted.
    if (state == _lastState) return;
    // Stored before the animator is checked, so repeating an expression whose state the animator
    // lacks does not log again.
    _lastState = state;
    for (const auto& face : faces)
        if (platform::engine::GameObject* object = face.get()) object->SetActive(false);
    platform::engine::Animator* animator = characterAnimator.get();
    if (state == 0 || !animator || !animator->HasState(state)) {
        platform::engine::Log::Warning(fmt::format("#UI# The dialogue character has no animator state for expression {}.",
                                                   static_cast<int>(faceType)));
        return;
    }
    animator->Play(state);
}

void DialogCharacter::Hide()
{
    if (platform::engine::GameObject* model = characterObject.get()) model->SetActive(false);
    _lastState = 0;
}

DialogCharacter* DialogCharacterDisplayer::Character(eDialogCharacterType type)
{
    for (CharacterTypePair& pair : _characters)
        if (pair.type == type) return &pair.character;
    return nullptr;
}

void DialogCharacterDisplayer::Show(const DialogData& data)
{
    if (gameObject()) gameObject()->SetActive(true);
    if (platform::engine::Camera* camera = _cameraRenderTexture.get()) camera->SetEnabled(data.showRenderTexture);
    DialogCharacter* shown = Character(data.characterType);
    // With no match `shown` is null, so this hides the whole list before the warning.
    for (CharacterTypePair& pair : _characters)
        if (&pair.character != shown) pair.character.Hide();
    if (!shown) {
        platform::engine::Log::Warning(fmt::format("#UI# The dialogue has no character of type {}.",
                                                   static_cast<int>(data.characterType)));
        return;
    }
    shown->Show(data.faceType);
}

void DialogCharacterDisplayer::Hide()
{
    if (gameObject()) gameObject()->SetActive(false);
    if (platform::engine::Camera* camera = _cameraRenderTexture.get()) camera->SetEnabled(false);
    for (CharacterTypePair& pair : _characters) pair.character.Hide();
}

} // namespace ui
