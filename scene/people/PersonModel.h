#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/di/PlaceholderFactory.h"

namespace scene {

// What a person is and where it last wanted to go.
class PersonModel {
public:
    class Factory : public platform::di::PlaceholderFactory<PersonModel, int> {};

    // The path buffer has room for any found walk from the start (a search's points and the few the
    // repair adds): a person's walks come on frames that make nothing else, long after it was made.
    explicit PersonModel(int personId) : _id(personId) { lastCalculatedPath.reserve(kPathRoom); }
    static constexpr std::size_t kPathRoom = 144;
    virtual ~PersonModel() = default;

    int id() const { return _id; }
    // Back to the values of a person just made with `personId`, the path keeping its room: a pooled
    // person's next life (see WorkersSystem).
    virtual void Renew(int personId)
    {
        _id = personId;
        districtIndex = 0;
        targetPoint = glm::vec3{0.0f};
        lastCalculatedPath.clear();
    }
    // Zero-based; 0 until the creator sets it.
    int districtIndex = 0;
    glm::vec3 targetPoint{0.0f};
    std::vector<glm::vec3> lastCalculatedPath;

private:
    int _id;
};

} // namespace scene
