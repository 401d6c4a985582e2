/*
 * Moves a person at once to a given position, rotation or both, then finishes within the same
 * entry whether or not a move was possible.
 */
#include "scene/actions/DecorationActions.h"

#include "scene/people/IPeopleSystem.h"
#include "scene/people/PersonNavigationSubController.h"

namespace scene {

void TeleportPerson::OnEnterInternal()
{
    IPersonView* view = person->View();
    PersonNavigationSubController* navigation = person->Navigation();
    if (view && navigation && (position.IsSet() || rotation.IsSet())) {
        // A part left unset keeps the view's current value, so rotation alone turns the person in
        // place.
        const glm::vec3 at = position.IsSet() ? position.Get() : view->Position();
        const glm::quat facing = rotation.IsSet() ? rotation.Get() : view->Rotation();
        navigation->Teleport(at, facing);
    }
    Finish();
}

} // namespace scene
