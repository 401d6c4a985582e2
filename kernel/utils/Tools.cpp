/*
 * Places copies of scene objects and converts and compares colours. ColorDistance takes each
 * colour through ColorToXYZ and XYZToCIE_LAB before weighing the differences, while Distance works
 * on the raw channels. Nothing here keeps state between calls.
 */
#include "kernel/utils/Tools.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace kernel {

namespace {

// Answers -1 for anything that is not a digit, which HexPair turns into an exception.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without a bounds check, so the caller must make sure at + 1 is inside the
// text. "80" gives 128 / 255, about 0.502.
float HexPair(std::string_view hex, std::size_t at)
{
    const int high = HexDigit(hex[at]);
    const int low = HexDigit(hex[at + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal byte", hex.substr(at, 2)));
    return static_cast<float>(high * 16 + low) / 255.0f;
}

// Undoes the sRGB transfer curve, since the XYZ matrix holds only for linear light. The short
// straight part near black avoids the power curve there.
double Linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root grows too steep near zero, so small values take a straight line that meets it at
// about 0.008856.
double LabF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

} // namespace

platform::engine::GameObject* Tools::Instantiate(const platform::engine::GameObject& original,
                                                 platform::engine::Transform* parent, const glm::vec3& position,
                                                 const glm::quat& rotation, bool worldPositionStays)
{
    platform::engine::GameObject* copy = platform::engine::Instantiate(original, parent);
    if (copy != nullptr) Place(*copy, position, rotation, worldPositionStays);
    return copy;
}

void Tools::Place(platform::engine::GameObject& copy, const glm::vec3& position, const glm::quat& rotation,
                  bool worldPositionStays)
{
    platform::engine::Transform& t = copy.GetTransform();
    if (worldPositionStays) {
        t.SetPositionAndRotation(position, rotation);
    } else {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
    }
}

glm::vec4 Tools::HexToRGB(std::string_view hex)
{
    // Guards the unchecked reads in HexPair. Characters after the sixth are ignored, so "FF8000CC"
    // still gets alpha 1.
    if (hex.size() < 6)
        throw std::invalid_argument(fmt::format("'{}' is too short for a colour (six hexadecimal digits)", hex));
    return {HexPair(hex, 0), HexPair(hex, 2), HexPair(hex, 4), 1.0f};
}

std::string Tools::ColorToHex(const glm::u8vec4& color)
{
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

int Tools::Distance(const glm::vec4& a, const glm::vec4& b)
{
    int sum = 0;
    // Truncating each term drops differences below one step: 0.5 against 0.25 adds 63, not 63.75.
    // Alpha does not count.
    for (int i = 0; i < 3; ++i) sum += static_cast<int>(std::fabs(a[i] - b[i]) * 255.0f);
    return sum;
}

glm::dvec3 Tools::ColorToXYZ(const glm::vec4& color)
{
    const double r = Linear(color.r) * 100.0;
    const double g = Linear(color.g) * 100.0;
    const double b = Linear(color.b) * 100.0;
    return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
            0.0193 * r + 0.1192 * g + 0.9505 * b};
}

glm::dvec3 Tools::XYZToCIE_LAB(const glm::dvec3& xyz)
{
    const double fx = LabF(xyz.x);
    const double fy = LabF(xyz.y);
    const double fz = LabF(xyz.z);
    // With Y on the 0..100 scale, white gets an L of about 522 rather than 100, so compare these
    // values only with others computed here.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Tools::ColorDistance(const glm::vec4& a, const glm::vec4& b)
{
    const glm::dvec3 lab1 = XYZToCIE_LAB(ColorToXYZ(a));
    const glm::dvec3 lab2 = XYZToCIE_LAB(ColorToXYZ(b));
    const double c1 = std::sqrt(lab1.y * lab1.y + lab1.z * lab1.z);
    const double c2 = std::sqrt(lab2.y * lab2.y + lab2.z * lab2.z);
    const double dL = lab1.x - lab2.x;
    const double dC = c1 - c2;
    const double da = lab1.y - lab2.y;
    const double db = lab1.z - lab2.z;
    const double dE = std::sqrt(dL * dL + da * da + db * db);
    double dH = 0.0;
    // When this test holds, dE is at least |dL| + |dC|, so the root's argument cannot be negative.
    // Otherwise the hue term stays 0.
    if (std::sqrt(dE) > std::sqrt(std::fabs(dL)) + std::sqrt(std::fabs(dC))) dH = std::sqrt(dE * dE - dL * dL - dC * dC);
    const double wC = dC / (1.0 + 0.045 * c1);
    const double wH = dH / (1.0 + 0.015 * c1);
    return std::sqrt(dL * dL + wC * wC + wH * wH);
}

} // namespace kernel
