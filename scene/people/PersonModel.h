#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/di/PlaceholderFactory.h"

namespace scene {

// What a person is and where it last wanted to go.
class PersonModel {
public:
    class Factory : public platform::di::PlaceholderFactory<PersonModel, int> {};

    // The path buffer has room for an ordinary walk from the start: a person's first walk comes on a frame
    // that makes nothing else.
    explicit PersonModel(int personId) : _id(personId) { lastCalculatedPath.reserve(kPathRoom); }
    static constexpr std::size_t kPathRoom = 32;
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
