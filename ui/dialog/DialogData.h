#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace ui {

enum class eDialogType { SIMPLE = 0 };
enum class eDialogCharacterType { TUTORIAL = 0 };
enum class eCharacterExpression { HAPPY = 0, ANGRY = 1, SATISFIED = 2, SURPRISED = 3, SERIOUS = 4 };

// The name the character's texts are keyed by ("CH_" + name + "_NAME").
inline const char* CharacterTypeName(eDialogCharacterType type)
{
    switch (type) {
    case eDialogCharacterType::TUTORIAL: return "TUTORIAL";
    }
    return "UNKNOWN";
}

// One line of the character dialogue.
struct DialogData {
    DialogData() = default;
    DialogData(std::string messageKey_, std::string sheet_) : messageKey(std::move(messageKey_)), sheet(std::move(sheet_)) {}
    DialogData(std::string messageKey_, std::string sheet_, bool showRenderTexture_, glm::vec2 renderTextureOffset_,
               eDialogType dialogType_, eDialogCharacterType characterType_, eCharacterExpression faceType_)
        : messageKey(std::move(messageKey_)),
          sheet(std::move(sheet_)),
          showRenderTexture(showRenderTexture_),
          renderTextureOffset(renderTextureOffset_),
          dialogType(dialogType_),
          characterType(characterType_),
          faceType(faceType_)
    {
    }

    std::string messageKey;
    std::string sheet;
    // When not empty, put into the localised line as {0}; it is an argument, never a format.
    std::string format;
    bool showRenderTexture = false;
    glm::vec2 renderTextureOffset{0.0f, 0.0f};
    eDialogType dialogType = eDialogType::SIMPLE;
    eDialogCharacterType characterType = eDialogCharacterType::TUTORIAL;
    eCharacterExpression faceType = eCharacterExpression::HAPPY;
};

} // namespace ui
