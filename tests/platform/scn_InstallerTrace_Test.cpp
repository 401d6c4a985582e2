// The container's record of the installers it ran.

#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::di::Container;

struct Leaf : platform::di::IInstaller {
    void InstallBindings(Container&) override {}
};
struct Module : platform::di::IInstaller {
    void InstallBindings(Container& c) override { c.Install<Leaf>(); }
};
struct Game : platform::di::IInstaller {
    void InstallBindings(Container& c) override
    {
        c.Install<Module>();
        Leaf local;
        c.Install(local);
    }
};

std::vector<std::string> Trace(const Container& c)
{
    std::vector<std::string> out;
    for (const auto& r : c.InstalledInstallers()) {
        std::string name = r.type->name;
        // Keeps what follows the last colon, so a qualified name such as "a::Leaf" becomes "Leaf".
        // With no colon, rfind returns npos and adding 1 wraps to 0, which keeps the whole name.
        name = name.substr(name.rfind(':') + 1);
        out.push_back(std::string(static_cast<size_t>(r.depth) * 2, ' ') + name);
    }
    return out;
}

TEST(InstallerTrace, RecordsEveryInstallerInTheOrderItStartedWithItsNesting)
{
    auto c = Container::Create();
    c->Install<Game>();
    c->Install<Leaf>();
    // Repeats are not merged. The "  Leaf" right after "    Leaf" is the local object, at the same
    // depth as Module, and the final "Leaf" is the separate call on the container, back at depth
    // 0.
    EXPECT_EQ(Trace(*c), (std::vector<std::string>{"Game", "  Module", "    Leaf", "  Leaf", "Leaf"}));
}

TEST(InstallerTrace, AChildContainerRecordsOnlyItsOwnInstallers)
{
    auto parent = Container::Create();
    parent->Install<Module>();
    auto child = Container::Create(parent);
    child->Install<Leaf>();
    EXPECT_EQ(Trace(*child), (std::vector<std::string>{"Leaf"}));
    EXPECT_EQ(Trace(*parent), (std::vector<std::string>{"Module", "  Leaf"}));
}

} // namespace
