/*
 * Pairs a person's list of held points with the reservation on each one: taking a point writes the
 * person's id into it, and giving it back frees it. The lookups read the list in the order the
 * points were taken.
 */
#include "scene/people/PersonPointsSubController.h"

#include <algorithm>
#include <string>

#include "scene/people/IPeopleSystem.h"
#include "scene/people/PersonModel.h"
#include "scene/points/IPointController.h"

namespace scene {

void PersonPointsSubController::AssignPoint(IPointController* point)
{
    if (!point || HasPointAssigned(point)) return;
    point->Assign(std::to_string(_person->BaseModel().id()));
    _points.push_back(point);
}

void PersonPointsSubController::UnassignPoint(IPointController* point)
{
    // Only a point in this list is freed, so one this person never took keeps its reservation.
    // Null is never in the list.
    auto it = std::find(_points.begin(), _points.end(), point);
    if (it == _points.end()) return;
    point->Free();
    _points.erase(it);
}

IPointController* PersonPointsSubController::Find(const Filter& filter) const
{
    for (IPointController* point : _points)
        if (!filter || filter(point)) return point;
    return nullptr;
}

std::vector<IPointController*> PersonPointsSubController::FindAll(const Filter& filter) const
{
    std::vector<IPointController*> out;
    for (IPointController* point : _points)
        if (!filter || filter(point)) out.push_back(point);
    return out;
}

bool PersonPointsSubController::HasPointAssigned(const IPointController* point) const
{
    return std::find(_points.begin(), _points.end(), point) != _points.end();
}

} // namespace scene
