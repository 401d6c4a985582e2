/*
 * Describes the portrait's cast and how to show it: a displayer owns a list of characters keyed by
 * type, and each holds handles to its model, animator and faces plus the names of its expression
 * states. The JsonFields functions name the members that come from data, while the hash table, its
 * built flag and the last state exist only at run time.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/dialog/DialogData.h"

#include <map>
#include <string>
#include <vector>

namespace ui {

// One row of a character's expression table: `value` is the animator state name that gets hashed
// for `key`.
struct PairExpressionState {
    eCharacterExpression key = eCharacterExpression::HAPPY;
    std::string value;

    static void JsonFields(platform::json::FieldList<PairExpressionState>& f)
    {
        f.Field("key", &PairExpressionState::key);
        f.Field("value", &PairExpressionState::value);
    }
};

// A speaker's model in the portrait and the animator state of each of its expressions.
struct DialogCharacter {
    platform::engine::Handle<platform::engine::GameObject> characterObject;
    platform::engine::Handle<platform::engine::Animator> characterAnimator;
    // Switched off together when the expression changes, before the new state plays.
    std::vector<platform::engine::Handle<platform::engine::GameObject>> faces;
    std::vector<PairExpressionState> animatorStates;

    void Show(eCharacterExpression faceType);
    void Hide();
    int LastState() const { return _lastState; }

    static void JsonFields(platform::json::FieldList<DialogCharacter>& f)
    {
        f.Field("characterObject", &DialogCharacter::characterObject);
        f.Field("characterAnimator", &DialogCharacter::characterAnimator);
        f.Field("faces", &DialogCharacter::faces);
        f.Field("animatorStates", &DialogCharacter::animatorStates);
    }

private:
    int StateHash(eCharacterExpression faceType);

    std::map<eCharacterExpression, int> _stateHashDictionary;
    bool _hashesBuilt = false;
    // Hash last asked for, or 0 before the first Show and after Hide; a Show that yields the same
    // value stops once the model is active.
    int _lastState = 0;
};

struct CharacterTypePair {
    eDialogCharacterType type = eDialogCharacterType::TUTORIAL;
    DialogCharacter character;

    static void JsonFields(platform::json::FieldList<CharacterTypePair>& f)
    {
        f.Field("type", &CharacterTypePair::type);
        f.Field("character", &CharacterTypePair::character);
    }
};

// Renders the speaking character into the dialogue's portrait.
class DialogCharacterDisplayer : public platform::engine::Component {
public:
    void Show(const DialogData& data);
    void Hide();
    // The pointer leads into _characters, so it must not be kept across a change to that vector;
    // null if the type is not listed.
    DialogCharacter* Character(eDialogCharacterType type);

    static void JsonFields(platform::json::FieldList<DialogCharacterDisplayer>& f)
    {
        f.Field("_cameraRenderTexture", &DialogCharacterDisplayer::_cameraRenderTexture);
        f.Field("_characters", &DialogCharacterDisplayer::_characters);
    }

    platform::engine::Handle<platform::engine::Camera> _cameraRenderTexture;
    std::vector<CharacterTypePair> _characters;
};

} // namespace ui
