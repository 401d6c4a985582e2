#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/di/PlaceholderFactory.h"

namespace scene {

// What a person is and where it last wanted to go.
class PersonModel {
public:
    class Factory : public platform::di::PlaceholderFactory<PersonModel, int> {};

    explicit PersonModel(int personId) : _id(personId) {}
    virtual ~PersonModel() = default;

    int id() const { return _id; }
    // Zero-based; 0 until the creator sets it.
    int districtIndex = 0;
    glm::vec3 targetPoint{0.0f};
    std::vector<glm::vec3> lastCalculatedPath;

private:
    const int _id;
};

} // namespace scene
